#pragma once

#include "engine/toolkit/graphic.h"

namespace fenmo {

// Writes the settings of a light that flows over an image, and where the image's sprite lies in its atlas,
// to the graphic's shared material. "UI/FlowLight" is a shader for it.
class SetFlowTexMaterial final : public Component {
 public:
  Handle<Texture> flowTex;
  Color tintCol;
  float speed = 2;
  Vector2 tiling{1, 1};
  float amScale = 0.05f;
  float width = 1;

  void SetShader();

  void DeclareFields(Fields& field) override;
  void OnCreate() override;
  void OnStart() override { SetShader(); }

 private:
  float widthRate_ = 1;
  float heightRate_ = 1;
  float xOffsetRate_ = 0;
  float yOffsetRate_ = 0;
  Handle<Graphic> maskableGraphic_;
};

}  // namespace fenmo
