#pragma once

#include "engine/render/shown.h"
#include "engine/toolkit/graphic.h"

namespace fenmo {

// Shows any texture, such as a downloaded picture or what a camera draws.
class RawImage : public Graphic {
 public:
  const Handle<Texture>& GetTexture() const { return texture_; }
  void SetTexture(const Handle<Texture>& texture) { ChangeContent(texture_, texture); }
  // The part that is shown, as fractions of the texture.
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(const Rect& uv) { ChangeContent(uvRect_, uv); }

  Texture* MainTexture() const override { return Shown(texture_); }
  float PreferredWidth() const override { return texture_ ? texture_->Width() * uvRect_.width : 0; }
  float PreferredHeight() const override { return texture_ ? texture_->Height() * uvRect_.height : 0; }

  void OnPopulateMesh(MeshBuilder& mesh) override {
    mesh.AddQuad(GetTransform().LocalRect(), uvRect_, ToColor32(GetColor()));
  }

  void DeclareFields(Fields& field) override {
    Graphic::DeclareFields(field);
    field("texture", texture_);
    field("uvRect", uvRect_);
  }

 private:
  Handle<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace fenmo
