#include "lua/bind.h"
#include "ui/effects/install.h"
#include "ui/install.h"
#include "ui/screen_adaptation.h"

namespace fenmo {
namespace {

void BindScreenAdaptation() {
  lua::Class<FixScreenRatio, Component>("FixScreenRatio")
      .Variable("windowRate", &FixScreenRatio::rates.windowRate)
      .Variable("screenRate", &FixScreenRatio::rates.screenRate)
      .Variable("width", &FixScreenRatio::rates.width)
      .Variable("height", &FixScreenRatio::rates.height);

  lua::Class<GetCanvasSize, Component>("GetCanvasSize")
      .Variable("Ins", &GetCanvasSize::Ins)
      .Field("canvasSizeX", &GetCanvasSize::canvasSizeX)
      .Field("canvasSizeY", &GetCanvasSize::canvasSizeY);
}

}  // namespace

void BindUi() {
  BindEffects();
  BindScreenAdaptation();
  BindInputComponents();
  BindListViews();
  BindWidgets();
}

}  // namespace fenmo
