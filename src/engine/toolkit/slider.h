#pragma once

#include "engine/toolkit/control_event.h"
#include "engine/toolkit/selectable.h"

namespace fenmo {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
FENMO_ENUM_NAMES(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

// A number between two bounds, set by pressing or dragging. It shows it by anchoring its fill and its
// handle within their parents; a fill that is a filled image gets the fill amount instead.
class Slider final : public Selectable, public DragHandler {
 public:
  // For every change, whoever made it.
  ControlEvent<float> onValueChanged;

  float Value() const { return value_; }
  // Clamped, and rounded for whole numbers.
  void SetValue(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float share) { SetValue(Lerp(minValue_, maxValue_, Clamp01(share))); }
  float MinValue() const { return minValue_; }
  void SetMinValue(float value) { ChangeRange(minValue_, value); }
  float MaxValue() const { return maxValue_; }
  void SetMaxValue(float value) { ChangeRange(maxValue_, value); }
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole) { ChangeRange(wholeNumbers_, whole); }

  void OnPointerDown(PointerData& pointer) override;
  void OnInitializePotentialDrag(PointerData& pointer) override { pointer.useDragThreshold = false; }
  void OnDrag(PointerData& pointer) override;

  void DeclareFields(Fields& field) override;
  void OnCreate() override;
  void OnFieldsAnimated() override;

 private:
  template <class T>
  void ChangeRange(T& setting, T value) {
    setting = value;
    SetValue(value_);
  }

  int Axis() const { return direction_ < SliderDirection::BottomToTop ? 0 : 1; }
  // Between a share of the range and a share of the track from its left or bottom, either way.
  float Oriented(float share) const;
  float Allowed(float value) const;
  // The rectangle that the whole range spans.
  const RectTransform& Track() const;
  void ShowValue() const;

  Handle<RectTransform> fillRect_;
  Handle<RectTransform> handleRect_;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  // From the value's place on the track to where the handle was gripped.
  float gripOffset_ = 0;
};

}  // namespace fenmo
