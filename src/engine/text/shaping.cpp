/*
 * Turns styled characters into glyphs with offsets and advances in ems, and marks where clusters
 * and words begin. ShapeText first makes one entry for each character, which the later steps fill
 * in by index. SplitIntoRuns groups neighbours that can be shaped together, ShapeRun adds their
 * glyphs and advances, and FindWords asks ICU where a line may begin.
 */
#include "engine/text/shaping.h"

#include <hb.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "base/error.h"
#include "engine/text/typeface.h"

namespace fenmo {
namespace {

constexpr float tabWidth = 1.25f;

// Characters that one face shapes together.
struct Run {
  size_t begin = 0, end = 0;
  Font::Face face;
  bool bold = false;
  hb_script_t script = HB_SCRIPT_COMMON;
};

bool IsMark(char32_t character) { return U_GET_GC_MASK(character) & U_GC_M_MASK; }
bool IsControl(char32_t character) { return U_GET_GC_MASK(character) & U_GC_CC_MASK; }

hb_script_t ScriptOf(char32_t character) {
  hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
  // Inherited is the script of marks that go with any letter; as common, they do not split a run.
  return script == HB_SCRIPT_INHERITED ? HB_SCRIPT_COMMON : script;
}

// Control characters belong to no run.
std::vector<Run> SplitIntoRuns(const StyledText& text, const Font& font, bool allBold) {
  std::vector<Run> runs;
  for (size_t i = 0; i < text.characters.size(); ++i) {
    char32_t character = text.characters[i];
    if (IsControl(character)) continue;
    // A skipped control character leaves a gap between end and i, so a tab or newline always ends
    // the run.
    Run* last = !runs.empty() && runs.back().end == i ? &runs.back() : nullptr;
    bool bold = allBold || text.styles[i].bold;
    hb_script_t script = ScriptOf(character);
    // A mark can only be placed by the face that draws its letter.
    bool staysWithLetter = last && IsMark(character) && last->face->Has(character);
    Font::Face face = staysWithLetter ? last->face : font.FaceFor(character, bold);

    auto sameScript = [&] {
      return script == last->script || script == HB_SCRIPT_COMMON || last->script == HB_SCRIPT_COMMON;
    };
    if (last && last->face == face && last->bold == bold && sameScript()) {
      ++last->end;
      // A run that began with common characters takes the first real script it meets: "1a" starts
      // as common and becomes Latin.
      if (script != HB_SCRIPT_COMMON) last->script = script;
    } else {
      runs.push_back({i, i + 1, std::move(face), bold, script});
    }
  }
  return runs;
}

void ShapeRun(const Run& run, ShapedText& text) {
  std::vector<ShapedGlyph> glyphs = run.face->Shape(text.styled.characters, run.begin, run.end);
  // Only a face that is not bold itself is thickened, such as a regular one borrowed for a bold
  // character.
  bool thickened = run.bold && !run.face->IsBold();
  for (size_t first = 0, next = 0; first < glyphs.size(); first = next) {
    size_t begin = glyphs[first].character;
    while (next < glyphs.size() && glyphs[next].character == begin) ++next;
    // A cluster reaches to the character of the next glyph, or to the run's end. If a ligature
    // stands at 4 and the next glyph at 6, it covers 4 and 5, and 5 no longer starts a cluster.
    size_t end = next < glyphs.size() ? glyphs[next].character : run.end;
    for (size_t i = begin + 1; i < end; ++i) text.characters[i].startsCluster = false;

    // A cluster's glyphs are dealt out to its characters, and the last character takes those left over.
    for (size_t i = first; i < next; ++i) {
      // Three glyphs for characters 4 and 5 go to 4, 5 and 5; a single glyph goes to 4 and leaves
      // 5 with no advance.
      size_t owner = std::min(begin + (i - first), end - 1);
      float& advance = text.characters[owner].advance;
      text.glyphs.push_back(
          {run.face, glyphs[i].id, thickened, owner, glyphs[i].offset + Vector2(advance, 0)});
      // Added after the glyph is placed, so that a character's second glyph begins where its first
      // ended. Glyphs without an advance, such as marks, get no thickening, which would push the
      // text after them along.
      advance += glyphs[i].advance + (thickened && glyphs[i].advance > 0 ? Typeface::thickening : 0);
    }
  }
}

// By the Unicode line breaking rules, and a dictionary for Thai, which leaves no spaces between words.
void FindWords(ShapedText& text) {
  // Opened once and given new text on each call, so two threads must not be in here together.
  static const icu::LocalUBreakIteratorPointer breaker = [] {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* opened = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
    if (U_FAILURE(status)) throw Error("the line breaking rules are missing: {}", u_errorName(status));
    return icu::LocalUBreakIteratorPointer(opened);
  }();

  std::u16string units;
  std::vector<size_t> owners;
  // ICU reads UTF-16, where a character above 0xFFFF takes two units. owners leads from each unit
  // back to its character: with such a character between two letters it holds 0, 1, 1, 2.
  for (size_t i = 0; char32_t character : text.styled.characters) {
    if (U16_LENGTH(character) == 2) units += U16_LEAD(character);
    units += U16_LENGTH(character) == 2 ? U16_TRAIL(character) : static_cast<char16_t>(character);
    owners.resize(units.size(), i++);
  }

  UErrorCode status = U_ZERO_ERROR;
  ubrk_setText(breaker.getAlias(), units.data(), units.size(), &status);
  // The start of the text counts as a word's start, and the last boundary, at its end, stops the
  // loop. An empty text marks nothing.
  for (size_t at = 0; at < units.size(); at = ubrk_next(breaker.getAlias())) {
    text.characters[owners[at]].startsWord = true;
  }
}

}  // namespace

ShapedText ShapeText(StyledText styled, const Font& font, bool bold) {
  ShapedText text{std::move(styled)};
  text.ascent = font.OwnFace(false)->Ascent();
  text.descent = font.OwnFace(false)->Descent();
  // Control characters are never shaped, so a tab gets its advance here and a newline keeps 0.
  for (char32_t character : text.styled.characters) {
    text.characters.push_back(
        {.advance = character == '\t' ? tabWidth : 0, .startsCluster = !IsMark(character)});
  }
  for (const Run& run : SplitIntoRuns(text.styled, font, bold)) ShapeRun(run, text);
  FindWords(text);
  return text;
}

}  // namespace fenmo
