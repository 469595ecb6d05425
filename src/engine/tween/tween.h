#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/tween/ease.h"

namespace fenmo {

// A change spread over time. The engine owns a tween and advances it once a frame, from the frame after
// its making until it completes or is killed; then it lets go of the callbacks, and whoever still holds the
// tween finds it inactive. Every operation on an inactive tween does nothing. Main thread only.
//
//   TweenPosition(transform, goal, 0.5).SetEase(Ease::OutBack).OnComplete(arrive);
//
// A reference is good until the tweens are next advanced; keep a Handle for longer.
class Tween : public Object {
 public:
  // Makes a tween of class T and sets it running.
  template <class T, class... Args>
  static T& Start(Args&&... args) {
    auto tween = std::make_shared<T>(std::forward<Args>(args)...);
    Enlist(tween);
    return *tween;
  }

  // None of them completes.
  static void KillAll();

  // For the frame loop.
  static void AdvanceAll();
  static void DiscardAll();

  bool IsActive() const { return active_; }
  bool IsComplete() const { return complete_; }
  double Duration() const { return duration_; }

  // OutQuad unless told otherwise.
  Tween& SetEase(Ease ease);
  // Ignores the game's time scale.
  Tween& SetUnscaled(bool unscaled);
  // Rounds every value to whole numbers.
  Tween& SetSnapping(bool snapping);
  // Plays that many times in all; for ever when negative. Within a sequence it plays once.
  Tween& SetLoops(int loops);
  // The tween ends silently when this object does.
  Tween& SetTarget(Object& target);
  // With false it stays active once complete, to be restarted or killed.
  Tween& SetAutoKill(bool autoKill);
  // Jumps to the end value now and runs back to the present one.
  Tween& From();

  // Each replaces the former callback.
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  // Hears the index of each waypoint that a path tween reaches. Other tweens have none.
  Tween& OnWaypointChange(std::function<void(int)> callback);

  // Goes to the start value now and plays from there.
  Tween& Restart();
  void Kill();

 protected:
  // A duration that is not positive completes at the first advance.
  explicit Tween(double duration) : duration_(duration > 0 ? duration : 0) {}

  // Reads the start value. Called once, as late as possible, so that it follows what went before.
  virtual void Begin() {}
  // `progress` is eased: 0 at the start value, 1 at the end value, and beyond them in an overshoot.
  virtual void Apply(double progress) = 0;
  virtual void Rewind() {}
  // Drops whatever may hold a script's function.
  virtual void Release();

  bool Snaps() const { return snapping_; }
  void ReportWaypoint(int index) const { onWaypoint_(index); }

 private:
  friend class Sequence;

  static void Enlist(std::shared_ptr<Tween> tween);
  static void Sweep();

  bool CheckTarget();
  void Show();
  void Seek(double elapsed);
  void BeginLap(double elapsed);

  double duration_;
  double elapsed_ = 0;
  int64_t startFrame_ = 0;
  int loops_ = 1;
  int64_t lapsDone_ = 0;
  Ease ease_ = Ease::Unset;
  bool active_ = true;
  bool begun_ = false;
  bool complete_ = false;
  bool unscaled_ = false;
  bool snapping_ = false;
  bool autoKill_ = true;
  bool backwards_ = false;
  bool inSequence_ = false;
  Handle<Object> target_;
  // Only ever prefetched: asking the handle would wait for the very memory that is wanted.
  const Object* targetAddress_ = nullptr;
  Signal<> onUpdate_;
  Signal<> onComplete_;
  Signal<int> onWaypoint_;
};

}  // namespace fenmo
