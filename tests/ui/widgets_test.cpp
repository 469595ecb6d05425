/*
 * Drives list, pager, carousel, reel, progress bar and award widgets with simulated mouse input
 * and counted frames. The Show helpers build each widget and store it in a Lua global, and
 * callbacks report through hear, so Heard gives the order of events. Positions are compared after
 * exact numbers of frames, each 0.02 seconds long, which ties the expected values to the step
 * length. Later steps of a test often start from the state the earlier ones left.
 */
#include "engine/anim/animator.h"
#include "engine/toolkit/scroll_rect.h"
#include "support/ui_fixture.h"
#include "ui/widgets/play_mode_scroll_controller.h"

namespace fenmo {
namespace {

class WidgetsTest : public UiTest {
 protected:
  void SetUp() override {
    PutAppFile("Builtin/star.anim.json", R"({"length": 0.5, "loop": true})");
    UiTest::SetUp();
  }

  // JSON for children named `first`, `first` + 1 and so on, each `step` below the last.
  static std::string Numbered(int first, int count, int step = 0) {
    std::string children;
    for (int i = 0; i < count; ++i) {
      children +=
          fmt::format(R"({}{{"name": "{}", "position": [0, {}], "components": [{{"type": "Image"}}]}})",
                      i > 0 ? ", " : "", first + i, -step * i);
    }
    return children;
  }

  // Values come in child order, so an entry that wraps around shows as a jump at its own index.
  static std::vector<float> Coordinates(const SceneObject& parent, int axis) {
    std::vector<float> values;
    for (const Transform* child : parent.GetTransform().Children())
      values.push_back(child->LocalPosition()[axis]);
    return values;
  }

  SceneObject& ShowScrollView(int width) {
    SceneObject& view =
        Show(fmt::format(R"({{"rect": {{"size": [{}, 600]}}, "components": [{{"type": "Image"}},
        {{"type": "ScrollView", "template": "cell", "ElementSize": [100, 100], "Spacing": [10, 10],
          "Direction": "Vertical"}}], "children": [{{"name": "cell", "rect": {{}}}}]}})",
                         width));
    // The callback passes on the index if the cell's name matches it and false otherwise, so a
    // mislabelled cell shows up in the events.
    Lua(R"(view = ui:GetComponent("ScrollView")
           view.SetElement = ScrollView.DSetElement(function(cell, index) hear(cell.name == tostring(index) and index) end)
           view.Total = 50
           view:Initialize())");
    return view;
  }

  // Three pages of 200, the first of which holds a vertical list.
  SceneObject& ShowPager() {
    SceneObject& pager = Show(R"({"rect": {"size": [200, 200]}, "components": [{"type": "Image"},
        {"type": "ScrollRect", "content": "pages", "vertical": false}, {"type": "PageView", "content": "pages"}],
        "children": [{"name": "pages", "rect": {"size": [600, 200], "position": [200, 0]}, "children": [
          {"name": "first", "rect": {"size": [200, 100], "position": [-200, 50]}, "components": [{"type": "Image"},
             {"type": "ScrollRect", "content": "rows", "horizontal": false, "inertia": false},
             {"type": "PageViewRect", "anotherScrollRect": "/", "pageView": "/"}],
           "children": [{"name": "rows", "rect": {"size": [200, 900]}}]}, {}, {}]}]})");
    Lua("pager = ui:GetComponent('PageView') pager.OnPageChanged = hear");
    return pager;
  }

  SceneObject& ShowCarousel() {
    return Show(R"({"components": [{"type": "PlayModeScrollController", "_fudong": true}], "children": [)" +
                Numbered(1, 5) + "]}");
  }

  SceneObject& ShowReel(const std::string& children) {
    SceneObject& reel = Show(R"({"components": [{"type": "LoopList"}], "children": [)" + children + "]}");
    Lua("reel = ui:GetComponent('LoopList') function landed() hear('landed') end");
    return reel;
  }
};

