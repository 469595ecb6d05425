/*
 * Binds Lua callbacks to UI objects through UIUtility, plays a mouse and keyboard on them and
 * compares what the callbacks heard, in order. Show builds the objects from JSON and gives Lua its
 * helpers; the gestures then run the frames in which events arrive, and Heard returns the entries
 * since it was last asked. Other tests compare the logged errors, or the state of objects after a
 * call that finds, moves, scales or lays them out. DragTest adds a list with an item that can
 * either scroll the list or be carried to a slot.
 */
#include "engine/render/particle_system.h"
#include "host/lua_manager.h"
#include "support/ui_fixture.h"

namespace fenmo {
namespace {

class UiEventTest : public HostUiTest {
 protected:
  // Hides the Show of UiTest, which it calls first. A callback from `noting` hears its word, the
  // object's name and whatever else it is passed, so "function ok 7" shows the complete arguments.
  SceneObject& Show(std::string_view templateJson) {
    SceneObject& object = UiTest::Show(templateJson);
    Lua(R"(function child(path) return UIUtility.FindGameObject(ui, path) end
           function noting(word) return function(object, ...) hear(word, object.name, ...) end end)");
    return object;
  }

  static constexpr auto button =
      R"({"children": [{"name": "bar", "children": [{"name": "ok", "components": [{"type": "Image"}]}]}]})";
};

TEST_F(UiEventTest, ClicksAddUpUntilRemoved) {
  Show(button);
  // `Hall` is defined after the bindings that name it, so the name has to be looked up at the
  // click. The binding with a nil function is silent: four bindings give three entries.
  Lua(R"(UIUtility.AddChildClick(ui, "bar/ok", "Hall.OnClick", "by name")
         UIUtility.AddClick(child "bar/ok", "Hall.OnClick", nil)
         UIUtility.AddChildClickEvent(ui, "bar/ok", noting "function", "7")
         UIUtility.AddClickEvent(child "bar/ok", nil, "")
         Hall = {OnClick = noting "named"})");
  Click(middle);
  EXPECT_EQ(Heard(), "named ok by name; named ok nil; function ok 7");
  // One call takes off all the bindings of an object. An object without any, and nil, must pass
  // without an error.
  Lua("UIUtility.RemoveClick(child 'bar/ok') UIUtility.RemoveClick(ui) UIUtility.RemoveClick(nil)");
  Click(middle);
  EXPECT_EQ(Heard(), "");

  Lua("UIUtility.AddClick(child 'bar/ok', 'Hall.OnClick', '')");
  // The binding outlives the Lua manager, so the click must log an error instead of calling into
  // Lua.
  AppFacade::Instance().RemoveManager(ManagerName::Lua);
  Click(middle);
  EXPECT_THAT(TakeErrors(), HasSubstr("Util AddClick luamgr is nil"));
}

TEST_F(UiEventTest, PressesReachTheFirstBindingOfTheLatestInstance) {
  Show(button);
  // `error` stands where no call may arrive: in a second binding by the same instance, and in one
  // that a later instance replaces.
  Lua(R"(local ok, one = child "bar/ok", UIUtility.New()
         UIUtility.AddChildPressEvent(ui, "bar/ok", noting "long", "info")
         one:AddPointerDown(ok, noting "down") one:AddPointerDown(ok, error)
         one:AddPointerUp(ok, error) UIUtility.New():AddPointerUp(ok, noting "up")
         local listener = UIUtility.Get(ok.transform)
         listener.onEnter, listener.onExit, listener.onClick = noting "enter", noting "exit", noting "click")");
  PressAt(middle);
  // At 0.02 s a frame, the long press is not yet due after 0.4 s, but has come by 0.8 s. It does
  // not keep the release from counting as a click.
  RunFrames(20);
  EXPECT_EQ(Heard(), "enter ok; down ok");
  RunFrames(20);
  ReleaseMouse();
  MoveMouse({1, 1});
  EXPECT_EQ(Heard(), "long ok info; up ok; click ok; exit ok");
}

TEST_F(UiEventTest, ControlsReportTheirObject) {
  Show(R"({"children": [
    {"name": "nick", "components": [{"type": "Image"}, {"type": "InputField"}]},
    {"name": "mute", "rect": {"position": [200, 0]}, "components": [{"type": "Image"}, {"type": "Toggle"}]},
    {"name": "volume", "components": [{"type": "Slider"}]},
    {"name": "list", "rect": {"position": [-200, 0]}, "components": [{"type": "Image"}, {"type": "ScrollRect", "content": "rows", "inertia": false}],
     "children": [{"name": "rows", "rect": {"size": [300, 300]}}]}]})");
  Lua(R"(UIUtility.AddChildInputChangeEvent(ui, "nick", noting "edited")
         UIUtility.AddToggleEvent(child "mute", noting "toggled")
         UIUtility.AddSliderEvent(child "volume", noting "slid")
         UIUtility.AddScrollValueChange(child "list", noting "scrolled")
         child("volume"):GetComponent("Slider").value = 0.5)");
  Click(middle);
  // The click before gave the field the focus that typing needs. Both characters come in one
  // event, hence a single "edited".
  TypeText("小鱼");
  Click(middle + Vector2(200, 0));
  EXPECT_EQ(Heard(), "slid volume; edited nick 小鱼; toggled mute");
  // The first step of 15 pixels starts the drag and only the second scrolls, hence one entry.
  Drag(middle - Vector2(200, 0), middle - Vector2(170, 0), 2);
  EXPECT_EQ(Heard(), "scrolled list");
}

