/*
 * Lays out text in a fixed-width font, so that expected widths, baselines and caret positions
 * follow from three font metrics and the font size. The fixture holds one set of settings and one
 * generator, which a test adjusts before it generates and then queries for lines, quads or carets.
 * Y grows upward, so the first line lies at the top of the rectangle. The font tests at the end
 * start the engine themselves, after putting their files in place.
 */
#include "engine/text/text_generator.h"

#include "base/utf8.h"
#include "engine/assets/bundle.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

// From the tables of DejaVu Sans Mono, in ems: 1233, 1901 and 483 of 2048 units.
constexpr float advance = 1233 / 2048.f;
constexpr float ascent = 1901 / 2048.f;
constexpr float lineHeight = (1901 + 483) / 2048.f;

class TextGeneratorTest : public EngineTest {
 protected:
  // Gives back the text of each laid-out line. Line bounds count characters, not bytes, so the
  // text is decoded before it is cut. The rectangle is 1000 high to keep lines from being
  // truncated, and it stays in the settings afterwards.
  std::vector<std::string> LinesOf(std::string_view text, float width) {
    settings.rect = {0, 0, width, 1000};
    generator.Generate(text, settings);
    std::vector<std::string> lines;
    for (const auto& line : generator.Lines()) {
      lines.push_back(EncodeUtf8(DecodeUtf8(text).substr(line.begin, line.end - line.begin)));
    }
    return lines;
  }

  TextSettings settings{.font = Font::OfFamily("DejaVu Sans Mono"), .fontSize = 20, .rect = {0, 0, 400, 200}};
  TextGenerator generator;
};

TEST_F(TextGeneratorTest, EveryCharacterOfTheFiveLanguagesHasAGlyph) {
  for (const char* text :
       {"捕鱼达人，确定！", "Fish & chips", "Bắn cá đổi thưởng", "เกมยิงปลา น้ำ ที่สุด", "Tembak ikan"}) {
    for (bool bold : {false, true}) {
      ShapedText shaped = ShapeText(PlainText(text), *Font::Default(), bold);
      // Shaping may yield more glyphs than characters. Glyph 0 is a font's mark for a missing
      // character, so it must not appear.
      EXPECT_GE(shaped.glyphs.size(), shaped.characters.size()) << text;
      for (const auto& glyph : shaped.glyphs) EXPECT_NE(glyph.id, 0u) << text << " at " << glyph.character;
    }
  }
}

TEST_F(TextGeneratorTest, WrapsByTheRulesOfEachLanguage) {
  float column = 20 * advance;
  // The trailing space may hang over the edge: "one two " has eight characters in a width of
  // seven.
  EXPECT_THAT(LinesOf("one two three", 7 * column), ElementsAre("one two ", "three"));
  EXPECT_THAT(LinesOf("abcdefgh", 3 * column), ElementsAre("abc", "def", "gh"));
  // A line keeps its line break, and a break at the very end opens one more, empty line.
  EXPECT_THAT(LinesOf("a\n\nb\n", 400), ElementsAre("a\n", "\n", "b\n", ""));
  // Even a negative width leaves one character on each line, or wrapping could never finish.
  EXPECT_THAT(LinesOf("ab", -5), ElementsAre("a", "b"));
  // A comma never begins a line.
  EXPECT_THAT(LinesOf("捕鱼达人，确定", 81), ElementsAre("捕鱼达", "人，确定"));
  // "Thai language" is two words, with no space between them.
  EXPECT_THAT(
      LinesOf(
          "ภาษาไทย",
          generator.Measure("ภาษาไทย", {.fontSize = 20, .horizontalOverflow = HorizontalOverflow::Overflow})
                  .x *
              0.9f),
      ElementsAre("ภาษา", "ไทย"));
}

TEST_F(TextGeneratorTest, AlignsInNineWays) {
  // The room left over beside and below one line of four characters.
  Vector2 slack = Vector2(400, 200) - Vector2(4 * 20 * advance, 20 * lineHeight);
  for (int anchor = 0; anchor < 9; ++anchor) {
    settings.alignment = static_cast<TextAnchor>(anchor);
    generator.Generate("fish", settings);
    // Anchors count from the upper left, row by row, while Y grows upward. Anchor 5 is column 2 of
    // row 1, which gives (2, 1): all of the horizontal slack and half of the vertical.
    Vector2 fraction(anchor % 3, 2 - anchor / 3);
    EXPECT_THAT(generator.CaretAt(0).Min(), IsNear(slack * fraction / 2.f)) << anchor;
  }
}

