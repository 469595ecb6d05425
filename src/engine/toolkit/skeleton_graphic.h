#pragma once

#include "engine/render/shown.h"
#include "engine/toolkit/graphic.h"

namespace fenmo {

// Holds the place of a skeletal animation on a canvas. Skeletons are not animated: it has a colour that
// scripts can fade, and shows a still picture when it is given one.
class SkeletonGraphic final : public Graphic {
 public:
  Texture* MainTexture() const override { return Shown(still_); }

  void OnPopulateMesh(MeshBuilder& mesh) override {
    if (MainTexture()) Graphic::OnPopulateMesh(mesh);
  }

  void DeclareFields(Fields& field) override {
    Graphic::DeclareFields(field);
    field("still", still_);
  }

 private:
  Handle<Texture> still_;
};

}  // namespace fenmo
