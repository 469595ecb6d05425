/*
 * Keeps a texture's pixels on the device in step with its picture, and lets a render texture be
 * drawn into and read back. Bind makes the copy on first use and later sends only the rows marked
 * stale. DrawInto starts with Bind, adds a framebuffer once, and gives the texture the means to
 * fetch its pixels.
 */
#include "engine/render/gpu/gpu_texture.h"

namespace fenmo {

GpuTexture& GpuTexture::Bind(Texture& texture) {
  bool isNew = !texture.gpu_;
  if (isNew) texture.gpu_ = std::make_unique<GpuTexture>();
  auto& self = static_cast<GpuTexture&>(*texture.gpu_);
  glBindTexture(GL_TEXTURE_2D, self.name_);
  if (isNew) glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.Width(), texture.Height());

  int from = isNew ? 0 : texture.staleFrom_;
  // With rows 10 to 20 stale, ten rows are sent, from row 10 on. A new copy takes the whole
  // picture, whatever is marked.
  int to = isNew ? texture.Height() : std::min(texture.staleTo_, texture.Height());
  if (from < to) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, texture.Width(), to - from, GL_RGBA, GL_UNSIGNED_BYTE,
                    &texture.picture_.At(0, from));
  }
  // This is the empty range: from is not below to until rows are marked again.
  texture.staleFrom_ = texture.Height();
  texture.staleTo_ = 0;

  // An empty sampling_ equals no pair, so a new texture has its parameters set at its first Bind.
  if (std::pair sampling(texture.filterMode, texture.wrapMode); self.sampling_ != sampling) {
    self.sampling_ = sampling;
    GLint filter = texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = texture.wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }
  return self;
}

void GpuTexture::DrawInto(RenderTexture& texture) {
  GpuTexture& self = Bind(texture);
  if (!self.framebuffer_) self.AttachFramebuffer(texture);
  glBindFramebuffer(GL_FRAMEBUFFER, *self.framebuffer_);
  // The function refers to this copy, so it must not be called after the texture has let the copy
  // go.
  texture.readBack_ = [&self](Picture& picture) { self.ReadBack(picture); };
}

void GpuTexture::AttachFramebuffer(const RenderTexture& texture) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.emplace());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
  if (texture.DepthBits() <= 0) return;
  glBindRenderbuffer(GL_RENDERBUFFER, depth_.emplace());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.Width(), texture.Height());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depth_);
  // New storage holds undefined depths and must be cleared once. The scissor test and the depth
  // mask would both limit the clear; Painter::SetTarget turns the test on again.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void GpuTexture::ReadBack(Picture& picture) const {
  if (!HasGraphicsContext()) return;
  // Only the binding for reading changes, so drawing goes on into the same target.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, *framebuffer_);
  glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, 0));
}

}  // namespace fenmo
