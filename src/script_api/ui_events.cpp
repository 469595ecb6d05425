/*
 * Connects the events of UI controls to script functions, either by name through LuaManager or by
 * a direct reference. The Child variants look the child up and then hand over to the function for
 * a single object. Click and press add their component when the object has none, while input,
 * slider, scroll and toggle events need the control to be there. Listeners add up, so registering
 * twice calls twice; the pointer functions of Instance instead keep the first registration. Null
 * objects are logged, except in RemoveClick and the Instance functions, which pass over them
 * silently.
 */
#include "script_api/ui_events.h"

#include "engine/toolkit/button.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/scroll_rect.h"
#include "engine/toolkit/slider.h"
#include "engine/toolkit/toggle.h"
#include "host/log.h"
#include "host/lua_manager.h"
#include "script_api/event_trigger_listener.h"
#include "script_api/ui_objects.h"
#include "ui/inputs/button_extension.h"

namespace fenmo::UIUtility {
namespace {

// Passes `found` on, with the complaint in the log when it is null.
template <class T>
T* Expect(T* found, std::string_view complaint, std::string_view name = {}) {
  if (!found) LOG::Error("{0}{1}", complaint, name);
  return found;
}

SceneObject* ExpectChild(SceneObject* parent, std::string_view name, std::string_view noParent,
                         std::string_view noChild) {
  // A null parent stops here with its own complaint, before the search. The name is added to the
  // second complaint only, as in "Util AddClick can't find Close".
  return Expect(parent, noParent) ? Expect(FindGameObject(parent, name), noChild, name) : nullptr;
}

template <class Control>
Control* ExpectControl(SceneObject* object, std::string_view noObject, std::string_view noControl) {
  return Expect(object, noObject) ? Expect(object->GetComponent<Control>(), noControl) : nullptr;
}

// A listener that calls the function with the object and `extra`, and not with the event's own arguments.
template <class... Extra>
auto Calling(const lua::Function& function, SceneObject& object, const Extra&... extra) {
  // Captures copies, because the listener runs long after the caller's arguments are gone. The
  // generic parameters accept whatever an event passes and drop it, so a slider's or toggle's
  // script has to read the new value from the object.
  return [function, object = Handle(object), extra...](const auto&...) { function(object, extra...); };
}

}  // namespace

void AddClick(SceneObject* object, const std::string& functionName, const UserInfo& info) {
  if (!Expect(object, "Util AddClick go is nil...")) return;
  // The name is kept and looked up at each click, unlike in AddClickEvent, which holds on to the
  // function itself.
  object->GetOrAddComponent<Button>().onClick.Add([functionName, object = Handle(object), info] {
    // Fetched at the click and not at registration, so the manager need not exist yet when the
    // listener is added. Without one, the click is logged and dropped.
    auto* scripts = Expect(FindManager<LuaManager>(), "Util AddClick luamgr is nil");
    if (scripts) scripts->CallFunctionNoRet(functionName, object, info);
  });
}

void AddChildClick(SceneObject* parent, std::string_view child, const std::string& functionName,
                   const UserInfo& info) {
  SceneObject* object =
      ExpectChild(parent, child, "Util AddClick parentGo is nil...", "Util AddClick can't find ");
  if (object) AddClick(object, functionName, info);
}

void AddClickEvent(SceneObject* object, const lua::Function& function, const UserInfo& info) {
  if (!Expect(object, "Util AddClickEvent go is nil...")) return;
  object->GetOrAddComponent<Button>().onClick.Add(Calling(function, *object, info));
}

void AddChildClickEvent(SceneObject* parent, std::string_view child, const lua::Function& function,
                        const UserInfo& info) {
  SceneObject* object = ExpectChild(parent, child, "Util AddChildClickEvent parent is nil...",
                                    "Util AddChildClickEvent go is nil... objName = ");
  if (object) AddClickEvent(object, function, info);
}

void RemoveClick(SceneObject* object) {
  // Empties the button's whole click list, whoever added to it. Press listeners sit on
  // ButtonExtension and stay.
  if (auto* button = object ? object->GetComponent<Button>() : nullptr) button->onClick.Clear();
}

void AddPressEvent(SceneObject* object, const lua::Function& function, const UserInfo& info) {
  if (!Expect(object, "Util AddPressEvent go is nil...")) return;
  object->GetOrAddComponent<ButtonExtension>().onPress.Add(Calling(function, *object, info));
}

void AddChildPressEvent(SceneObject* parent, std::string_view child, const lua::Function& function,
                        const UserInfo& info) {
  SceneObject* object = ExpectChild(parent, child, "Util AddChildPressEvent parent is nil...",
                                    "Util AddChildPressEvent go is nil... objName = ");
  if (object) AddPressEvent(object, function, info);
}

void AddInputChangeEvent(SceneObject* object, const lua::Function& function) {
  auto* field = ExpectControl<InputField>(object, "Util.AddInputChangeEvent go is null",
                                          "Util.AddInputChangeEvent UIInput is null");
  if (!field) return;
  // Runs when editing ends, not at each keystroke. The event's own argument is ignored and the
  // text is read from the field.
  field->onEndEdit.Add([function, field = Handle(field)](const auto&) {
    // The field may have been destroyed since the registration, and both arguments are read
    // through it.
    if (field) function(field->Owner(), field->GetText());
  });
}

void AddChildInputChangeEvent(SceneObject* parent, std::string_view child, const lua::Function& function) {
  SceneObject* object = ExpectChild(parent, child, "Util.AddInputChangeEvent parent is null",
                                    "Util.AddInputChangeEvent objName is null objName = ");
  if (object) AddInputChangeEvent(object, function);
}

void AddSliderEvent(SceneObject* object, const lua::Function& function) {
  auto* slider = ExpectControl<Slider>(object, "Util.AddSliderEvent go is null",
                                       "Util.AddSliderEvent sliderComp is null");
  if (slider) slider->onValueChanged.Add(Calling(function, *object));
}

void AddScrollValueChange(SceneObject* object, const lua::Function& function) {
  auto* scroll = ExpectControl<ScrollRect>(object, "Util.AddScrollValueChange go is null",
                                           "Util.AddScrollValueChange scrollRect is null");
  if (scroll) scroll->onValueChanged.Add(Calling(function, *object));
}

void AddToggleEvent(SceneObject* object, const lua::Function& function) {
  auto* toggle = ExpectControl<Toggle>(object, "Util.AddToggleEvent go is null",
                                       "Util.AddToggleEvent toggleComp is null");
  if (toggle) toggle->onValueChanged.Add(Calling(function, *object));
}

void Instance::AddPointerDown(SceneObject* object, const lua::Function& function) {
  // The insertion comes last in the condition, so a call with a null function does not use up the
  // object's one registration. After AddPointerDown with f, a second call with g finds the object
  // in the set and leaves f in place. The set holds weak pointers and so does not keep objects
  // alive.
  if (object && function && poinsterDowns_.insert(object->weak_from_this()).second)
    Get(*object).onDown = function;
}

void Instance::AddPointerUp(SceneObject* object, const lua::Function& function) {
  // Has a set of its own, so an object can take one function for down and another for up, in
  // either order.
  if (object && function && poinsterUps_.insert(object->weak_from_this()).second)
    Get(*object).onUp = function;
}

}  // namespace fenmo::UIUtility
