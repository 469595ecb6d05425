#include "ui/inputs/ui_event.h"

#include "engine/toolkit/input_field.h"
#include "engine/toolkit/layout_group.h"
#include "engine/toolkit/scroll_rect.h"
#include "engine/toolkit/slider.h"
#include "engine/toolkit/toggle.h"

namespace fenmo {
namespace {

template <class Body>
void OnObject(const char* function, Transform* transform, Body body) {
  try {
    body(Handle(transform)->Owner());
  } catch (const std::exception& error) {
    LogInfo("function {} is error: {}", function, error.what());
  }
}

template <class Control, class Listener>
void Listen(const char* function, Transform* transform, Listener listener) {
  OnObject(function, transform, [&](SceneObject& object) {
    if (auto* control = object.GetComponent<Control>()) control->onValueChanged.Add(std::move(listener));
  });
}

template <class Control>
void Set(const char* function, Transform* transform, void (Control::*setter)(float), float value) {
  OnObject(function, transform,
           [&](SceneObject& object) { (object.RequireComponent<Control>().*setter)(value); });
}

}  // namespace

void UIEvent::AddToggleValueChange(Transform* transform, Action<bool> function) {
  Listen<Toggle>("AddToggleValueChange", transform, std::move(function));
}

void UIEvent::AddSliderOnValueChange(Transform* transform, Action<float> function) {
  Listen<Slider>("AddSliderOnValueChange", transform, std::move(function));
}

void UIEvent::AddInputFieldOnValueChange(Transform* transform, Action<const std::string&> function) {
  Listen<InputField>("AddInputFieldOnValueChange", transform, std::move(function));
}

void UIEvent::SetVerticalLayoutGroupSpacing(Transform* transform, float spacing) {
  Set<VerticalLayoutGroup>("SetVerticalLayoutGroupSpacing", transform, &LayoutGroup::SetSpacing, spacing);
}

void UIEvent::SetHorizontalLayoutGroupSpacing(Transform* transform, float spacing) {
  Set<HorizontalLayoutGroup>("SetHorizontalLayoutGroupSpacing", transform, &LayoutGroup::SetSpacing, spacing);
}

void UIEvent::SetScrollRectVerticalNormalizedPosition(Transform* transform, float position) {
  Set("SetScrollRectVerticalNormalizedPosition", transform, &ScrollRect::SetVerticalNormalizedPosition,
      position);
}

void UIEvent::SetScrollRectHorizontalNormalizedPosition(Transform* transform, float position) {
  Set("SetScrollRectHhorizontalNormalizedPosition", transform, &ScrollRect::SetHorizontalNormalizedPosition,
      position);
}

}  // namespace fenmo
