/*
 * Checks the components through which scripts drive the UI: views that call a Lua module,
 * listeners bound by a view, relayed component hooks and values serialized in a template. Show()
 * builds a view that the scripts reach as `ui`, the callbacks note what they receive through
 * hear(), and Heard() returns those notes in order and starts afresh. The expected strings
 * therefore fix the order of the calls as well as their arguments.
 */
#include "support/ui_fixture.h"

namespace fenmo {
namespace {

using ScriptDrivenTest = HostUiTest;

TEST_F(ScriptDrivenTest, AViewCallsItsModule) {
  Show("{}");
  // An object is noted by its name and anything else as it is, so "nil" in the result means that
  // the function got no argument.
  Lua(R"(Shop = {}
         for _, name in ipairs{"Awake", "Start", "OnClick", "OnTweenAnimCall", "OnDestroy"} do
           Shop[name] = function(first) hear(name, type(first) == "userdata" and first.name or first) end
         end)");
  // The target ".." is the button's parent, which holds the LuaBehaviour. The three entries run in
  // the order listed: a plain call reaches OnClick without an argument, OnClickEvent hands it the
  // object ".", the button itself, and the last passes its text.
  SceneObject& view =
      Spawn(R"({"name": "shop", "components": [{"type": "LuaBehaviour", "luaScriptName": "Shop"}],
    "children": [{"name": "buy", "components": [{"type": "Image"}, {"type": "Button", "onClick": [
      {"target": "..", "call": "OnClick"}, {"target": "..", "call": "OnClickEvent", "object": "."},
      {"target": "..", "call": "OnTweenAnimCall", "text": "open"}]}]}]})",
            &SceneObject::Find("/Canvas")->GetTransform());
  RunFrames();
  Click(middle);
  // Destroys at once, so OnDestroy is noted without another frame.
  DestroyImmediate(view);
  EXPECT_EQ(Heard(), "Awake shop; Start nil; OnClick nil; OnClick buy; OnTweenAnimCall open; OnDestroy nil");
  EXPECT_THAT(Log(), HasSubstr("~shop was destroy!"));

  // A module that lacks functions is no error.
  DestroyImmediate(Show(R"({"components": [{"type": "LuaBehaviour", "luaScriptName": "Nothing"}]})"));
}

TEST_F(ScriptDrivenTest, AViewsBindingsFallSilentWhenCleared) {
  // The input field sits 200 to the right so that a click in the middle does not land on it.
  SceneObject& view =
      Show(R"({"components": [{"type": "LuaBehaviour", "luaScriptName": "Nothing"}], "children": [
    {"name": "ok", "components": [{"type": "Image"}]},
    {"name": "volume", "components": [{"type": "Slider"}]}, {"name": "mute", "components": [{"type": "Toggle", "isOn": false}]},
    {"name": "nick", "rect": {"position": [200, 0]}, "components": [{"type": "Image"}, {"type": "InputField"}]},
    {"name": "list", "components": [{"type": "ScrollRect", "content": "rows"}], "children": [{"name": "rows", "rect": {"size": [300, 300]}}]}]})");
  // Two functions are bound to the same child on purpose. The last line binds to a child without a
  // slider and to nil, and unbinds one that was never bound: none of this may raise. `error`
  // serves as the callback there, so a call to it would show.
  Lua(R"(view = ui:GetComponent("LuaBehaviour")
         function child(name) return ui.transform:Find(name).gameObject end
         slider, toggle = child("volume"):GetComponent("Slider"), child("mute"):GetComponent("Toggle")
         local function noting(word) return function(it, value) hear(word, it.name, value) end end
         view:AddClick(child "ok", noting "first")
         view:AddClick(child "ok", noting "second")
         view:AddSliderListener(slider, function(it, value) hear("slider", it == slider, value) end)
         view:AddToggleListener(toggle, noting "toggle")
         view:AddInputFieldEndEditorListener(child "nick", noting "edited")
         view:AddSliderChange(child "volume", noting "value")
         view:AddValueChange(child "list", noting "scrolled")
         view:AddSliderChange(child "ok", error) view:AddClick(nil, error) view:RemoveClick(child "mute"))");
  // Uses each control once. The click in the middle comes after the typing because it does two
  // things: it ends the editing of "nick" and presses "ok", which is why "edited" is heard first.
  auto useAll = [&] {
    Click(middle + Vector2(200, 0));
    TypeText("Ann");
    Click(middle);
    Lua("slider.value = slider.value + 0.25 toggle.isOn = not toggle.isOn");
    Transform& rows = Child(view, "list/rows");
    // Each use moves the rows by another 50, a quarter of the scroll range, so the position goes
    // from 0.50 to 0.25 and then to 0.00.
    rows.SetAnchoredPosition(rows.AnchoredPosition() + Vector2(50, 0));
    RunFrames();
    return Heard();
  };
  // The slider listener gets the slider without a value, while the slider change gets the object
  // and the new value.
  EXPECT_EQ(useAll(),
            "edited nick Ann; first ok nil; second ok nil; slider true nil; value volume 0.25; toggle mute "
            "true; scrolled list (0.25, 0.50)");
  // The view forgot the first function when the second took its name.
  Lua("view:ClearClick()");
  // ClearClick() also silences the slider, toggle and input field listeners, but not the bindings
  // for value changes.
  EXPECT_EQ(useAll(), "first ok nil; value volume 0.5; scrolled list (0.00, 0.50)");
  // Clearing twice does no harm. RemoveClick() reaches even "first", which the view had forgotten.
  Lua("view:ClearValueChange() view:ClearValueChange() view:RemoveClick(child 'ok')");
  EXPECT_EQ(useAll(), "");
}

