/*
 * Drives the scrolling lists (plain, measured and grid) through Lua, the mouse and direct calls,
 * and checks which entries have items and where these stand. A list holds entries in `datas` and
 * binds pooled items to those in or near the view, one a frame, so a test changes something, lets
 * frames pass and then looks. Offsets grow negative as a list scrolls on, and places are measured
 * from the middle of the view. The last test makes random changes, also from within the list's own
 * callbacks, and checks after each step that entries and items still match.
 */
#include <random>
#include <set>

#include "engine/core/clock.h"
#include "support/ui_fixture.h"
#include "ui/lists/list_view_swipe_handler.h"

namespace fenmo {
namespace {

class ListViewTest : public UiTest {
 protected:
  // A list of that type, 300 by 300, whose template is 100 by 100. Lua knows it as `list`.
  ListView& ShowList(std::string_view type, std::string_view fields, int entries,
                     std::string_view handler = R"({"type": "ListViewInputHandler"})") {
    // `fields` follows the template's name directly, so it is either empty or starts with a comma.
    // The template itself is parked 5000 units up, far out of the view.
    SceneObject& object = Show(fmt::format(R"({{"rect": {{"size": [300, 300]}},
        "components": [{{"type": "Image"}}, {{"type": "{}", "template": "item" {}}}, {}],
        "children": [{{"name": "item", "rect": {{"position": [0, 5000]}}}}]}})",
                                           type, fields, handler));
    // `bound` sorts the numbers of the entries that have items, so that tests need not depend on
    // the order of `usedItems`. Doubled braces come out of the formatting as single ones.
    Lua(fmt::format(R"(
      list = ui:GetComponent("ListView")
      for _ = 1, {} do list:AddLuaData() end
      function listen(...)
        for _, name in ipairs({{...}}) do
          list["on" .. name .. "Event"] = function(entry) hear(name, entry.dataIndex) end
        end
      end
      function bound()
        local indexes = {{}}
        for i, item in ipairs(list.usedItems) do indexes[i] = item.data.dataIndex end
        table.sort(indexes)
        return table.concat(indexes, " ")
      end)",
                    entries));
    return object.RequireComponent<ListView>();
  }

  // Long enough for every waiting entry to get its item.
  void Settle(std::string_view change) {
    Lua(change);
    RunFrames(30);
  }

  static Vector2 PlaceOf(const ListView& list, int index) {
    // The entry must have an item at that moment; `at` guards only the index.
    return list.datas.at(index)->item->rectTransform->AnchoredPosition();
  }

  // A swipe handler reports once more as the scene ends.
  std::vector<int> centered;
};

TEST_F(ListViewTest, ItemsComeOneAFrameAndTheEventsInOrder) {
  ListView& list = ShowList("ListView", R"(, "itemSpacing": 10)", 50);
  Lua(R"(listen("Instantiated", "Setup", "BecameVisible", "BecameInvisible", "WillRecycle")
         list.onItemPlaced = function() hear("placed") end
         list:ReloadDatas(true))");
  RunFrames();
  EXPECT_EQ(Heard(), "Instantiated 0; Setup 0; BecameVisible 0; placed");
  // 50 entries of 100 and 49 gaps of 10 make 5490, so the size counts all entries although only
  // one has an item yet.
  EXPECT_EQ(list.contentSize, 5490);

  Settle("list.onItemPlaced = nil");
  // Drops what was heard while the view filled up, so that the next check sees only the scroll.
  Heard();
  // The view now covers 250 to 550. Entries 0 and 1 end at 100 and 210 and give up their items,
  // which 3 and 4 take over without a new one being made. Entry 5 starts at 550, just on the edge,
  // and needs a third item, hence its Instantiated.
  Settle("list.scrollOffset = -250");
  EXPECT_EQ(Heard(),
            "BecameInvisible 0; WillRecycle 0; BecameInvisible 1; WillRecycle 1; Setup 3; BecameVisible 3; "
            "Setup 4; BecameVisible 4; Instantiated 5; Setup 5; BecameVisible 5");
  EXPECT_EQ(Lua("return list:GetVisibleDataRange()"), "2, 5");
  // Entry 2 has its middle at 270, which is 20 below the top of the view, and the top is 150 above
  // the middle: 130.
  EXPECT_EQ(PlaceOf(list, 2), Vector2(0, 130));

  // An index past the end stops at the last offset, 5490 - 300 = 5190. The scroll is done within
  // the call, as no frame runs before the check.
  Lua("list.onStopAutoScroll = function() hear('stop', list.scrollOffset) end list:ScrollTo(999)");
  EXPECT_EQ(Heard(), "stop -5190");
  EXPECT_EQ(Lua("return list.normalizedOffset, list:GetDataScrollOffset(3)"), "1, 330, 100");
}

