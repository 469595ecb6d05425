/*
 * Connects UI controls and a view's life cycle to Lua functions. The Add methods wrap a function
 * in a shared binding, held both by the component and by the control's listener. The Clear methods
 * empty the binding, so the listener stays attached but calls nothing. Life-cycle and template
 * operations instead look up a function of the module luaScriptName at the moment of the call.
 */
#include "host/lua_behaviour.h"

#include "engine/toolkit/button.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/scroll_rect.h"
#include "engine/toolkit/slider.h"
#include "engine/toolkit/toggle.h"
#include "host/util/calls.h"

namespace fenmo {
namespace {

template <class Control>
Control* ControlOn(SceneObject* object) {
  return object ? object->GetComponent<Control>() : nullptr;
}

// A listener that calls the function with `subject` and then the event's own arguments.
auto Calling(std::shared_ptr<lua::Function> function, Object& subject) {
  // The function is reached through the shared pointer, not copied, so that emptying the binding
  // also silences listeners already attached.
  return [function = std::move(function), subject = Handle(subject)](const auto&... values) {
    (*function)(subject, values...);
  };
}

}  // namespace

void LuaBehaviour::AddClick(SceneObject* object, const lua::Function& function) {
  if (!object || !function) return;
  object->GetOrAddComponent<Button>().onClick.Add(Calling(BindByName(object->Name(), function), *object));
}

void LuaBehaviour::RemoveClick(SceneObject* object) {
  auto* button = ControlOn<Button>(object);
  if (!button) return;
  button->onClick.Clear();
  buttons_.erase(object->Name());
}

void LuaBehaviour::AddSliderListener(Slider* slider, const lua::Function& function) {
  if (!slider || !function) return;
  // The wrapper drops the new value, so the script gets the slider alone; AddSliderChange is the
  // one that passes the value.
  slider->onValueChanged.Add(
      [call = Calling(BindByName(slider->Name(), function), *slider)](float) { call(); });
}

void LuaBehaviour::AddToggleListener(Toggle* toggle, const lua::Function& function) {
  if (toggle && function) toggle->onValueChanged.Add(Calling(BindByName(toggle->Name(), function), *toggle));
}

void LuaBehaviour::AddInputFieldEndEditorListener(SceneObject* object, const lua::Function& function) {
  auto* field = ControlOn<InputField>(object);
  if (!field || !function) return;
  field->onEndEdit.Add(
      [call = Calling(BindByName(object->Name(), function), *object), field = Handle(field)](const auto&) {
        // Passes the field's current text rather than the event's argument, and calls nothing once
        // the field is gone.
        if (field) call(field->GetText());
      });
}

void LuaBehaviour::ClearClick() {
  // Nulling the shared function silences a listener without touching its control, which may be
  // gone by now.
  for (const auto& [name, binding] : std::exchange(buttons_, {})) *binding = nullptr;
}

void LuaBehaviour::AddSliderChange(SceneObject* object, const lua::Function& function) {
  BindValueChange<Slider>(object, function);
}

void LuaBehaviour::AddValueChange(SceneObject* object, const lua::Function& function) {
  BindValueChange<ScrollRect>(object, function);
}

void LuaBehaviour::ClearValueChange() {
  for (const Binding& binding : std::exchange(scrollrects_, {})) *binding = nullptr;
}

// With luaScriptName "Shop" and name "Start" this asks for "Shop.Start". The result is not kept
// here, so each event looks it up again.
lua::Function LuaBehaviour::ModuleFunction(std::string_view name) const {
  return Util::GetFunction(Util::BuildString(luaScriptName, ".", name), true);
}

// Clicks, sliders, toggles and input fields share this map, keyed by object name. Binding a second
// function under "Ok" replaces the entry, while the first listener keeps its own binding and goes
// on calling it.
LuaBehaviour::Binding LuaBehaviour::BindByName(const std::string& name, const lua::Function& function) {
  return buttons_[name] = std::make_shared<lua::Function>(function);
}

// Bindings are appended, not keyed by name, so two on the same object are both silenced by
// ClearValueChange.
template <class Control>
void LuaBehaviour::BindValueChange(SceneObject* object, const lua::Function& function) {
  auto* control = ControlOn<Control>(object);
  if (!control) return;
  scrollrects_.push_back(std::make_shared<lua::Function>(function));
  control->onValueChanged.Add(Calling(scrollrects_.back(), *object));
}

void LuaBehaviour::OnTweenAnimCall(const std::string& message) { ModuleFunction("OnTweenAnimCall")(message); }

void LuaBehaviour::DeclareFields(Fields& field) {
  field("luaScriptName", luaScriptName);
  field("data", data);
}

bool LuaBehaviour::Perform(std::string_view operation, const CallArgument& argument) {
  if (operation == "OnClick") {
    ModuleFunction("OnClick")();
  } else if (operation == "OnClickEvent") {
    // Calls the same script function as "OnClick", but with the event's object as its argument.
    ModuleFunction("OnClick")(argument.object);
  } else if (operation == "OnTweenAnimCall") {
    OnTweenAnimCall(argument.text);
  } else {
    // False means only that the operation is unknown; a known one gives true even when the module
    // lacks the function.
    return false;
  }
  return true;
}

void LuaBehaviour::OnCreate() { ModuleFunction("Awake")(Owner()); }

void LuaBehaviour::OnStart() { ModuleFunction("Start")(); }

void LuaBehaviour::OnDestroy() {
  // The script's OnDestroy runs while its bindings still work, and Guarded keeps its failure from
  // skipping the cleanup below.
  Guarded([this] { ModuleFunction("OnDestroy")(); });
  ClearClick();
  LogInfo("~{} was destroy!", Name());
}

}  // namespace fenmo
