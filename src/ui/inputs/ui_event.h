#pragma once

#include <string>

#include "engine/scene/transform.h"
#include "ui/action.h"

namespace fenmo {

// Reaches the controls on a transform's object for the scripts. Nothing here raises an error: a failure is
// one line of the log. Adding a listener to a control that is not there does nothing.
struct UIEvent : Object {
  static void AddToggleValueChange(Transform* transform, Action<bool> function);
  static void AddSliderOnValueChange(Transform* transform, Action<float> function);
  static void AddInputFieldOnValueChange(Transform* transform, Action<const std::string&> function);
  static void SetVerticalLayoutGroupSpacing(Transform* transform, float spacing);
  static void SetHorizontalLayoutGroupSpacing(Transform* transform, float spacing);
  static void SetScrollRectVerticalNormalizedPosition(Transform* transform, float position);
  static void SetScrollRectHorizontalNormalizedPosition(Transform* transform, float position);
};

}  // namespace fenmo