TEST_F(WidgetsTest, AScrollViewFillsTheRowsAroundItsWindowAndBouncesBack) {
  Transform& content = Child(ShowScrollView(400), "content");
  // Three columns fit, as 3 * 100 + 2 * 10 = 320 while four need 430. Seven rows of three are
  // filled, enough for the 600 high window and one more.
  EXPECT_EQ(Lua("local count = #heard heard = {} return count"), "21");
  // The fourth cell starts the second row, one pitch of 110 below the first row's -50.
  EXPECT_EQ(content.Find("4")->LocalPosition(), Vector3(50, -160, 0));

  Lua("view.OnStartDrag = function() hear('drag') end");
  PressAt(middle);
  // 220 is two rows. The first row is switched off and an eighth one is filled with 22 to 24,
  // while the second row stays active.
  for (float y : {115, 220}) MoveMouse(middle + Vector2(0, y));
  EXPECT_EQ(Heard(), "drag; 22; 23; 24");
  EXPECT_FALSE(content.Find("3")->Owner().ActiveSelf());
  EXPECT_TRUE(content.Find("4")->Owner().ActiveSelf());

  MoveMouse(middle + Vector2(0, 260));
  ReleaseMouse();
  // The last move was 40, and one frame of coasting adds that step after damping: 40 * 0.76 =
  // 30.4.
  EXPECT_NEAR(content.AnchoredPosition().y, 260 + 40 * (1 - 12 * 0.02f), 0.01f);

  Drag(middle, middle + Vector2(0, 1500), 30);
  RunFrames(100);
  // 50 cells need 17 rows, which are 17 * 110 - 10 = 1860 high. Less the window's 600, the content
  // can scroll 1260.
  EXPECT_NEAR(content.AnchoredPosition().y, 1260, 0.1f);
  EXPECT_THAT(Heard(), testing::AllOf(HasSubstr("49; 50"), Not(HasSubstr("51"))));
  // Cells that leave the window are reused, so the number of children stays far below 50.
  EXPECT_LE(content.Children().size(), 27u);
  Lua("view:Destroy()");
  RunFrames();
  EXPECT_THAT(content.Children(), ElementsAre());
}

TEST_F(WidgetsTest, AScrollViewCopesWithLittle) {
  // A view narrower than one cell still gets one column, so the second cell lies below the first.
  EXPECT_EQ(Child(ShowScrollView(30), "content/2").LocalPosition(), Vector3(50, -160, 0));
  Show(R"({"components": [{"type": "ScrollView", "template": "cell"}], "children": [{"name": "cell"}]})");
  Show(R"({"components": [{"type": "ScrollView"}]})");
  // The second view lacks an Image as well, but just the missing template is reported.
  EXPECT_EQ(TakeErrors(), "缺少Image组件\nSrollView 缺少模板\n");
  EXPECT_THAT(LuaError("ui:GetComponent('ScrollView'):Initialize()"), HasSubstr("needs a template"));
}

TEST_F(WidgetsTest, APagerTurnsOnePageForADragOverHalfItsRange) {
  auto& rect = ShowPager().RequireComponent<ScrollRect>();
  // Below the nested list, which covers the upper half of the first page, so these drags go
  // straight to the pager.
  const Vector2 grip(640, 300);
  const struct {
    float distance;
    int steps;
    const char* heard;
    float position;
  } cases[] = {
      {160, 10, "", 0}, {240, 10, "1", 0.5f}, {240, 1, "2", 1}, {900, 10, "", 1}, {-240, 1, "1", 0.5f}};
  // The cases build on each other, each starting from the page where the one before ended. The
  // pages can scroll 400, so one page is 0.5 of the normalized position.
  for (auto [distance, steps, heard, position] : cases) {
    PressAt(grip + Vector2(0, 20));
    // The first move, at step 0, begins the drag without scrolling, so the full distance counts
    // from the grip.
    for (int step = 0; step <= steps; ++step) MoveMouse(grip - Vector2(distance * step / steps, 0));
    ReleaseMouse();
    RunFrames(20);
    EXPECT_EQ(Heard(), heard) << distance;
    EXPECT_NEAR(rect.HorizontalNormalizedPosition(), position, 1e-4f) << distance;
  }
}

