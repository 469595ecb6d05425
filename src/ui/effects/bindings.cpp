#include "lua/bind.h"
#include "ui/effects/gray.h"
#include "ui/effects/install.h"
#include "ui/effects/particle_scaler.h"
#include "ui/effects/skew_image.h"
#include "ui/effects/spotlight.h"
#include "ui/render_order.h"

namespace fenmo {

void BindEffects() {
  lua::Class<UISkewImage, Image>("UISkewImage")
      .Field("NeedVary", &UISkewImage::NeedVary)
      .Property("OffsetLeftButtom", &UISkewImage::OffsetLeftButtom, &UISkewImage::SetOffsetLeftButtom)
      .Property("OffsetRightButtom", &UISkewImage::OffsetRightButtom, &UISkewImage::SetOffsetRightButtom)
      .Property("OffsetLeftTop", &UISkewImage::OffsetLeftTop, &UISkewImage::SetOffsetLeftTop)
      .Property("OffsetRightTop", &UISkewImage::OffsetRightTop, &UISkewImage::SetOffsetRightTop)
      .Method("GetOffsetVector", &UISkewImage::GetOffsetVector);

  lua::Class<Gray, Component>("Gray")
      .Method("EnableGray", &Gray::EnableGray)
      .Method("DisableGray", &Gray::DisableGray)
      .Method("Init", &Gray::Init)
      .Method("Clear", &Gray::Clear);

  lua::Class<ParticleScaler, Component>("ParticleScaler")
      .Field("particleScale", &ParticleScaler::particleScale)
      .Field("alsoScaleGameobject", &ParticleScaler::alsoScaleGameobject);

  lua::Table("Tarnwick.Util")
      .Function("SetLayer", &Util::SetLayer)
      .Function("GetFishPlexaLayer", &Util::GetFishPlexaLayer)
      .Function("SetRenderOrder", lua::Pick<SceneObject&, int, bool>(&Util::SetRenderOrder))
      .Function("SetRenderLayer", &Util::SetRenderLayer)
      .Function("AdjustRenderOrder", &Util::AdjustRenderOrder)
      .Function("AdjustRenderOrderAndLayer", &Util::AdjustRenderOrderAndLayer)
      .Function("UpdateRenderOrder", &Util::UpdateRenderOrder)
      .Function("UpdateRenderOrderAndLayer", &Util::UpdateRenderOrderAndLayer)
      .Function("SetGuideUI", &Util::SetGuideUI)
      .Function("SetSquareGuideUI", &Util::SetSquareGuideUI);
}

}  // namespace fenmo