TEST_F(ListViewTest, TheSideCacheKeepsTheNearestItemsOutOfSight) {
  ListView& list = ShowList("ListView", R"(, "poolThreshold": 2)", 50);
  Settle("ui.transform.sizeDelta = {x = 300, y = 450} list.scrollOffset = -500");
  // The view covers 1000 to 1450, so 10 to 14 are visible. Of the entries seen before, the
  // threshold of 2 lets the nearest two, 8 and 9, keep their items, which wait at the far
  // position.
  Settle("list.scrollOffset = -1000");
  EXPECT_EQ(Lua("return bound()"), "8 9 10 11 12 13 14");
  EXPECT_EQ(PlaceOf(list, 9), ListViewBase::FAR_POSITION);
  // Entry 9 comes back into view with the item that it kept, so it becomes visible without a
  // Setup.
  Settle("listen('Setup', 'BecameVisible') list.scrollOffset = -900");
  EXPECT_EQ(Heard(), "BecameVisible 9");
}

TEST_F(ListViewTest, RemovingLeavesTheNumbersUntilTheNextRedrawClosesTheGap) {
  ListView& list = ShowList("ListView", "", 10);
  Settle("list:ReloadDatas(true)");
  // Only the first call removes anything: nine entries are left, so 9 is past the end, and -1 is
  // before the start. The size shrinks at once to 900, but the entry after the gap still has the
  // number 2.
  Settle("list:RemoveData(1) list:RemoveData(9) list:RemoveData(-1)");
  EXPECT_EQ(Lua("return bound(), list.contentSize, list.datas[2].dataIndex"), "0 2 3, 900, 2");
  Settle("list.isViewDirty = true");
  EXPECT_EQ(Lua("return bound()"), "0 1 2 3");
  for (int index = 0; index < 4; ++index) EXPECT_EQ(PlaceOf(list, index).y, 100 - index * 100);
}

