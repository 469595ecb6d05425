#pragma once

#include "base/files.h"
#include "engine/toolkit/raw_image.h"

// Textures that scripts make at run time, and save.
namespace fenmo::Util {

// Black on white and centred, with whole pixels to a module. Nothing for a missing or empty URL. Raises an
// Error when the URL is too long for a QR code, or the size too small for its code.
Handle<Texture> Url2QRCode(const std::optional<std::string>& url, int width, int height);

// A copy, turned a quarter clockwise.
Handle<Texture> RotateTexture(const Texture& texture);

// 1080 high, and 1920 wide for each whole time that the screen's height goes into its width.
Handle<RenderTexture> CreatRender();

void Texture2DEncodeToPNG(const Texture& texture, const fs::path& path);
// Under the data path.
void SaveTexture2D(const Texture& texture, const std::string& savePath);

// Switches to point sampling.
void SetTexture2DFormate(Texture& texture);

// From a PNG or JPEG file's bytes. Damaged ones raise an Error.
Handle<Texture> GeTexByData(ByteView data);
void SetRawImageByData(RawImage& image, ByteView data);

}  // namespace fenmo::Util