TEST_F(UiEventTest, WhatIsMissingIsLogged) {
  Show("{}");
  // A destroyed object is still a Lua value, but has to be reported just as nil is.
  Lua("gone = Engine.SceneObject.New() Engine.DestroyImmediate(gone)");
  const std::pair<const char*, const char*> cases[] = {
      {"AddClick(gone, 'f', '')", "Util AddClick go is nil..."},
      {"AddChildClick(nil, 'x', 'f', '')", "Util AddClick parentGo is nil..."},
      {"AddChildClick(ui, '{x}', 'f', '')", "Util AddClick can't find {x}"},
      {"AddChildClickEvent(ui, 'x', print, '')", "Util AddChildClickEvent go is nil... objName = x"},
      {"AddChildPressEvent(nil, 'x', print, '')", "Util AddChildPressEvent parent is nil..."},
      {"AddInputChangeEvent(ui, print)", "Util.AddInputChangeEvent UIInput is null"},
      {"AddSliderEvent(nil, print)", "Util.AddSliderEvent go is null"},
      {"AddBeginDrag(nil, print, true, nil)", "Util.AddBeginDrag obj is null"}};
  // Comparing the whole log shows that each call writes exactly one line. The braces of "{x}" must
  // come out unchanged, not be taken for a format field.
  for (auto [call, line] : cases) {
    Lua(std::string("UIUtility.") + call);
    EXPECT_EQ(TakeErrors(), std::string(line) + "\n");
  }
}

TEST_F(UiEventTest, ObjectsAreFoundMovedAndScaled) {
  SceneObject& root = Show(R"({"scale": [2, 2, 2], "children": [
    {"name": "a", "active": false, "children": [{"name": "title", "components": [{"type": "Text", "text": "deep"}, {"type": "ParticleSystem"}]}]},
    {"name": "title", "components": [{"type": "Text"}, {"type": "ParticleSystem", "sizePerAxis": true}]}]})");
  // The search goes depth first and enters inactive objects: it meets the "title" under "a" before
  // the one directly under the root. It also minds the case of letters.
  EXPECT_EQ(Lua("return UIUtility.FindText(ui, 'title').text, UIUtility.FindText(ui, 'Title'), "
                "UIUtility.FindImage(nil, 'title')"),
            "deep, nil, nil");
  EXPECT_EQ(Lua(R"(local t = child("a").transform
                   return UIUtility.GetOrAddComponent(t, Engine.Button) == UIUtility.FindButton(ui, "a"),
                          UIUtility.GetOrAddComponent(t, "Button") == UIUtility.FindButton(ui, "a"))"),
            "true, true");

  // The root is at x 640 with a scale of 2, and the calls build on each other. A world offset of 1
  // gives 641, and a local one then adds 1 * 2 for 643. The relative calls start again from the
  // root: 640 + 1 = 641, and 640 + 1 * 2 = 642.
  for (auto [call, x] : {std::pair("SetTransformOffset(t, by)", 641),
                         {"SetLocalPositionOffset(t, by)", 643},
                         {"SetTransformRelativeOffset(t, ui.transform, by)", 641},
                         {"SetTransformRelativeLocalOffset(t, ui.transform, by)", 642}}) {
    Lua(std::string("local t, by = child('a').transform, {x = 1, y = 0} UIUtility.") + call);
    EXPECT_EQ(Child(root, "a").Position().x, x) << call;
  }

  // Both systems are first scaled by 2. The sizes 1, 2, 3 then multiply the scale of the first,
  // giving 2, 4, 6, but go into the start sizes of the one with a size per axis, whose scale stays
  // 2.
  Lua("UIUtility.ScaleParticles(ui, 2) UIUtility.ScaleParticlesWithSize(ui, 1, 2, 3)");
  EXPECT_EQ(Child(root, "a/title").LocalScale(), Vector3(2, 4, 6));
  EXPECT_EQ(Child(root, "title").LocalScale(), Vector3(2));
  EXPECT_EQ(Child(root, "title").Owner().RequireComponent<ParticleSystem>().startSizes, Vector3(1, 2, 3));
}