TEST_F(WidgetsTest, AListInAPageKeepsSteepDragsAndHandsOverFlatOnes) {
  SceneObject& pager = ShowPager();
  Lua("pager.IsOnDrag = hear");
  PressAt({640, 400});
  for (float y : {420, 450}) MoveMouse({640, y});
  EXPECT_FALSE(pager.RequireComponent<ScrollRect>().Enabled());
  ReleaseMouse();
  // Scrolling counts from the move that began the drag: 450 - 420.
  EXPECT_EQ(Child(pager, "pages/first/rows").AnchoredPosition().y, 30);
  RunFrames(10);

  // Mostly sideways, so the page turns and the list stays where it was.
  Drag({700, 400}, {400, 450}, 10);
  RunFrames(10);
  EXPECT_EQ(Heard(), "true; false; true; false; 1");
  EXPECT_EQ(Child(pager, "pages/first/rows").AnchoredPosition().y, 30);
  EXPECT_TRUE(Child(pager, "pages/first").Owner().RequireComponent<ScrollRect>().Enabled());
}

TEST_F(WidgetsTest, ACarouselWrapsFloatsCoastsAndCentres) {
  SceneObject& carousel = ShowCarousel();
  Lua(R"(carousel = ui:GetComponent("PlayModeScrollController")
         carousel:AddItemByNum(9, 2)
         carousel:InitView(200, function(index) hear("page", index) end, function() hear("end") end,
                           function(entry) hear("click", entry.name) end))");
  RunFrames();
  EXPECT_THAT(Coordinates(carousel, 0), ElementsAre(-400, -200, 0, 200, 400));
  // The height falls by 0.0875 for each unit from the centre, starting at -15: 200 units away it
  // is -15 - 17.5 = -32.5.
  EXPECT_THAT(Coordinates(carousel, 1), ElementsAre(-50, -32.5, -15, -32.5, -50));
  Click({840, 330});
  EXPECT_EQ(Heard(), "page 2; end; click 4");

  Lua("carousel:SetItemTouch(function() hear('touch') end)");
  PressAt(middle);
  for (float x : {70, 150}) MoveMouse(middle + Vector2(x, 0));
  // Entry 5 moves from 400 to 550, past the edge at 500, and wraps by the full width of 5 * 200 to
  // -450.
  EXPECT_THAT(Child(carousel, "5").LocalPosition(), IsNear(Vector3(-450, -54.375f, 0)));
  ReleaseMouse();
  RunFrames();
  EXPECT_EQ(Child(carousel, "3").LocalPosition().x, 150 + 49 + 48);
  // 150 and then 49 + 48 + ... + 1 leave the first entry at -25.
  RunFrames(60);
  EXPECT_EQ(Heard(), "touch; touch; page 0; end");
  // Coasting stops with the first entry nearest the middle, so all entries move on by 25 to centre
  // it.
  EXPECT_THAT(Coordinates(carousel, 0), ElementsAre(0, 200, 400, -400, -200));
}

TEST_F(WidgetsTest, ACarouselWithoutPeriodOrRampStaysFinite) {
  SceneObject& carousel = ShowCarousel();
  // A spacing of 0 makes the wrapping width zero, and wrapping or lowering by it must not yield an
  // infinite or undefined position.
  Lua(R"(carousel = ui:GetComponent("PlayModeScrollController")
         for i = 1, 5 do carousel.GameEntrys:Add(ui.transform:GetChild(i).gameObject) end
         carousel:InitView(0))");
  carousel.RequireComponent<PlayModeScrollController>().MoveEntrys(1000);
  EXPECT_EQ(Child(carousel, "2").LocalPosition(), Vector3(300, -15, 0));
}

