/*
 * Plays the tweens that Lua scripts start through Util and UIUtility, and checks where they stand
 * at half their time and at their end. The table tests build a new object with Fresh for each row,
 * start one tween, run frames and read a Lua expression back through Number. Tweens of the first
 * table stop at a time scale of zero, those of the second run on. The other tests end tweens early
 * and count up to large scores.
 */
#include "support/ui_fixture.h"

namespace fenmo {
namespace {

// Frames are 0.02 s, so a tween of 0.2 s is halfway after five: 0.75 of the way by the default ease.
class TweenApiTest : public UiTest {
 protected:
  void Fresh() {
    Show(
        R"({"name": "it", "components": [{"type": "Image", "imageType": "Filled"}, {"type": "Text"}, {"type": "RawImage"},
               {"type": "CanvasGroup"}, {"type": "SpriteRenderer"}, {"type": "SkeletonGraphic"}, {"type": "SkinnedMeshRenderer"}],
             "children": [{"name": "on", "components": [{"type": "Image"}, {"type": "SpriteRenderer"}]},
                          {"name": "off", "active": false, "components": [{"type": "Image"}]},
                          {"name": "label", "components": [{"type": "Text"}]}]})");
    // The table rows use these globals. A z left out of `xy` stays nil, and `done` hears "nil"
    // when it is passed no object.
    Lua(R"(t = ui.transform
           function get(class, child) return t:Find(child or "."):GetComponent(class) end
           function xy(x, y, z) return {x = x, y = y, z = z} end
           function done(object) hear("done", object and object.name) end)");
  }

  float Number(const std::string& expression) { return std::stof(Lua("return " + expression)); }
};

TEST_F(TweenApiTest, EffectsRunOnScaledTime) {
  // From 1 to 0, a halfway value of 0.25 means the default ease and 0.5 an even pace. At 7.5,
  // RollText drops the fraction and shows 7, while DoMoveAnchorPos with true rounds to 8.
  // FadeImage leaves the inactive child at 1, hence 0.25 + 1. The SkinnedMeshRenderer row uses the
  // `m` that the row before it set, so these two must keep their order.
  const std::tuple<const char*, const char*, float, float> cases[] = {
      {"Util.SetFillAmount(get 'Image', 0.2, 0)", "get'Image'.fillAmount", 0.5, 0},
      {"Util.SetFade(get 'Image', 0.2, 0)", "get'Image'.color.a", 0.25, 0},
      {"Util.SetSpriteRenderFade(get 'SpriteRenderer', 0.2, 0)", "get'SpriteRenderer'.color.a", 0.25, 0},
      {"Util.SetSkelvaFade(get 'SkeletonGraphic', 0, 0.2)", "get'SkeletonGraphic'.color.a", 0.5, 0},
      {"Util.CanvasGroupSetFade(t, 0, 0.2)", "get'CanvasGroup'.alpha", 0.25, 0},
      {"Util.Fade(ui, 0.2, true)", "get('SpriteRenderer', 'on').color.a", 0.25, 0},
      {"Util.FadeImage(ui, 0.2, true)", "get('Image', 'on').color.a + get('Image', 'off').color.a", 1.25, 1},
      {"Util.SetColor(get 'Image', 0.2)", "get'Image'.color.g", 0.75, 1},
      {"Util.SetRawColor(get 'RawImage', 0.2)", "get'RawImage'.color.g", 0.75, 1},
      {"Util.SetSpriteRenderColor(get 'SpriteRenderer', 0.2)", "get'SpriteRenderer'.color.g", 0.75, 1},
      {"m = get'SpriteRenderer'.material Util.SetMaterialColor(m, 0.2)", "m.color.g", 0.75, 1},
      {"r = get 'SkinnedMeshRenderer' r.sharedMaterial = m Util.SetSkinnedMeshRendererColor(r, 0.2)",
       "m.color.g", 0.75, 1},
      {"Util.ChangeFxScale(ui, 2, 0.2)", "t.localScale.x + t:Find('off').localScale.z", 3.5, 4},
      {"Util.QuilloFloatTo(function(v) n = v end, 10, 20, 0.2)", "n", 17.5, 20},
      {"Util.SlotTo(0, 8, 0.2, function(v) n = v end)", "n", 6, 8},
      {"Util.RollText(0, 10, 0.2, get 'Text', false)", "get'Text'.text", 7, 10},
      {"UIUtility.DoMoveAnchorPos(t, xy(10, 0, 5), 0.2, true)", "t.anchoredPosition.x", 8, 10}};
  for (auto [start, value, halfway, end] : cases) {
    SCOPED_TRACE(start);
    Fresh();
    // Twenty frames are twice the tween's length: one that ignored the time scale would be over
    // before the five frames that count.
    Lua(std::string(start) + " Engine.Time.scale = 0");
    RunFrames(20);
    Lua("Engine.Time.scale = 1");
    RunFrames(5);
    EXPECT_NEAR(Number(value), halfway, 1e-3);
    RunFrames(5);
    EXPECT_EQ(Number(value), end);
  }
}

