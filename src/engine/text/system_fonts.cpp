/*
 * Picks installed fonts through fontconfig and opens them as typefaces. `Match` and `Covering`
 * both walk a sorted set of candidates and return the first that `Open` can open; `Covering` first
 * skips fonts that lack the character. They share one configuration, loaded on first use, and one
 * cache of opened faces.
 */
#include "engine/text/system_fonts.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <span>

#include "base/error.h"

namespace fenmo::SystemFonts {
namespace {

using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;
using FontSet = std::unique_ptr<FcFontSet, void (*)(FcFontSet*)>;

FcConfig* Configuration() {
  static const std::unique_ptr<FcConfig, void (*)(FcConfig*)> loaded(FcInitLoadConfigAndFonts(),
                                                                     FcConfigDestroy);
  return loaded.get();
}

Pattern FamilyPattern(const std::string& family) {
  Pattern pattern(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  return pattern;
}

// Best first, without the fonts that add no character to those before them.
FontSet Candidates(const std::string& family, bool bold) {
  Pattern pattern = FamilyPattern(family);
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
  // Substitution adds the configured aliases and fallbacks, so an unknown `family` still gets
  // candidates; the defaults then fill in what the pattern leaves unset.
  FcConfigSubstitute(Configuration(), pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result;
  return {FcFontSort(Configuration(), pattern.get(), FcTrue, nullptr, &result), FcFontSetDestroy};
}

// A null set counts as empty, so the callers need no check of their own.
std::span<FcPattern*> Members(const FontSet& set) {
  return set ? std::span(set->fonts, set->nfont) : std::span<FcPattern*>();
}

// Null for a font that cannot be used.
std::shared_ptr<const Typeface> Open(FcPattern* font) {
  static std::map<std::pair<std::string, int>, std::shared_ptr<const Typeface>> opened;
  FcChar8* path = nullptr;
  int index = 0;
  if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) return nullptr;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  // A font that fails to open keeps its null entry, so later calls skip it without reading the
  // file again. The index is in the key because one file may hold several faces.
  auto [entry, isNew] = opened.try_emplace({reinterpret_cast<const char*>(path), index});
  try {
    if (isNew) entry->second = std::make_shared<Typeface>(entry->first.first, index);
  } catch (const Error&) {
    // The machine's fonts are not the application's fault, and the next candidate will do.
  }
  return entry->second;
}

}  // namespace

std::shared_ptr<const Typeface> Match(const std::string& family, bool bold) {
  FontSet candidates = Candidates(family, bold);
  for (FcPattern* font : Members(candidates)) {
    if (auto face = Open(font)) return face;
  }
  throw Error("no font is installed: install the fonts that packages.txt lists");
}

std::shared_ptr<const Typeface> Covering(char32_t character, bool bold) {
  // Sorted once for each weight and then kept; `bold` serves as the index, 0 or 1.
  static const FontSet preferred[] = {Candidates("sans-serif", false), Candidates("sans-serif", true)};
  for (FcPattern* font : Members(preferred[bold])) {
    FcCharSet* characters = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch) continue;
    if (!FcCharSetHasChar(characters, character)) continue;
    if (auto face = Open(font)) return face;
  }
  return nullptr;
}

bool HasFamily(const std::string& family) {
  // The pattern goes in without substitution, so a fallback does not count as the family.
  return !Members({FcFontList(Configuration(), FamilyPattern(family).get(), nullptr), FcFontSetDestroy})
              .empty();
}

}  // namespace fenmo::SystemFonts
