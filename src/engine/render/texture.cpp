/*
 * Loads textures and keeps their pixels in memory in step with the device's copy. Reads go through
 * Pixels, which first fetches what the device has drawn; Paste widens the range of stale rows, and
 * SetPixels drops the device's copy altogether.
 */
#include "engine/render/texture.h"

#include <algorithm>

namespace fenmo {
namespace {

struct TextureFile {
  Handle<TextAsset> picture;
  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Clamp;

  void DeclareFields(Fields& field) {
    field("picture", picture);
    field("filterMode", filterMode);
    field("wrapMode", wrapMode);
  }
};

}  // namespace

std::shared_ptr<Texture> Texture::Load(AssetFile& file) {
  if (!ToLower(file.Path()).ends_with(".json"))
    return std::make_shared<Texture>(Picture::DecodeAsset(file.Content(), file.Path()));

  TextureFile described;
  LoadValue(described, file.ParseJson(), file);
  if (!described.picture) file.ParseJson().Fail("\"picture\" must name a picture file");
  auto texture = std::make_shared<Texture>(Picture::DecodeAsset(described.picture->Content()));
  texture->filterMode = described.filterMode;
  texture->wrapMode = described.wrapMode;
  return texture;
}

std::shared_ptr<Texture> Texture::MakePlaceholder() {
  constexpr int side = 64;
  constexpr int square = 16;
  Picture chequer(side, side, {255, 0, 255});
  Picture dark(square, square, {96, 0, 96});
  for (int y = 0; y < side; y += square) {
    // Rows of squares start by turns at x 0 and x 16: y 0 and 32 give 0, y 16 and 48 give 16.
    for (int x = y % (2 * square); x < side; x += 2 * square) chequer.Paste(dark, x, y);
  }
  return std::make_shared<Texture>(std::move(chequer));
}

const Picture& Texture::Pixels() const {
  // The callback is cleared as it is taken, so it runs once and later reads use the picture as it
  // stands.
  if (readBack_) std::exchange(readBack_, nullptr)(picture_);
  return picture_;
}

void Texture::SetPixels(Picture picture) {
  picture_ = std::move(picture);
  // A read-back still pending would overwrite the new pixels at the next read.
  readBack_ = nullptr;
  gpu_.reset();
}

void Texture::Paste(const Picture& patch, int x, int y) {
  // Any pending read-back must land before the patch, or it would later wipe the patch out.
  Pixels();
  picture_.Paste(patch, x, y);
  int bottom = std::clamp(y, 0, Height());
  // One range covers all changes: with rows 2 to 5 stale, a patch 4 rows high at y 10 makes it 2
  // to 14, including the untouched rows between.
  staleFrom_ = std::min(staleFrom_, bottom);
  staleTo_ = std::max(staleTo_, bottom + patch.Height());
}

Color Texture::GetPixel(int x, int y) const {
  return ToColor(Pixels().At(std::clamp(x, 0, Width() - 1), std::clamp(y, 0, Height() - 1)));
}

void Texture::SetPixel(int x, int y, const Color& color) { Paste(Picture(1, 1, ToColor32(color)), x, y); }

// One pixel is left rather than none, so the clamps in GetPixel still have a valid range.
void Texture::OnUnload() { SetPixels(Picture(1, 1)); }

}  // namespace fenmo
