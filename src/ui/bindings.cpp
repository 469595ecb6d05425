/*
 * Registers UI classes with Lua, together with the texts that document them. BindUi is the way in:
 * it calls the binder of each group in turn, and the group for screen adaptation is defined here.
 */
#include "lua/bind.h"
#include "ui/effects/install.h"
#include "ui/install.h"
#include "ui/screen_adaptation.h"

namespace fenmo {
namespace {

void BindScreenAdaptation() {
  // The four variables point into one `rates` shared by the whole class, so each new instance
  // overwrites them. On a screen of 2400 by 1080 the width would allow 1.25 but the height only 1,
  // so windowRate is 1.
  lua::Class<FixScreenRatio, Component>("FixScreenRatio")
      .Doc(
          "Fits a layout made for 1920 by 1080 to the screen, once, when it is created: it has the canvas "
          "scaler on its object match the height on a wider screen and the width otherwise, so that the "
          "whole layout shows.")
      .Variable("windowRate", &FixScreenRatio::rates.windowRate)
      .Doc("the factor at which the reference layout just fits inside the screen, as the last one found it")
      .Variable("screenRate", &FixScreenRatio::rates.screenRate)
      .Doc("width / height, set when one is created")
      .Variable("width", &FixScreenRatio::rates.width)
      .Doc("the reference layout's width, read when one is created")
      .Variable("height", &FixScreenRatio::rates.height)
      .Doc("the reference layout's height, read when one is created");

  // Ins belongs to the class, the sizes to each instance. They are a snapshot and do not follow a
  // later resize.
  lua::Class<GetCanvasSize, Component>("GetCanvasSize")
      .Doc("Tells the scripts how large the canvas on its object was when it started.")
      .Variable("Ins", &GetCanvasSize::Ins)
      .Doc("the first to start, for as long as it lasts")
      .Field("canvasSizeX", &GetCanvasSize::canvasSizeX)
      .Doc("the width of its rectangle at the start")
      .Field("canvasSizeY", &GetCanvasSize::canvasSizeY)
      .Doc("the height of its rectangle at the start");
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