TEST_F(TweenApiTest, UiTweensRunWhileTimeStandsStillAndCompleteOnce) {
  // On the way to 8, ease 1 is at 4 halfway, ease 0 at 6 and ease 8 at 1. A closing true on
  // MoveXYZ or Size runs from the given value back to the present one: with ease 5, a quarter of
  // the way from 8 to 0 is 6. ChineseText then shows three of four characters, at three UTF-8
  // bytes each.
  const std::tuple<const char*, const char*, float, float, const char*> cases[] = {
      {"MoveXYZ(ui, xy(0, 0, 8), 1, 0.2, done, false)", "t.position.z", 4, 8, "done it"},
      {"MoveXYZ(ui, xy(0, 0, 8), 5, 0.2, done, true)", "t.position.z", 6, 0, "done it"},
      {"Move(ui, xy(8, 0), 0, 0.2, done, false)", "t.anchoredPosition.x", 6, 8, "done it"},
      {"Move2(ui, xy(8, 0), 8, 0.2, done, false)", "t.anchoredPosition.x", 1, 8, "done nil"},
      {"Size(ui, xy(0, 0), 1, 0.2, done, true)", "t.sizeDelta.x", 50, 100, "done it"},
      {"ScaleXYZ(ui, xy(1, 1, 3), 1, 0.2, done)", "t.localScale.z", 2, 3, "done it"},
      {"Scale(ui, xy(2, 2), 1, 0.2, done)", "t.localScale.z", 0.5, 0, "done it"},
      {"Scale2(t, xy(3, 1, 1), 1, 0.2, done)", "t.localScale.x", 2, 3, "done nil"},
      {"Fade(ui, 0, 0.2, done)", "get'Image'.color.a + get'Text'.color.a", 1.25, 1, "done it"},
      {"Fade(t:Find('label').gameObject, 0, 0.2, done)", "get('Text', 'label').color.a", 0.25, 0,
       "done label"},
      {"Text(ui, 'abcd', 0.2, done, false)", "#get'Text'.text:match('^%a*%d*$')", 4, 4, "done it"},
      {"ChineseText(ui, '捕鱼达人', 0.2, done, false)", "#get'Text'.text", 9, 12, "done it"},
      {"Number(0, 8, 0.2, function(v) n = v end)", "n", 6, 8, ""},
      {"Empty(0, 0.2, done)", "#heard", 0, 1, "done nil"}};
  Lua("Engine.Time.scale = 0");
  for (auto [start, value, halfway, end, completion] : cases) {
    SCOPED_TRACE(start);
    Fresh();
    Lua(std::string("UIUtility.") + start);
    RunFrames(5);
    EXPECT_NEAR(Number(value), halfway, 1e-3);
    // Ten frames more than the tween needs, so that a second completion would be heard too.
    RunFrames(15);
    EXPECT_EQ(Number(value), end);
    EXPECT_EQ(Heard(), completion);
  }
}

TEST_F(TweenApiTest, AnEndedTweenCallsNothing) {
  // Destroying `ui` must come last, because the Move after the loop needs a destroyed object.
  for (const char* end :
       {"UIUtility.Kill(tween) UIUtility.Kill(tween)", "UIUtility.New():KillAll()", "Engine.Destroy(ui)"}) {
    Fresh();
    Lua("tween = UIUtility.Move(ui, xy(8, 0), 1, 0.2, done, false) UIUtility.New():Pause(ui)");
    RunFrames(2);
    Lua(end);
    RunFrames(20);
    EXPECT_EQ(Lua("return #heard, tween.isActive"), "0, false") << end;
  }
  EXPECT_THAT(LuaError("UIUtility.Move(ui, xy(8, 0), 1, 0.2, done, false)"), HasSubstr("destroyed"));
  EXPECT_THAT(LuaError("Util.CanvasGroupSetFade(Engine.SceneObject.New('bare').transform, 0, 1)"),
              HasSubstr("has no CanvasGroup"));
}

TEST_F(TweenApiTest, CountersEndOnTheExactScore) {
  Fresh();
  // 16777217 is 2^24 + 1, the first whole number that a float cannot hold, and 2147483647 is the
  // largest 32-bit int. The true pads to nine digits, which the ten of the latter already exceed.
  for (auto [score, shown] :
       {std::pair("1234567", "001234567"), {"16777217", "016777217"}, {"2147483647", "2147483647"}}) {
    Lua(fmt::format("Util.RollText(0, {}, 0.1, get 'Text', true)", score));
    RunFrames(5);
    EXPECT_EQ(Lua("return get'Text'.text"), shown);
  }
  EXPECT_EQ(Lua("Util.Timer(126, get 'Text') return get'Text'.text"), "02:05");
}

}  // namespace
}  // namespace fenmo
