#pragma once

#include "engine/assets/asset.h"
#include "engine/render/gpu_copy.h"
#include "engine/render/picture.h"

namespace fenmo {

enum class FilterMode { Point, Bilinear };
FENMO_ENUM_NAMES(FilterMode, Point, Bilinear)

enum class WrapMode { Clamp, Repeat };
FENMO_ENUM_NAMES(WrapMode, Clamp, Repeat)

// A picture that can be drawn. Its pixels live in memory; the rows that have changed go to the graphics
// device when it is next drawn. Main thread only.
class Texture : public Asset {
 public:
  explicit Texture(Picture picture) : picture_(std::move(picture)) {}
  Texture(int width, int height, Color32 fill = {}) : picture_(width, height, fill) {}

  // A ".texture.json" file gives a picture its sampling: {"picture": "sea.png", "wrapMode": "Repeat"}.
  static std::shared_ptr<Texture> Load(AssetFile& file);
  // The magenta chequer that stands in for a picture that is missing, damaged or unloaded.
  static std::shared_ptr<Texture> MakePlaceholder();

  int Width() const { return picture_.Width(); }
  int Height() const { return picture_.Height(); }
  Vector2 Size() const { return {Width(), Height()}; }

  const Picture& Pixels() const;
  // The size may change.
  void SetPixels(Picture picture);
  // Overwrites the area whose bottom-left corner is (x, y).
  void Paste(const Picture& patch, int x, int y);

  // Reading outside gives the nearest pixel; writing outside does nothing.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);

  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Clamp;

 private:
  friend class GpuTexture;

  void OnUnload() override;

  // Behind the device's copy from when a camera draws into it until it is next read.
  mutable Picture picture_;
  mutable std::function<void(Picture&)> readBack_;
  // The rows that the device has yet to get.
  int staleFrom_ = 0;
  int staleTo_ = Picture::largestSide;
  std::unique_ptr<GpuCopy> gpu_;
};

// A texture for a camera to draw into. It starts out transparent.
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height, int depthBits = 0)
      : Texture(width, height, {0, 0, 0, 0}), depthBits_(depthBits) {}

  // 0 when it has no depth buffer.
  int DepthBits() const { return depthBits_; }

 private:
  int depthBits_;
};

}  // namespace fenmo