TEST_F(ListViewTest, TheScriptsSeeTheLiveLists) {
  ListView& list = ShowList("ListView", "", 2);
  // Positions count from 1 in Lua. With A, B and C in the list, the insertion gives entry A B C, a
  // new one follows, RemoveAt(2) takes out A, and the swap leaves B first and `entry` second. B
  // was added as number 1, which is what C++ finds in front.
  EXPECT_EQ(Lua(R"(
      datas, entry = list.datas, ListViewItemData.New()
      list:AddLuaData()
      datas:Insert(1, entry)
      datas[#datas + 1] = ListViewItemData.New()
      datas:RemoveAt(2)
      datas[2], datas[1] = datas[1], datas[2]
      return #datas, datas:IndexOf(entry), datas[5], rawequal(datas, list.datas))"),
            "4, 2, nil, true");
  EXPECT_EQ(list.datas[0]->dataIndex, 1);
  EXPECT_THAT(LuaError("datas[7] = entry"), HasSubstr("position 7 is not from 1 to 4"));
  EXPECT_THAT(LuaError("datas:Add(ui)"), HasSubstr("holds only"));
  EXPECT_THAT(LuaError("list.datas = list.usedItems"), HasSubstr("expected a list of"));
  // A plain table is accepted too, and `datas`, fetched before, shows the new content: `entry` can
  // be removed once, and one entry is left.
  EXPECT_EQ(Lua("list.datas = {entry, datas[1]} return datas:Remove(entry), datas:Remove(entry), #datas"),
            "true, false, 1");
  // The script may hold the list longer than its owner lives, so using it then has to raise an
  // error.
  DestroyImmediate(list.Owner());
  EXPECT_THAT(LuaError("return #datas"), HasSubstr("has been destroyed"));
}

TEST_F(ListViewTest, MisuseIsLogged) {
  Show(R"({"components": [{"type": "ListView"}]})");
  Lua("ui:GetComponent('ListView'):ReloadDatas(true)");
  ShowList("ListView", "", 2).ReloadDatas(true);
  RunFrames();
  // Position 2 in Lua is data index 1. With one entry left that index is past the end, and the
  // list logs it.
  Settle("list.datas:RemoveAt(2)");
  EXPECT_EQ(TakeErrors(),
            "Setup failed: Template cannot be null!\nReloadDatas is called before Awake!\n"
            "Invalid data index = 1.\n");
}

TEST_F(ListViewTest, ADragScrollsStretchesAndCoasts) {
  ListView& list = ShowList("ListView", "", 100);
  Settle("ui.transform.sizeDelta = {x = 300, y = 500}");
  // The first step only begins the drag.
  PressAt(middle);
  for (float y : {20, 50}) MoveMouse(middle + Vector2(0, y));
  EXPECT_EQ(list.scrollOffset, -30);
  // The pointer is now 100 units beyond where the drag began, past the start of the list. The
  // stretch shows less of it the further it goes: (1 - 1 / (100 * 0.55 / 500 + 1)) * 500 = 49.55,
  // with 500 as the height of the view.
  MoveMouse(middle + Vector2(0, -80));
  EXPECT_NEAR(list.scrollOffset, 49.55f, 0.01f);
  // Holding still before the release leaves no speed to coast with, so the list only springs back
  // to 0.
  RunFrames(60);
  ReleaseMouse();
  RunFrames(30);
  EXPECT_EQ(list.scrollOffset, 0);

  // 1000 units a second.
  Drag(middle, middle + Vector2(0, 1200), 60);
  // Coasting keeps 0.135 of the speed after a second, so about a second after the release 1000 has
  // become 135. The speed is read from the way that one frame of 0.02 seconds covers.
  RunFrames(48);
  const float before = list.scrollOffset;
  RunFrames();
  EXPECT_NEAR((before - list.scrollOffset) / 0.02f, 135, 1);
  // ScrollTo also has to end the coasting, or the 30 frames after it would carry the list beyond 3
  // * 100.
  Settle("list:ScrollTo(3)");
  EXPECT_EQ(list.scrollOffset, -300);
}

TEST_F(ListViewTest, AClampedListStopsAtItsBounds) {
  ListView& list = ShowList("ListView", R"(, "isHorizontal": true)", 5,
                            R"({"type": "ListViewInputHandler", "m_MovementType": "Clamped"})");
  // The second point is a place on the screen, not a distance. Five entries of 100 in a view of
  // 300 can scroll by 200, and the drag asks for far more.
  Drag(middle, {0, 360});
  EXPECT_EQ(list.scrollOffset, -200);
  RunFrames(10);
  EXPECT_EQ(PlaceOf(list, 4), Vector2(100, 0));
  Drag(middle, {1270, 360});
  EXPECT_EQ(list.scrollOffset, 0);
}

TEST_F(ListViewTest, ASwipeSnapsToTheNearestItemAndAFlingToTheNext) {
  ListView& list = ShowList("ListView", R"(, "isHorizontal": true)", 20,
                            R"({"type": "ListViewSwipeHandler", "itemScaleMin": 0.8})");
  list.Owner().RequireComponent<ListViewSwipeHandler>().centerOn = [&](int index) {
    centered.push_back(index);
  };
  Lua("ui.transform.sizeDelta = {x = 600, y = 100}");
  RunFrames(120);
  // Half of the 600 wide view less half of an entry: 300 - 50 puts entry 0 in the middle.
  EXPECT_EQ(list.scrollOffset, 250);

  PressAt(middle);
  // The step to 20 begins the drag and the one to 240 moves the list by 220, from 250 to 30. Entry
  // 2 is centred at 50 and entry 3 at -50, so 2 is the nearest; the wait before the release makes
  // sure that no fling is seen.
  for (float x : {20, 240}) MoveMouse(middle - Vector2(x, 0));
  RunFrames(40);
  ReleaseMouse();
  RunFrames(120);
  EXPECT_THAT(PlaceOf(list, 2), IsNear(Vector2(0, 0)));
  // An entry shrinks by its distance from the middle over the view's width: 100 / 600 leaves 5/6,
  // while 200 / 600 would leave 2/3 and is held at the least scale, 0.8.
  for (auto [index, scale] : {std::pair{2, 1.f}, {3, 5 / 6.f}, {4, 0.8f}}) {
    EXPECT_NEAR(list.datas[index]->item->rectTransform->LocalScale().x, scale, 1e-4f);
  }

  // One step of 20 begins the drag and two more move the list by 40, which is still nearest to
  // entry 2. It is the speed that takes it on to 3.
  Drag(middle, middle - Vector2(60, 0), 3);
  EXPECT_THAT(centered, ElementsAre(2, 3));
  // A thirtieth of a second counts as 33 whole milliseconds, each covering a hundredth of what
  // remains: 1 - 0.99^33 = 0.2823.
  EXPECT_NEAR(ListViewSwipeHandler::SpringLerp(10, 1 / 30.f), 0.2823f, 1e-4f);
}

TEST_F(ListViewTest, ANewSwipeListCentresItsFirstEntryWhicheverComponentComesFirst) {
  constexpr const char* list = R"({"type": "ListView", "template": "item", "isHorizontal": true})";
  constexpr const char* handler = R"({"type": "ListViewSwipeHandler"})";
  for (bool handlerFirst : {false, true}) {
    SCOPED_TRACE(handlerFirst ? "handler first" : "list first");
    SceneObject& object = Show(fmt::format(R"({{"rect": {{"size": [300, 100]}},
        "components": [{}, {}], "children": [{{"name": "item", "rect": {{"position": [0, 5000]}}}}]}})",
                                           handlerFirst ? handler : list, handlerFirst ? list : handler));
    Lua("for _ = 1, 5 do ui:GetComponent('ListView'):AddLuaData() end");
    RunFrames(120);
    // The middle of the 300 wide view, less half of the 100 wide first entry.
    EXPECT_EQ(object.RequireComponent<ListView>().scrollOffset, 100);
    EXPECT_THAT(PlaceOf(object.RequireComponent<ListView>(), 0), IsNear(Vector2(0, 0)));
  }
}

