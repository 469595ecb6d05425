/*
 * Moves a transform along straight segments by the distance covered, not by the number of
 * waypoints. The first showing fixes the starting point and the running lengths; each showing then
 * finds the segment for its distance, places the transform and reports the waypoints newly passed.
 * TweenPath keeps one such run and kills it before starting another.
 */
#include "engine/tween/tween_path.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/transform.h"

namespace fenmo {
namespace {

class PathTween final : public Tween {
 public:
  PathTween(Transform& transform, std::vector<Vector3> waypoints, double duration)
      : Tween(duration), transform_(transform), points_(std::move(waypoints)) {}

 private:
  void Begin() override {
    // From here on waypoint i sits at points_[i + 1]. Begin runs once, so a restart keeps this
    // start.
    points_.insert(points_.begin(), transform_->Position());
    distances_ = {0};
    for (size_t i = 1; i < points_.size(); ++i) {
      distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
    }
  }

  void Rewind() override { reached_ = 0; }

  void Apply(double progress) override {
    float distance = Clamp01(progress) * distances_.back();
    // Finds the first point strictly farther along, so the divisor below is not 0 even where
    // points repeat. With distances 0, 2, 5 and a distance of 3, next is 2 and the fraction 1/3.
    size_t next = std::upper_bound(distances_.begin() + 1, distances_.end(), distance) - distances_.begin();
    if (next == points_.size()) {
      transform_->SetPosition(points_.back());
    } else {
      float fraction = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
      transform_->SetPosition(Lerp(points_[next - 1], points_[next], fraction));
    }
    // A long frame passes several. A callback that restarts the tween ends the count.
    for (size_t index = reached_; index + 1 < next && index == reached_ && IsActive() && transform_;
         ++index) {
      // Counted before the call, so that a restart inside it leaves 0 here and the loop stops.
      ++reached_;
      ReportWaypoint(index);
    }
  }

  Handle<Transform> transform_;
  // The starting point, then the waypoints; and how far along each one is.
  std::vector<Vector3> points_;
  std::vector<float> distances_;
  size_t reached_ = 0;
};

}  // namespace

Tween& TweenAlong(Transform& transform, std::vector<Vector3> waypoints, double duration) {
  return Tween::Start<PathTween>(transform, std::move(waypoints), duration).SetTarget(transform);
}

Tween& TweenPath::Play() {
  if (tween_) tween_->Kill();
  tween_ = TweenAlong(GetTransform(), waypoints, duration).SetEase(ease).SetLoops(loops);
  return *tween_;
}

void TweenPath::DeclareFields(Fields& field) {
  field("waypoints", waypoints);
  field("duration", duration);
  field("ease", ease);
  field("loops", loops);
  field("playOnStart", playOnStart);
}

void TweenPath::OnStart() {
  // Leaves alone a run already begun through Play.
  if (playOnStart && !tween_) Play();
}

void TweenPath::OnDestroy() {
  if (tween_) tween_->Kill();
}

}  // namespace fenmo
