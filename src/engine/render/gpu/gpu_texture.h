#pragma once

#include <optional>

#include "engine/render/gpu/gl_object.h"
#include "engine/render/texture.h"

namespace fenmo {

class GpuTexture final : public GpuCopy {
 public:
  // Binds the texture to the active unit, first sending whatever has changed.
  static GpuTexture& Bind(Texture& texture);
  // Has what follows drawn into the texture.
  static void DrawInto(RenderTexture& texture);

 private:
  void AttachFramebuffer(const RenderTexture& texture);
  void ReadBack(Picture& picture) const;

  GlTexture name_;
  std::optional<GlFramebuffer> framebuffer_;
  std::optional<GlRenderbuffer> depth_;
  std::optional<std::pair<FilterMode, WrapMode>> sampling_;
};

}  // namespace fenmo
