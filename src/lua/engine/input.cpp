#include "engine/input/input.h"

#include "engine/input/event_system.h"
#include "engine/input/event_trigger.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {

template <>
struct Convert<Input::Touch> : AsTable<Input::Touch> {
  static void Members(const Input::Touch& touch, const Writer& write) {
    write("finger", touch.finger);
    write("position", touch.position);
    write("pressed", touch.state.pressed);
    write("released", touch.state.released);
  }
};

namespace {

using namespace Input;
using Change = FingerChanged::Change;
using AnyButton = std::optional<MouseButton>;

Switch ButtonState(AnyButton button) { return StateOf(button.value_or(MouseButton::Left)); }

template <bool Down>
void SwitchButton(AnyButton button) {
  Post(ButtonChanged{button.value_or(MouseButton::Left), Down});
}

template <Change Kind>
void ChangeFinger(uint16_t finger, Vector2 position) {
  Post(FingerChanged{finger, Kind, position});
}

void Click(Vector2 position) {
  Post(MouseMoved{position});
  for (bool down : {true, false}) Post(ButtonChanged{MouseButton::Left, down});
}

void BindState() {
  Enum<Key>("Engine.Key");
  Enum<MouseButton>("Engine.MouseButton");
  Table("Engine.Input")
      .Function("IsKeyHeld", [](Key key) { return StateOf(key).held; })
      .Function("WasKeyPressed", [](Key key) { return StateOf(key).pressed; })
      .Function("WasKeyReleased", [](Key key) { return StateOf(key).released; })
      .Function("IsButtonHeld", [](AnyButton button) { return ButtonState(button).held; })
      .Function("WasButtonPressed", [](AnyButton button) { return ButtonState(button).pressed; })
      .Function("WasButtonReleased", [](AnyButton button) { return ButtonState(button).released; })
      .StaticProperty("pointerPosition", &PointerPosition)
      .StaticProperty("wheelDelta", &WheelDelta)
      .StaticProperty("touches", &Touches)
      .StaticProperty("multiTouchEnabled", &MultiTouchEnabled, &SetMultiTouchEnabled)
      .Function("IsPointerOverUI",
                [] { return EventSystem::Current() && EventSystem::Current()->IsPointerOverUI(); });
}

void BindInjection() {
  Table("Engine.Inject")
      .Function("MouseMove", [](Vector2 position) { Post(MouseMoved{position}); })
      .Function("MouseDown", &SwitchButton<true>)
      .Function("MouseUp", &SwitchButton<false>)
      .Function("Click", &Click)
      .Function("Wheel", [](Vector2 notches) { Post(WheelTurned{notches}); })
      .Function("FingerDown", &ChangeFinger<Change::Down>)
      .Function("FingerMove", &ChangeFinger<Change::Move>)
      .Function("FingerUp", &ChangeFinger<Change::Up>)
      .Function("KeyDown",
                [](Key key) {
                  Post(KeyChanged{key, true});
                })
      .Function("KeyUp",
                [](Key key) {
                  Post(KeyChanged{key, false});
                })
      .Function("Text", [](std::string text) { Post(TextTyped{std::move(text)}); });
}

void BindEvents() {
  Class<PointerData>("Engine.PointerData")
      .ReadOnly("pointerId", &PointerData::pointerId)
      .ReadOnly("button", &PointerData::button)
      .ReadOnly("position", &PointerData::position)
      .ReadOnly("delta", &PointerData::delta)
      .ReadOnly("pressPosition", &PointerData::pressPosition)
      .ReadOnly("scrollDelta", &PointerData::scrollDelta)
      .ReadOnly("dragging", &PointerData::dragging)
      .ReadOnly("dragTarget", &PointerData::dragTarget)
      .Property("hitObject", [](PointerData& pointer) { return pointer.hit.object; })
      .Method("LocalPoint", &PointerData::LocalPoint);
  Class<EventSystem, Component>("Engine.EventSystem")
      .StaticProperty("current", &EventSystem::Current)
      .Property("selected", &EventSystem::Selected, &EventSystem::Select);
  Enum<TriggerEvent>("Engine.TriggerEvent");
  Class<EventTrigger, Component>("Engine.EventTrigger")
      .Method("AddListener", &EventTrigger::AddListener)
      .Method("RemoveAllListeners", &EventTrigger::RemoveAllListeners);
}

}  // namespace

void BindInput() {
  BindState();
  BindInjection();
  BindEvents();
}

}  // namespace fenmo::lua