TEST_F(ScriptDrivenTest, AListenerRelaysItsHooks) {
  SceneObject& panel =
      Show(R"({"components": [{"type": "CanvasGroup"}], "children": [{"name": "item", "rect": {}}]})");
  // Get() returns the listener that the object already has. Awake and Enable are hooked too but
  // never heard, since they are over by the time Get() returns and the functions are set.
  Lua(R"(item = ui.transform:Find("item")
         local listener = PlexaEventListener.Get(item.gameObject)
         assert(listener == PlexaEventListener.Get(item.gameObject))
         for name in ([[Awake Start Update Enable Destroy RectTransformDimensionsChange BeforeTransformParentChanged
             TransformParentChanged DidApplyAnimationProperties CanvasGroupChanged CanvasHierarchyChanged]]):gmatch("%a+") do
           listener["on" .. name] = function(object) hear(name .. (object and " " .. object.name or "")) end
         end)");
  RunFrames();
  EXPECT_EQ(Heard(), "Start item; Update item");
  // Calls the hook directly, in place of an animation.
  Child(panel, "item").Owner().Notify(&Component::OnFieldsAnimated);
  // Each line sets off the hooks expected below in the same order. No frame runs in between, so
  // Update is not heard again.
  Lua(R"(item.sizeDelta = {x = 1, y = 1}
         ui:GetComponent("CanvasGroup").alpha = 0.5
         ui:AddComponent("Canvas")
         item:SetParent(ui.transform.parent)
         Engine.DestroyImmediate(item.gameObject))");
  EXPECT_EQ(Heard(),
            "DidApplyAnimationProperties; RectTransformDimensionsChange; CanvasGroupChanged; "
            "CanvasHierarchyChanged; "
            "BeforeTransformParentChanged; TransformParentChanged; Destroy");
}

TEST_F(ScriptDrivenTest, ATemplatesValuesReachTheScriptsAndPointIntoTheCopy) {
  // The number is 2^24 + 1, the first whole number that a float cannot hold, so it would come back
  // as 16777216 if it were stored in one.
  Show(
      R"({"children": [{"name": "gun"}], "components": [{"type": "SerializeListComp", "goList": ["gun"], "objList": ["."],
    "luaSerializeList": [{"key": "power", "numberValue": 16777217, "booleanValue": true, "objectValue": "gun"}]}]})");
  // The string is set through `value` and read through the list again, so an entry is a reference
  // and not a copy. The parent check shows that "gun" is the child of this very view.
  EXPECT_EQ(Lua(R"(local list = ui:GetComponent("SerializeListComp")
                   local value = list.luaSerializeList[1]
                   value.stringValue = "set"
                   return value.key, value.numberValue, list.luaSerializeList[1].stringValue,
                          value.objectValue.transform.parent == ui.transform, list.goList[1].name, list.objList[1] == ui)"),
            "power, 16777217, set, true, gun, true");
}

}  // namespace
}  // namespace fenmo