TEST_F(ListViewTest, AMeasuredListFollowsTheSizesOfItsItems) {
  ListView& list = ShowList("DListView", "", 10);
  // In this table 70 has the key 1. Entry 9 counts as 100 until it is measured, so the size is 50
  // + 70 + 8 * 100 = 920 at first and 940 once the list has scrolled to it.
  Settle(R"(sizes = {[0] = 50, 70, [9] = 120}
            list.onGetItemSizeEvent = ListViewBase.OnGetSizeDelegate(function(entry)
              return {x = 0, y = sizes[entry.dataIndex] or 100}
            end))");
  EXPECT_EQ(Lua("return list.scrollOffset, list.contentSize, list.datas[3].cachedPosition"), "0, 920, 120");
  EXPECT_EQ(PlaceOf(list, 1).y, 65);
  Settle("list.scrollOffset = -60");
  EXPECT_EQ(Lua("return list:GetVisibleDataRange()"), "1, 4");
  Settle("list:ScrollTo(9)");
  EXPECT_EQ(Lua("return list.contentSize, list.normalizedOffset"), "940, 1");
  EXPECT_EQ(Lua("list:AddLuaData() return list.datas[11].cachedPosition, list.contentSize"), "940, 1040");
}

TEST_F(ListViewTest, AMeasuredListLaysItsItemsOutFirst) {
  ListView& list = ShowList("DListView", "", 2);
  list.template_ = Spawn(R"({"components": [{"type": "VerticalLayoutGroup", "padding": {"top": 5}},
      {"type": "ContentSizeFitter", "fitHeight": true}], "children": [{"name": "body", "rect": {}}]})");
  // An item's height is known only after this callback has sized its body and the layout has run.
  // With the padding of 5, the items are 40 and 60 high, 100 together; measuring before the setup
  // would miss that.
  Settle(R"(list.onSetupEvent = function(entry)
              entry.item.rectTransform:Find("body").sizeDelta = {x = 1, y = 35 + entry.dataIndex * 20}
            end)");
  EXPECT_EQ(list.contentSize, 100);
  EXPECT_EQ(PlaceOf(list, 1).y, 80);
}

TEST_F(ListViewTest, AGridGrowsAndScrollsByLines) {
  ListView& list =
      ShowList("GridView", R"(, "constraintCount": 3, "constraintSpacing": 10, "cellSize": [100, 80])", 0);
  // Scrolling an empty grid must neither fail nor report a stop. Three entries share a line of 80,
  // so the fourth opens the second line and the size becomes 160.
  Lua(R"(list.onStopAutoScroll = function() hear("stop") end
         list:ScrollTo(0)
         for _ = 1, 5 do list:AddLuaData() hear(list.contentSize) end)");
  EXPECT_EQ(Heard(), "80; 80; 80; 160; 160");
  Settle("for _ = 1, 55 do list:AddLuaData() end list:ScrollTo(7)");
  EXPECT_EQ(Lua("return list:GetOffsetFromIndex(7), list:GetVisibleDataRange()"), "-160, 6, 20");
  EXPECT_EQ(PlaceOf(list, 6), Vector2(-110, 110));
  EXPECT_EQ(PlaceOf(list, 11), Vector2(110, 30));

  // A count of 0 is taken as one entry a line: 60 * 80 = 4800.
  Settle("list.constraintCount = 0 list:ReloadDatas(true)");
  EXPECT_EQ(Lua("return list.contentSize, bound()"), "4800, 0 1 2 3 4");
}

