#include "lua/bind.h"
#include "ui/inputs/button_animation.h"
#include "ui/inputs/button_point_down.h"
#include "ui/inputs/my_drag.h"
#include "ui/inputs/on_slider.h"
#include "ui/inputs/ui_drag_event.h"
#include "ui/inputs/ui_event.h"
#include "ui/install.h"

namespace fenmo {
namespace {

template <class T>
lua::Class<T, Component> PressClass(std::string_view path) {
  return lua::Class<T, Component>(path)
      .Method("OnPointerDown", &T::OnPointerDown)
      .Method("OnPointerUp", &T::OnPointerUp);
}

}  // namespace

void BindInputComponents() {
  lua::Class<UIDragEvent, Component>("UIDragEvent")
      .Function("Get", &UIDragEvent::Get)
      .Method("OnBeginDrag", &UIDragEvent::OnBeginDrag)
      .Method("OnDrag", &UIDragEvent::OnDrag)
      .Method("OnEndDrag", &UIDragEvent::OnEndDrag)
      .Method("OnPointerClick", &UIDragEvent::OnPointerClick)
      .Field("OnDragbegin", &UIDragEvent::OnDragbegin)
      .Field("OnDrags", &UIDragEvent::OnDrags)
      .Field("OnDragend", &UIDragEvent::OnDragend)
      .Field("OnClick", &UIDragEvent::OnClick);

  PressClass<ButtonAnimation>("ButtonAnimation")
      .CallbackType("DClick")
      .Method("SetIsJump", &ButtonAnimation::SetIsJump)
      .Method("OnPointerClick", &ButtonAnimation::OnPointerClick)
      .Field("Click", &ButtonAnimation::Click);

  PressClass<ButtonPointDown>("ButtonPointDown")
      .Method("IsPointerDown", &ButtonPointDown::IsPointerDown)
      .Field("onPressDown", &ButtonPointDown::onPressDown)
      .Field("onPressUp", &ButtonPointDown::onPressUp);

  PressClass<onSlider>("onSlider")
      .Field("onSliderDown", &onSlider::onSliderDown)
      .Field("onSliderUp", &onSlider::onSliderUp);

  PressClass<MyDrag>("Tarnwick.MyDrag")
      .Method("OnDrag", &MyDrag::OnDrag)
      .Method("OnEndDrag", &MyDrag::OnEndDrag)
      .Method("OnPointerEnter", &MyDrag::OnPointerEnter)
      .Method("OnPointerExit", &MyDrag::OnPointerExit)
      .Method("ToAddFingerAction", &MyDrag::ToAddFingerAction)
      .Method("setFunc", &MyDrag::setFunc);

  lua::Class<UIEvent>("UIEvent")
      .New<>()
      .Function("AddToggleValueChange", &UIEvent::AddToggleValueChange)
      .Function("AddSliderOnValueChange", &UIEvent::AddSliderOnValueChange)
      .Function("AddInputFieldOnValueChange", &UIEvent::AddInputFieldOnValueChange)
      .Function("SetVerticalLayoutGroupSpacing", &UIEvent::SetVerticalLayoutGroupSpacing)
      .Function("SetHorizontalLayoutGroupSpacing", &UIEvent::SetHorizontalLayoutGroupSpacing)
      .Function("SetScrollRectVerticalNormalizedPosition", &UIEvent::SetScrollRectVerticalNormalizedPosition)
      .Function("SetScrollRectHorizontalNormalizedPosition",
                &UIEvent::SetScrollRectHorizontalNormalizedPosition);
}

}  // namespace fenmo
