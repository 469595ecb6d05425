#pragma once

#include <vector>

#include "base/bytes.h"
#include "engine/render/color32.h"

namespace fenmo {

// Pixels in memory, in rows from the bottom. Any thread.
class Picture {
 public:
  static constexpr int largestSide = 8192;

  // Raises an Error unless both sides are from 1 to largestSide.
  Picture(int width, int height, Color32 fill = {});

  // From PNG or JPEG bytes that need not be trusted. Raises an Error for anything else.
  static Picture Decode(ByteView file);
  // The game's own files may be SVG too, as their content or else their name's suffix tells.
  static Picture DecodeAsset(ByteView file, std::string_view name = {});
  Bytes EncodePng() const;

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Unchecked.
  Color32& At(int x, int y) { return pixels_[y * width_ + x]; }
  const Color32& At(int x, int y) const { return pixels_[y * width_ + x]; }

  // Copies `source` with its bottom-left corner at (x, y). What falls outside is left out.
  void Paste(const Picture& source, int x, int y);
  void MakeOpaque();

 private:
  int width_;
  int height_;
  std::vector<Color32> pixels_;
};

}  // namespace fenmo