TEST_F(WidgetsTest, AReelSpinsUntilArmedAndLandsOnItsTarget) {
  SceneObject& reel = ShowReel(Numbered(0, 6, 100));
  EXPECT_THAT(Coordinates(reel, 1), ElementsAre(0, 100, 200, 300, 400, 500));
  // The second run replaces the target of the first. Its delay of 0 means that the reel keeps
  // turning until RunCheck is called.
  Lua("reel:Run(5, landed, 0.1) reel:Run(1, landed, 0)");
  RunFrames(150);
  // Six entries 100 apart wrap over 600 units, so the first stands at 450 while the second is
  // already at -50.
  EXPECT_THAT(Coordinates(reel, 1), ElementsAre(450, -50, 50, 150, 250, 350));

  Lua("reel:RunCheck()");
  RunFrames(399);
  EXPECT_EQ(Heard(), "");
  RunFrames(9);
  EXPECT_EQ(Heard(), "landed");
  EXPECT_EQ(Child(reel, "1").LocalPosition().y, 0);

  // The landing callback starts another run, so the reel must have finished its own state before
  // calling it. Just the second landing is heard.
  Lua("reel:ResetPosition() reel.speed = 25 reel:Run(2, function() reel:Run(3, landed, 0.1) end, 0.1)");
  RunFrames(60);
  EXPECT_EQ(Heard(), "landed");
  EXPECT_EQ(Child(reel, "3").LocalPosition().y, 0);
}

TEST_F(WidgetsTest, AFaultyReelStandsStill) {
  // A single entry, a target below the first name and a target past the last one. Each must be
  // reported without moving the reel.
  for (auto [first, count, target] : {std::array{0, 1, 0}, {1, 3, 0}, {0, 3, 3}}) {
    SceneObject& reel = ShowReel(Numbered(first, count, 100));
    const std::vector<float> before = Coordinates(reel, 1);
    Lua(fmt::format("reel:Run({}, landed, 0.1)", target));
    RunFrames(10);
    EXPECT_THAT(TakeErrors(), HasSubstr("the reel"));
    EXPECT_EQ(Coordinates(reel, 1), before);
  }
}

TEST_F(WidgetsTest, AProgressBarSizesItselfWhenItsFillChanges) {
  const Transform& bar =
      Show(R"({"components": [{"type": "UIProgressBar", "with": 400, "height": 40}]})").GetTransform();
  EXPECT_EQ(Lua("bar = ui:GetComponent('UIProgressBar') bar.fillAmount = 1.5 return bar.fillAmount"), "1");
  // The value is limited to 1, which is no change in fill, so the size stays as it was.
  EXPECT_EQ(bar.SizeDelta(), Vector2(100, 100));
  Lua("bar.fillAmount = 0.75 bar.progressType = UIProgressBar.ProgressType.Vertical bar.fillAmount = 0.25");
  // The width is 0.75 * 400 from the horizontal step. The vertical step then sets the height to
  // 0.25 * 40 and leaves the width alone.
  EXPECT_EQ(bar.SizeDelta(), Vector2(300, 10));
}

TEST_F(WidgetsTest, AStarAwardHidesAfterOnePass) {
  SceneObject& star = Show(R"({"components": [{"type": "staraward", "animator": "."},
      {"type": "Animator", "states": [{"name": "Star", "clip": "star.anim.json"}]}]})");
  // The clip lasts 0.5 seconds, or 25 frames. The star is still active shortly before that and
  // hidden shortly after, although the clip loops.
  RunFrames(23);
  EXPECT_TRUE(star.ActiveSelf());
  RunFrames(4);
  EXPECT_FALSE(star.ActiveSelf());
}

}  // namespace
}  // namespace fenmo