TEST_F(UiEventTest, LayoutIsForcedAndDebugToolsAreAdded) {
  Show(
      R"({"components": [{"type": "HorizontalLayoutGroup"}], "children": [{"name": "a", "rect": {}}, {"name": "b", "rect": {}}]})");
  // No frame runs between the reordering and the reading, so the forced update alone must put "b"
  // 100 to the left of "a". A second ShowDebugTools adds a second component.
  EXPECT_EQ(Lua(R"(child("b").transform:SetAsFirstSibling()
                   UIUtility.ForceUpdateCanvases(ui.transform)
                   UIUtility.ShowDebugTools(ui) UIUtility.ShowDebugTools(ui)
                   return child("a").transform.position.x - child("b").transform.position.x, #ui:GetComponents("DebugTools"))"),
            "100, 2");
}

class DragTest : public UiEventTest {
 protected:
  // An item in a list, and a target for it well above.
  SceneObject& ShowTeam(std::string_view gridName) {
    SceneObject& team = Show(R"({"children": [
      {"name": "slot", "rect": {"position": [0, 200]}, "components": [{"type": "Image"}]},
      {"name": "list", "components": [{"type": "ScrollRect", "content": "Grid", "vertical": false, "inertia": false}], "children": [
        {"name": "Grid", "rect": {"size": [900, 100]}, "children": [{"name": "cell", "children": [
          {"name": "item", "components": [{"type": "Image"}, {"type": "CanvasGroup"}]}]}]}]}]})");
    grid = &Child(team, "list/Grid");
    item = grid->Find("cell/item");
    Lua(R"(TeamPanel = {ScrollDragCall = function() hear "decided" end}
           item = child "list/Grid/cell/item"
           local function at(word) return function(object, pointer) hear(word, object.name, pointer.position.y) end end
           UIUtility.AddBeginDrag(item, at "begin", false, child("list"):GetComponent("ScrollRect"))
           UIUtility.AddDrag(item, at "move", "Canvas")
           UIUtility.AddEndDrag(item, at "end")
           for i = 1, 2 do UIUtility.New():AddDrop(child "slot", at("drop" .. i)) end)");
    // Renamed only now, because the template's "content" and the Lua path above find the object as
    // "Grid".
    grid->Owner().SetName(std::string(gridName));
    return team;
  }

  Transform* grid = nullptr;
  Transform* item = nullptr;
};

TEST_F(DragTest, ASidewaysStartScrollsTheList) {
  ShowTeam("Grid");
  // The first step goes 40 across and 12 up, so the list takes over the drag: the item hears no
  // moves and stays in place. The list follows from where the drag began, which leaves 40 of the
  // 80 pixels.
  Drag(middle, middle + Vector2(80, 24), 2);
  EXPECT_EQ(Heard(), "begin item 372; end item 384");
  EXPECT_EQ(grid->AnchoredPosition(), Vector2(40, 0));
  EXPECT_EQ(item->AnchoredPosition(), Vector2(0, 0));
}

TEST_F(DragTest, AnUpwardStartCarriesTheItemToItsTarget) {
  ShowTeam("Grid");
  // The first step goes 10 across and 100 up, so the item is carried. It follows the pointer for
  // the whole distance, and the slot beneath it still gets the drop. Unlike pointer callbacks, the
  // drops of both instances run.
  Drag(middle, middle + Vector2(20, 200), 2);
  EXPECT_EQ(
      Heard(),
      "begin item 460; decided; move item 460; move item 560; drop1 slot 560; drop2 slot 560; end item 560");
  EXPECT_EQ(grid->AnchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(item->AnchoredPosition(), Vector2(20, 200));
  EXPECT_EQ(Lua("return item:GetComponent('CanvasGroup').blocksRaycasts"), "true");
}

TEST_F(DragTest, OnlyGridHandsOverAndACallbackMayDestroyTheItem) {
  // With the name in lower case, even a level drag stays with the item. The later AddDrag replaces
  // the first, and once its callback has destroyed everything, no end may be heard.
  ShowTeam("grid");
  Lua("UIUtility.AddDrag(item, function() hear 'move' Engine.DestroyImmediate(ui) end, 'NoSuchCanvas')");
  Drag(middle, middle + Vector2(80, 0), 2);
  EXPECT_EQ(Heard(), "begin item 360; move");
}

}  // namespace
}  // namespace fenmo