class RandomListTest : public ListViewTest, public testing::WithParamInterface<const char*> {};

TEST_P(RandomListTest, NoRunOfChangesBindsAnItemTwiceOrLosesItsPlace) {
  const bool grid = GetParam() == std::string_view("GridView");
  ListView& list =
      ShowList(GetParam(), grid ? R"(, "constraintCount": 3, "cellSize": [90, 90])" : "", 40,
               grid ? R"({"type": "ListViewInputHandler"})" : R"({"type": "ListViewSwipeHandler"})");
  // The removals and scrolls reach past both ends on purpose. Nearly every callback runs `meddle`,
  // which makes a change one time in twelve, so the list is altered in the middle of its own work,
  // and a change may set off another. The fixed seeds make the choices repeatable.
  Lua(R"(
    math.randomseed(7)
    local random = math.random
    local changes = {
      function() for _ = 1, random(12) do list:AddLuaData() end end,
      function() list:RemoveData(random(-1, #list.datas)) end,
      function() list:RemoveData((list:GetVisibleDataRange())) end,
      function() list:ReloadDatas(random(2) == 1) end,
      function() list:ScrollTo(random(-5, 60)) end,
      function() list.poolThreshold = random(0, 3) end,
      function() ui.transform.sizeDelta = {x = 300, y = random(0, 5) * 120} end,
      function() if random(10) == 1 then list:ClearDatas() end end,
    }
    function change() changes[random(#changes)]() end
    local function meddle() if random(12) == 1 then change() end end
    for _, name in ipairs({"SetupEvent", "WillRecycleEvent", "InstantiatedEvent", "BecameVisibleEvent",
        "BecameInvisibleEvent", "StopAutoScroll", "ViewSizeChanged", "Scrolling", "ItemPlaced", "ReloadDatas"}) do
      list["on" .. name] = meddle
    end
    list.onGetItemSizeEvent = function(entry) meddle() return {x = 0, y = 60 + entry.dataIndex % 5 * 20} end)");

  std::mt19937 random(7);
  size_t itemsSeen = 0;
  for (int step = 0; step < 3000; ++step) {
    // A frame in which no time passes would turn a division by the step into an infinite or
    // undefined number, which the isfinite checks below would catch.
    Time::ForceStep(random() % 8 == 0 ? 0 : 0.02);
    if (random() % 3 == 0) Lua("change()");
    if (random() % 9 == 0) Input::Post(Input::ButtonChanged{MouseButton::Left, random() % 2 == 0});
    MoveMouse(middle + Vector2(0, random() % 300 - 150.f));

    // Entries and items must pair up one to one. No item may belong to two entries, each used item
    // must point to an entry that points back, and equal counts rule out an entry whose item is
    // missing from `usedItems`.
    std::set<const Object*> items, entries;
    for (const auto& entry : list.datas) {
      if (entry->item) {
        ASSERT_TRUE(items.insert(entry->item.Get()).second) << "step " << step;
      }
    }
    for (const auto& item : list.usedItems) {
      ASSERT_TRUE(item->data && item->data->item == item.Get()) << "step " << step;
      ASSERT_TRUE(entries.insert(item->data.Get()).second) << "step " << step;
      ASSERT_TRUE(std::isfinite(glm::length(item->rectTransform->AnchoredPosition())));
    }
    ASSERT_EQ(items.size(), list.usedItems.size()) << "step " << step;
    ASSERT_TRUE(std::isfinite(list.scrollOffset + list.contentSize));
    itemsSeen += items.size();
  }
  // A list that stayed empty would pass all the checks above, so the run must have seen items. The
  // limit on children shows that items are used again and do not pile up.
  EXPECT_GT(itemsSeen, 1500u);
  EXPECT_LT(list.GetTransform().Children().size(), 40u);

  // The list's object is destroyed from within its own setup callback. The added entry makes sure
  // that there is something to set up, even if the random changes have emptied the list.
  Settle(
      "list:AddLuaData() list.onSetupEvent = function() Engine.DestroyImmediate(ui) end "
      "list:ReloadDatas(true)");
}

// The type's name becomes the end of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Each, RandomListTest, testing::Values("ListView", "DListView", "GridView"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace fenmo
