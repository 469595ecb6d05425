/*
 * Moves the content by changing its anchored position, within limits that RangeOn works out afresh
 * from the present geometry. A drag stores a grip and places the content relative to it, while the
 * wheel moves it directly. OnLateFrame then settles the layouts, measures the speed during a drag
 * or lets Coast carry on without one, and reports a changed normalized position. Velocity is
 * shared by all of these, so whatever sets the position outright also clears it.
 */
#include "engine/toolkit/scroll_rect.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/toolkit/layout.h"
#include "engine/toolkit/scroll_motion.h"

namespace fenmo {

void ScrollRect::DeclareFields(Fields& field) {
  field("content", content);
  field("viewport", viewport);
  field("horizontal", horizontal);
  field("vertical", vertical);
  field("movementType", movementType);
  field("elasticity", elasticity);
  field("inertia", inertia);
  field("decelerationRate", decelerationRate);
  field("scrollSensitivity", scrollSensitivity);
  field("onValueChanged", onValueChanged.wired);
}

ScrollRect::Range ScrollRect::RangeOn(int axis) const {
  const Rect view = View().LocalRect();
  const auto corners = content->WorldCorners();
  auto [min, max] = std::minmax(
      {View().InverseTransformPoint(corners[0])[axis], View().InverseTransformPoint(corners[2])[axis]});
  float position = content->AnchoredPosition()[axis];
  // With a view from 0 to 100 and content from 0 to 300 at position 0, low is -200 and high is 0.
  // At high the left or bottom edges meet, at low the right or top ones.
  Range range{position + view.Max()[axis] - max, position + view.Min()[axis] - min};
  // Content that is smaller than the view rests where its pivot says.
  if (range.low > range.high) range.low = range.high = Lerp(range.high, range.low, content->Pivot()[axis]);
  return range;
}

float ScrollRect::Normalized(int axis) const {
  if (!content) return 0;
  Range range = RangeOn(axis);
  float room = range.high - range.low;
  // Position falls as the share rises: in a range from -200 to 0, -50 gives 0.25. Content without
  // room to scroll reports 0, which also avoids dividing by nothing.
  return room > 0.01f ? (range.high - content->AnchoredPosition()[axis]) / room : 0;
}

void ScrollRect::SetNormalized(int axis, float position) {
  // Content that was filled in this frame has not yet grown.
  RebuildDirtyLayouts();
  if (!content) return;
  Range range = RangeOn(axis);
  velocity_[axis] = 0;
  MoveContent(axis, Lerp(range.high, range.low, position));
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  for (int axis : {0, 1}) SetNormalized(axis, position[axis]);
}

void ScrollRect::MoveContent(int axis, float position) {
  Vector2 moved = content->AnchoredPosition();
  // A position that is not finite is dropped, as it would spoil every later calculation that
  // starts from the content's place.
  if (std::isfinite(position) && std::exchange(moved[axis], position) != position) {
    content->SetAnchoredPosition(moved);
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerData& pointer) {
  if (pointer.button == MouseButton::Left) StopMovement();
}

void ScrollRect::OnBeginDrag(PointerData& pointer) {
  if (pointer.button != MouseButton::Left || !IsActiveAndEnabled() || !content) return;
  if (auto point = pointer.LocalPoint(View())) grip_ = Grip{*point, content->AnchoredPosition()};
}

void ScrollRect::OnDrag(PointerData& pointer) {
  // One that is enabled in the middle of a drag takes it up from there.
  if (!grip_) return OnBeginDrag(pointer);
  std::optional<Vector2> point = pointer.LocalPoint(View());
  if (pointer.button != MouseButton::Left || !content || !point) return;
  // Counting from the grip and not from the last event keeps the full pull known, even while the
  // content lags behind it at a bound.
  const Vector2 pulled = grip_->content + *point - grip_->pointer;
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    float position = RangeOn(axis).Clamp(pulled[axis]);
    if (movementType == ScrollMovement::Elastic) {
      // Only the part beyond the bound is softened: pulled 100 past it in a view of 100, the
      // content shows about 35.5 past.
      position += RubberDelta(pulled[axis] - position, View().LocalRect().Size()[axis]);
    }
    MoveContent(axis, position);
  }
}

void ScrollRect::OnEndDrag(PointerData& pointer) {
  if (pointer.button == MouseButton::Left) grip_.reset();
}

void ScrollRect::OnScroll(PointerData& pointer) {
  if (!content) return;
  Vector2 notches = pointer.scrollDelta;
  // Most mice have only the one wheel.
  if (!vertical && notches.x == 0) notches.x = -notches.y;
  for (int axis : {0, 1}) {
    // One notch at a sensitivity of 40 lowers the position by 40. The wheel stops at the bounds
    // even when the movement is elastic.
    float position = content->AnchoredPosition()[axis] - notches[axis] * scrollSensitivity;
    if (Scrolls(axis)) MoveContent(axis, RangeOn(axis).Clamp(position));
  }
  StopMovement();
}

void ScrollRect::Coast(int axis, float deltaTime) {
  const Range range = RangeOn(axis);
  float position = content->AnchoredPosition()[axis];
  float& speed = velocity_[axis];
  float bound = range.Clamp(position);
  // Past a bound the spring takes over the present speed, so a fling runs into it smoothly. This
  // works without inertia too.
  if (movementType == ScrollMovement::Elastic && std::abs(bound - position) > 0.001f) {
    return MoveContent(axis, SmoothDamp(position, bound, speed, elasticity, deltaTime));
  }
  speed = inertia ? CoastedSpeed(speed, decelerationRate, deltaTime) : 0;
  position += speed * deltaTime;
  if (movementType == ScrollMovement::Clamped && std::abs(range.Clamp(position) - position) > 0.001f) {
    position = range.Clamp(position);
    speed = 0;
  }
  MoveContent(axis, position);
}

void ScrollRect::OnLateFrame() {
  RebuildDirtyLayouts();
  if (!content) return;
  const float deltaTime = Time::UnscaledDelta();
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    if (grip_) {
      // Compares with the position at the end of the last frame, so that the content has a speed
      // to coast with when it is released.
      float moved = content->AnchoredPosition()[axis] - lastPosition_[axis];
      velocity_[axis] = TrackedSpeed(velocity_[axis], moved, deltaTime);
    } else {
      Coast(axis, deltaTime);
    }
  }
  lastPosition_ = content->AnchoredPosition();

  Vector2 now = NormalizedPosition();
  // Small steps are not stored, so a slow drift adds up until it is reported. The first frame only
  // records the position and raises no event.
  if (lastNormalized_ && glm::distance(*lastNormalized_, now) < 1e-5f) return;
  if (std::exchange(lastNormalized_, now)) onValueChanged(now);
}

void ScrollRect::OnDisable() {
  // Without a grip, a drag that goes on after the component is enabled again takes a new one
  // instead of jumping.
  grip_.reset();
  StopMovement();
}

}  // namespace fenmo
