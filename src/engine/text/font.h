#pragma once

#include <array>

#include "engine/assets/asset.h"

namespace fenmo {

class Typeface;

// A font file of the application (".ttf", ".otf", ".ttc") or a family installed on the machine. The
// characters that it lacks are borrowed from the installed fonts.
class Font final : public Asset {
 public:
  static std::shared_ptr<Font> Load(AssetFile& file);
  // One font for each name. A family that is not installed is logged, and its nearest match stands in.
  static std::shared_ptr<Font> OfFamily(const std::string& family);
  // The machine's sans-serif font.
  static std::shared_ptr<Font> Default();

  // Stands in for a font that is missing, damaged or unloaded.
  static std::shared_ptr<Font> MakePlaceholder();

  using Face = std::shared_ptr<const Typeface>;
  Font(Face regular, Face bold) : faces_{std::move(regular), std::move(bold)} {}

  const Face& OwnFace(bool bold) const { return faces_[bold]; }
  // Its own face too when no font has the character, which then shows as that face's box.
  Face FaceFor(char32_t character, bool bold) const;

 private:
  std::array<Face, 2> faces_;
};

}  // namespace fenmo