TEST_F(TextGeneratorTest, MarkupStylesQuadsAndTakesNone) {
  settings.color = {0, 0, 1, 0.5f};
  std::string text = "a <color=#FF0000><size=40>a</size>\n<b>a</b></color><u></b>";
  generator.Generate(text, settings);
  std::vector<CharacterQuad> quads = generator.Quads();
  // Known tags get no quad, but the unknown <u> and the unmatched </b> remain as plain text. The
  // space and the line break keep their quads, so that indices still match characters.
  ASSERT_EQ(quads.size(), std::string("a a\na<u></b>").size());
  // This count includes the markup, unlike the number of quads.
  EXPECT_EQ(generator.VisibleCharacterCount(), std::ssize(text));
  EXPECT_EQ(quads[1].area.width, 0);
  EXPECT_EQ(quads[2].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(quads[5].color, settings.color);
  EXPECT_GT(quads[2].area.height, 1.6f * quads[0].area.height);
  EXPECT_NE(quads[4].uv, quads[0].uv);
  // The largest size on the line sets its baseline, here 40 and not 20.
  EXPECT_NEAR(generator.Lines()[0].baseline, 200 - 40 * ascent, 1e-3);
}

TEST_F(TextGeneratorTest, TruncatesOrShrinksWhatDoesNotFit) {
  // Room for one line of four characters at size 32, with half a size to spare against rounding.
  settings.rect = {0, 0, 4 * 32.5f * advance, 32.5f * lineHeight};
  settings.fontSize = 32;
  generator.Generate("one two", settings);
  // "two" wraps to a second line, which does not fit the height, so only "one " remains.
  EXPECT_EQ(generator.VisibleCharacterCount(), 4);
  EXPECT_EQ(generator.Quads().size(), 4u);

  settings.bestFit = true;
  // Six characters share the width of 4 * 32.5 = 130 sizes, and 130 / 6 rounds down to 21. The
  // long sentence does not fit even at 15, but the size stops at the minimum.
  for (auto [text, size] :
       {std::pair("fish", 32), {"a", 32}, {"fishes", 21}, {"no size will ever make all of this fit", 15}}) {
    settings.minSize = 15;
    generator.Generate(text, settings);
    EXPECT_EQ(generator.FontSizeUsed(), size) << text;
  }
}

TEST_F(TextGeneratorTest, CaretsAndPointsAgree) {
  generator.Generate("ab\ncde", settings);
  EXPECT_THAT(generator.CaretAt(5).Min(), IsNear(Vector2(40 * advance, 200 - 40 * lineHeight)));
  for (int index = 0; index <= 6; ++index)
    EXPECT_EQ(generator.CaretIndexAt(generator.CaretAt(index).Center()), index);
  // Points outside the text snap to the nearest line: far to the right of the first line is index
  // 2, before the line break.
  EXPECT_EQ(generator.CaretIndexAt({999, 999}), 2);
  EXPECT_EQ(generator.CaretIndexAt({999, -999}), 6);
}

using FontTest = SandboxTest;

TEST_F(FontTest, LoadsFilesAndStandsInForWhatIsMissing) {
  PutAppFile("Builtin/mono.ttf", ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
  PutAppFile("Builtin/torn.ttf", "no font");
  StartEngine();
  auto widthIn = [](Handle<Font> font) {
    return TextGenerator()
        .Measure("ii", {.font = std::move(font), .fontSize = 100, .rect = {0, 0, 999, 999}})
        .x;
  };
  EXPECT_NEAR(widthIn(FindAsset<Font>("mono")), 200 * advance, 1e-3);
  // A file that cannot be read as a font still yields a usable one, with the widths of the default
  // font, and the error names the file.
  EXPECT_EQ(widthIn(FindAsset<Font>("torn")), widthIn(Font::Default()));
  EXPECT_THAT(TakeErrors(), HasSubstr("torn.ttf"));
  EXPECT_GT(widthIn(Font::OfFamily("No Such Family")), 0);
  EXPECT_THAT(TakeErrors(), HasSubstr("No Such Family"));
}

}  // namespace
}  // namespace fenmo
