/*
 * Registers Font for its file extensions, with its loader and placeholder maker.
 */
#include "engine/text/install.h"

#include "engine/text/font.h"

namespace fenmo {

void InstallText() {
  RegisterAssetType({&typeid(Font), {".ttf", ".otf", ".ttc"}, Font::Load, Font::MakePlaceholder});
}

}  // namespace fenmo
