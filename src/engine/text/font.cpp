/*
 * Makes fonts as pairs of faces, regular and bold, and picks the face that draws a character. A
 * font from a file uses its one face for both. Families are matched among the installed fonts and
 * kept in a table by name, which also serves the default and the placeholder's faces.
 */
#include "engine/text/font.h"

#include "engine/core/log.h"
#include "engine/text/system_fonts.h"

namespace fenmo {
namespace {

constexpr const char* defaultFamily = "sans-serif";

bool IsGeneric(std::string_view family) {
  return family == defaultFamily || family == "serif" || family == "monospace";
}

}  // namespace

std::shared_ptr<Font> Font::Load(AssetFile& file) {
  auto face = std::make_shared<Typeface>(file.Content());
  return std::make_shared<Font>(face, face);
}

std::shared_ptr<Font> Font::OfFamily(const std::string& family) {
  static StringMap<std::shared_ptr<Font>> fonts;
  // A reference into the table, so the assignment below both fills a new entry and replaces a font
  // that is no longer live.
  std::shared_ptr<Font>& font = fonts[family];
  if (font && font->IsLive()) return font;

  if (!IsGeneric(family) && !SystemFonts::HasFamily(family)) {
    LogError("the font family \"{}\" is not installed: ship the font as an asset", family);
  }
  font = std::make_shared<Font>(SystemFonts::Match(family, false), SystemFonts::Match(family, true));
  font->SetName(family);
  return font;
}

std::shared_ptr<Font> Font::Default() { return OfFamily(defaultFamily); }

std::shared_ptr<Font> Font::MakePlaceholder() {
  return std::make_shared<Font>(Default()->OwnFace(false), Default()->OwnFace(true));
}

Font::Face Font::FaceFor(char32_t character, bool bold) const {
  if (faces_[bold]->Has(character)) return faces_[bold];
  Face borrowed = SystemFonts::Covering(character, bold);
  return borrowed ? borrowed : faces_[bold];
}

}  // namespace fenmo
