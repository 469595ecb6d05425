/*
 * Passes the settings of a flowing light to the material of the graphic on its object. OnCreate
 * finds the graphic and measures its sprite, then OnStart has SetShader write everything out.
 * Fields changed after that reach the material only through another call of SetShader.
 */
#include "ui/effects/flow_light.h"

#include "engine/toolkit/image.h"

namespace fenmo {

void SetFlowTexMaterial::DeclareFields(Fields& field) {
  field("flowTex", flowTex);
  field("tintCol", tintCol);
  field("speed", speed);
  field("tiling", tiling);
  field("amScale", amScale);
  field("width", width);
}

void SetFlowTexMaterial::OnCreate() {
  maskableGraphic_ = Owner().GetComponent<Graphic>();
  if (const auto* image = dynamic_cast<Image*>(maskableGraphic_.Get()); image && image->GetSprite()) {
    // A sprite that starts halfway across its atlas and fills a quarter of the width gives x 0.5
    // and width 0.25. Without a sprite the defaults stand for the whole texture.
    Rect cell = image->GetSprite()->Uv();
    widthRate_ = cell.width;
    heightRate_ = cell.height;
    xOffsetRate_ = cell.x;
    yOffsetRate_ = cell.y;
  }
  LogInfo(" widthRate{0}, heightRate{1}， xOffsetRate{2}， yOffsetRate{3}", widthRate_, heightRate_,
          xOffsetRate_, yOffsetRate_);
}

void SetFlowTexMaterial::SetShader() {
  // Other graphics that use this material get the same values.
  Material* material = maskableGraphic_->GetMaterial().Get();
  if (!material) return;
  material->SetTexture("_FlowTex", flowTex);
  material->SetColor("_FlowlightColor", tintCol);
  material->SetFloat("_MoveSpeed", speed);
  material->SetVector("_Tiling", {tiling, 0, 0});
  material->SetFloat("_AmScale", amScale);
  material->SetFloat("_WidthRate", widthRate_);
  material->SetFloat("_HeightRate", heightRate_);
  material->SetFloat("_XOffset", xOffsetRate_);
  material->SetFloat("_YOffset", yOffsetRate_);
  material->SetFloat("_ClipSoftX", 10);
  material->SetFloat("_ClipSoftY", 10);
  material->SetFloat("_Width", width);
}

}  // namespace fenmo
