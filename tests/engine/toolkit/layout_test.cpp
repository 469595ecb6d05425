/*
 * Builds small UI trees from JSON, lets frames pass and compares the computed rectangles with
 * numbers worked out by hand; y counts downwards as negative. LayoutRebuildCount() is read before
 * a change and again afterwards, because a layout must also settle without extra work.
 */
#include "engine/toolkit/layout.h"

#include "engine/toolkit/text.h"
#include "support/ui_fixture.h"

namespace fenmo {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AFittedRowFollowsItsChildrenAndRestsOtherwise) {
  SceneObject& row = Show(R"({"components": [{"type": "ContentSizeFitter", "fitWidth": true},
      {"type": "HorizontalLayoutGroup", "spacing": 10, "padding": {"left": 5, "right": 15},
       "childAlignment": "LowerLeft"}],
      "children": [{"name": "a", "rect": {"size": [40, 20]}}, {"name": "b", "rect": {"size": [60, 50]}}]})");
  const Transform& rect = row.GetTransform();
  // Padding, widths and spacing add up: 5 + 40 + 10 + 60 + 15 = 130.
  EXPECT_EQ(rect.LocalRect().width, 130);
  // Positions are those of the centres: 5 + 20 = 25 here, 5 + 40 + 10 + 30 = 85 for b. Both lower
  // edges lie at -100.
  EXPECT_EQ(Child(row, "a").AnchoredPosition(), Vector2(25, -90));
  EXPECT_EQ(Child(row, "b").AnchoredPosition(), Vector2(85, -75));

  const int64_t rebuilds = LayoutRebuildCount();
  row.GetTransform().SetAnchoredPosition({7, 7});
  RunFrames(3);
  EXPECT_EQ(LayoutRebuildCount(), rebuilds);

  Child(row, "a").Owner().SetActive(false);
  RunFrames();
  // An inactive child takes its spacing with it: 5 + 60 + 15 = 80.
  EXPECT_EQ(rect.LocalRect().width, 80);
  Child(row, "b").SetSize({100, 50});
  Lua("Engine.RebuildLayout(ui.transform)");
  EXPECT_EQ(rect.LocalRect().width, 120);
  // One rebuild came with the frame after the deactivation, the other from the explicit call,
  // which needs no frame.
  EXPECT_EQ(LayoutRebuildCount(), rebuilds + 2);
}

TEST_F(LayoutTest, AWrappingTextGrowsItsColumnsInOneRebuild) {
  SceneObject& outer = Show(R"({"rect": {"size": [150, 0]}, "components": [
      {"type": "VerticalLayoutGroup", "controlChildWidth": true, "controlChildHeight": true},
      {"type": "ContentSizeFitter", "fitHeight": true}],
      "children": [{"name": "inner", "components": [{"type": "VerticalLayoutGroup", "controlChildWidth": true,
                       "controlChildHeight": true, "padding": {"top": 4, "left": 10}}],
                    "children": [{"name": "text", "components": [{"type": "Text", "text": "One"}]}]},
                   {"name": "foot", "rect": {"size": [1, 30]}, "components": [{"type": "Image"}]}]})");
  Transform& text = Child(outer, "inner/text");
  const float oneLine = text.LocalRect().height;
  const int64_t rebuilds = LayoutRebuildCount();
  text.Owner().RequireComponent<Text>().SetText("Far more words than one narrow line can ever hold");
  RunFrames(2);

  // inner receives the full 150, and its left padding leaves 140.
  EXPECT_EQ(text.LocalRect().width, 140);
  EXPECT_GT(text.LocalRect().height, oneLine * 1.9f);
  // 34 is inner's top padding of 4 plus the foot's 30. The foot's centre lies 4 + 15 = 19 below
  // the text's own height.
  EXPECT_FLOAT_EQ(outer.GetTransform().LocalRect().height, text.LocalRect().height + 34);
  EXPECT_FLOAT_EQ(Child(outer, "foot").AnchoredPosition().y, -(text.LocalRect().height + 19));
  EXPECT_EQ(LayoutRebuildCount(), rebuilds + 1);
}

}  // namespace
}  // namespace fenmo
