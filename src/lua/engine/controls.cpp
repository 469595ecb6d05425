#include "engine/toolkit/button.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/layout_group.h"
#include "engine/toolkit/scroll_rect.h"
#include "engine/toolkit/slider.h"
#include "engine/toolkit/toggle.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {
namespace {

void BindSelectables() {
  Class<Selectable, Component>("Engine.Selectable")
      .Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable);
  Class<Button, Selectable>("Engine.Button").Event("Click", &Button::onClick);
  Class<Toggle, Selectable>("Engine.Toggle")
      .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn)
      .Event("ValueChanged", &Toggle::onValueChanged);
  Class<Slider, Selectable>("Engine.Slider")
      .Property("value", &Slider::Value, &Slider::SetValue)
      .Property("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue)
      .Property("minValue", &Slider::MinValue, &Slider::SetMinValue)
      .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
      .Property("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
      .Event("ValueChanged", &Slider::onValueChanged);
  Enum<InputContent>("Engine.InputContent");
  Class<InputField, Selectable>("Engine.InputField")
      .Property("text", &InputField::GetText, &InputField::SetText)
      .Property("contentType", &InputField::ContentType, &InputField::SetContentType)
      .Field("characterLimit", &InputField::characterLimit)
      .Property("isFocused", &InputField::IsFocused)
      .Method("Activate", &InputField::Activate)
      .Method("Deactivate", &InputField::Deactivate)
      .Event("ValueChanged", &InputField::onValueChanged)
      .Event("EndEdit", &InputField::onEndEdit);
}

void BindScrollRect() {
  Enum<ScrollMovement>("Engine.ScrollMovement");
  Class<ScrollRect, Component>("Engine.ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("inertia", &ScrollRect::inertia)
      .Property("normalizedPosition", &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition)
      .Property("horizontalNormalizedPosition", &ScrollRect::HorizontalNormalizedPosition,
                &ScrollRect::SetHorizontalNormalizedPosition)
      .Property("verticalNormalizedPosition", &ScrollRect::VerticalNormalizedPosition,
                &ScrollRect::SetVerticalNormalizedPosition)
      .Property("velocity", &ScrollRect::Velocity)
      .Method("StopMovement", &ScrollRect::StopMovement)
      .Event("ValueChanged", &ScrollRect::onValueChanged);
}

void BindLayout() {
  Class<LayoutGroup, Component>("Engine.LayoutGroup")
      .Property("spacing", &LayoutGroup::Spacing, &LayoutGroup::SetSpacing)
      .Property("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
  Class<HorizontalLayoutGroup, LayoutGroup>("Engine.HorizontalLayoutGroup");
  Class<VerticalLayoutGroup, LayoutGroup>("Engine.VerticalLayoutGroup");
  Class<ContentSizeFitter, Component>("Engine.ContentSizeFitter")
      .Property("fitWidth", &ContentSizeFitter::FitWidth, &ContentSizeFitter::SetFitWidth)
      .Property("fitHeight", &ContentSizeFitter::FitHeight, &ContentSizeFitter::SetFitHeight);
  Table("Engine").Function("RebuildLayout", &RebuildLayoutNow);
}

}  // namespace

void BindControls() {
  BindSelectables();
  BindScrollRect();
  BindLayout();
}

}  // namespace fenmo::lua
