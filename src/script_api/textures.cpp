/*
 * Builds, converts and saves textures through Picture, the pixel buffer in main memory. The makers
 * fill a Picture and move it into a new shared Texture, so their sources stay unchanged. Saving
 * goes the other way, from a texture's pixels through PNG encoding to a file.
 */
#include "script_api/textures.h"

#include <qrencode.h>

#include <algorithm>

#include "base/error.h"
#include "engine/platform/platform.h"
#include "host/util/data_paths.h"

namespace fenmo::Util {

Handle<Texture> Url2QRCode(const std::optional<std::string>& url, int width, int height) {
  if (!url || url->empty()) return nullptr;
  auto* bytes = reinterpret_cast<const unsigned char*>(url->data());
  // Version 0 lets the library choose the smallest code that holds the data. The pointer frees the
  // code on each way out, including the errors below.
  std::unique_ptr<QRcode, void (*)(QRcode*)> code(QRcode_encodeData(url->size(), bytes, 0, QR_ECLEVEL_L),
                                                  QRcode_free);
  if (!code) throw Error("a text of {} bytes is too long for a QR code", url->size());

  // Scanners need a blank border of four modules.
  int modules = code->width + 2 * 4;
  int scale = std::min(width, height) / modules;
  if (scale < 1)
    throw Error("this QR code needs at least {0} by {0} pixels, not {1} by {2}", modules, width, height);

  Picture picture(width, height);
  // Picture rows count upwards, so drawing starts at the top row and goes down. A code of 21
  // modules in 300 by 300 has 29 with its border: scale 10, side 210, left 45, and rows 254 down
  // to 45.
  int side = code->width * scale, left = (width - side) / 2, top = (height + side) / 2 - 1;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // The lowest bit of a module's byte tells whether it is dark; the other bits are the
      // library's own marks. Dividing by `scale` repeats each module over a square of pixels.
      if (code->data[y / scale * code->width + x / scale] & 1) picture.At(left + x, top - y) = {0, 0, 0, 255};
    }
  }
  return std::make_shared<Texture>(std::move(picture));
}

Handle<Texture> RotateTexture(const Texture& texture) {
  const Picture& source = texture.Pixels();
  Picture turned(source.Height(), source.Width());
  for (int y = 0; y < source.Height(); ++y) {
    // The bottom row, y = 0, becomes the left column, with its left end at the top.
    for (int x = 0; x < source.Width(); ++x) turned.At(y, source.Width() - 1 - x) = source.At(x, y);
  }
  return std::make_shared<Texture>(std::move(turned));
}

Handle<RenderTexture> CreatRender() {
  constexpr int width = 1920, height = 1080;
  // Whole division: a 2400 by 1080 screen gives 2 and a width of 3840. An upright screen gives 0,
  // which is raised to 1, and the upper limit keeps the width within the largest picture.
  int ratio = std::clamp(Screen().width / Screen().height, 1, Picture::largestSide / width);
  return std::make_shared<RenderTexture>(width * ratio, height);
}

void Texture2DEncodeToPNG(const Texture& texture, const fs::path& path) {
  WriteFile(path, texture.Pixels().EncodePng());
}

void SaveTexture2D(const Texture& texture, const std::string& savePath) {
  Texture2DEncodeToPNG(texture, DataPath() += "/" + savePath);
}

void SetTexture2DFormate(Texture& texture) { texture.filterMode = FilterMode::Point; }

Handle<Texture> GeTexByData(ByteView data) { return std::make_shared<Texture>(Picture::Decode(data)); }

void SetRawImageByData(RawImage& image, ByteView data) {
  image.SetTexture(GeTexByData(data));
  // Shows the whole new picture, whatever part of the former one was selected.
  image.SetUvRect({0, 0, 1, 1});
}

}  // namespace fenmo::Util
