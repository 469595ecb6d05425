/*
 * Holds a value within its bounds, shows it through anchors or a fill amount, and turns pointer
 * positions back into values. Presses and drags end in SetValue, which limits, stores and shows
 * the value before it raises the event. Oriented converts between shares of the range and of the
 * track in both directions, because applying it twice gives the share back.
 */
#include "engine/toolkit/slider.h"

#include <cmath>

#include "engine/toolkit/image.h"

namespace fenmo {
namespace {

// Stretches the rectangle across its parent, and between two shares of it along the axis.
void Span(RectTransform& rect, int axis, float from, float to) {
  Vector2 min(0), max(1);
  // A reversed slider passes the larger share first: at a quarter, 1 and 0.75 become anchors from
  // 0.75 to 1.
  std::tie(min[axis], max[axis]) = std::minmax(from, to);
  rect.SetAnchors(min, max);
}

}  // namespace

void Slider::DeclareFields(Fields& field) {
  Selectable::DeclareFields(field);
  field("fillRect", fillRect_);
  field("handleRect", handleRect_);
  field("direction", direction_);
  field("minValue", minValue_);
  field("maxValue", maxValue_);
  field("wholeNumbers", wholeNumbers_);
  field("value", value_);
  field("onValueChanged", onValueChanged.wired);
}

void Slider::OnCreate() {
  Selectable::OnCreate();
  value_ = Allowed(value_);
  ShowValue();
}

void Slider::OnFieldsAnimated() {
  Selectable::OnFieldsAnimated();
  value_ = Allowed(value_);
  ShowValue();
}

float Slider::Allowed(float value) const {
  // Rounding comes before clamping, so a bound that is not whole still holds: with a maximum of
  // 2.5, 2.5 rounds to 3 and returns to 2.5.
  return std::max(minValue_, std::min(wholeNumbers_ ? std::round(value) : value, maxValue_));
}

void Slider::SetValue(float value) {
  value = Allowed(value);
  const bool changed = std::exchange(value_, value) != value;
  // Shown even when the value stays, since ChangeRange relies on it: 5 of 10 sits at a half, but
  // at a quarter once the maximum is 20.
  ShowValue();
  if (changed) onValueChanged(value);
}

float Slider::NormalizedValue() const {
  return maxValue_ > minValue_ ? Clamp01((value_ - minValue_) / (maxValue_ - minValue_)) : 0;
}

float Slider::Oriented(float share) const {
  bool reversed = direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  return reversed ? 1 - share : share;
}

void Slider::ShowValue() const {
  const float place = Oriented(NormalizedValue());
  if (handleRect_) Span(*handleRect_, Axis(), place, place);
  if (!fillRect_) return;
  auto* image = fillRect_->Owner().GetComponent<Image>();
  // The image gets the share unreversed, as its own fill settings decide the side it grows from.
  if (image && image->GetImageType() == ImageType::Filled) return image->SetFillAmount(NormalizedValue());
  Span(*fillRect_, Axis(), Oriented(0), place);
}

const RectTransform& Slider::Track() const {
  const Handle<RectTransform>& mover = handleRect_ ? handleRect_ : fillRect_;
  return mover && mover->Parent() ? *mover->Parent() : GetTransform();
}

void Slider::OnPointerDown(PointerData& pointer) {
  Selectable::OnPointerDown(pointer);
  gripOffset_ = 0;
  std::optional<Vector2> onHandle = handleRect_ ? pointer.LocalPoint(*handleRect_) : std::nullopt;
  // A press beside the handle counts as a drag to that point, with no grip offset.
  if (!onHandle || !handleRect_->LocalRect().Contains(*onHandle)) return OnDrag(pointer);
  // A gripped handle does not jump under the pointer.
  const Rect track = Track().LocalRect();
  // On a track from 0 to 200 at a half, the place is 100. Gripped at 106, the offset is 6, and a
  // drag to 126 gives 0.6.
  const Vector2 place = track.Min() + track.Size() * Oriented(NormalizedValue());
  gripOffset_ = (pointer.LocalPoint(Track()).value_or(place) - place)[Axis()];
}

void Slider::OnDrag(PointerData& pointer) {
  const Rect track = Track().LocalRect();
  const float length = track.Size()[Axis()];
  std::optional<Vector2> point = pointer.LocalPoint(Track());
  // A track without length would make the division below meaningless.
  if (!Accepts(pointer) || !point || length <= 0) return;
  SetNormalizedValue(Oriented(((*point - track.Min())[Axis()] - gripOffset_) / length));
}

}  // namespace fenmo
