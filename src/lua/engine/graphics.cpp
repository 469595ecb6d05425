#include "engine/toolkit/canvas.h"
#include "engine/toolkit/canvas_group.h"
#include "engine/toolkit/canvas_scaler.h"
#include "engine/toolkit/canvas_update.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/raw_image.h"
#include "engine/toolkit/rect_mask.h"
#include "engine/toolkit/skeleton_graphic.h"
#include "engine/toolkit/text.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {
namespace {

void BindCanvases() {
  Enum<RenderMode>("Engine.RenderMode");
  Class<Canvas, Drawable>("Engine.Canvas")
      .Function("ForceUpdate", &UpdateCanvases)
      .Property("renderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode)
      .Property("worldCamera", &Canvas::WorldCamera, &Canvas::SetWorldCamera)
      .Property("planeDistance", &Canvas::PlaneDistance, &Canvas::SetPlaneDistance)
      .Property("overrideSorting", &Canvas::OverrideSorting, &Canvas::SetOverrideSorting)
      .Property("scaleFactor", &Canvas::ScaleFactor)
      .Property("rootCanvas", &Canvas::RootCanvas);

  Class<CanvasScaler, Component>("Engine.CanvasScaler")
      .Property("referenceResolution", &CanvasScaler::ReferenceResolution,
                &CanvasScaler::SetReferenceResolution)
      .Property("matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight,
                &CanvasScaler::SetMatchWidthOrHeight);

  Class<CanvasGroup, Component>("Engine.CanvasGroup")
      .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
      .Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
      .Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
      .Property("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);

  Class<RectMask, Component>("Engine.RectMask");
}

void BindImages() {
  Enum<ImageType>("Engine.ImageType");
  Enum<FillMethod>("Engine.FillMethod");
  Class<Image, Graphic>("Engine.Image")
      .Property("sprite", &Image::GetSprite, &Image::SetSprite)
      .Property("imageType", &Image::GetImageType, &Image::SetImageType)
      .Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
      .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
      .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
      .Property("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin)
      .Property("fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise);

  Class<RawImage, Graphic>("Engine.RawImage")
      .Property("texture", &RawImage::GetTexture, &RawImage::SetTexture)
      .Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);

  Class<SkeletonGraphic, Graphic>("Engine.SkeletonGraphic");
}

void BindTexts() {
  Class<Font, Asset>("Engine.Font").Function("OfFamily", &Font::OfFamily);

  Enum<TextAnchor>("Engine.TextAnchor");
  Enum<HorizontalOverflow>("Engine.HorizontalOverflow");
  Enum<VerticalOverflow>("Engine.VerticalOverflow");
  Class<Text, Graphic>("Engine.Text")
      .Property("text", &Text::GetText, &Text::SetText)
      .Property("font", &Text::GetFont, &Text::SetFont)
      .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
      .Property("bold", &Text::Bold, &Text::SetBold)
      .Property("richText", &Text::RichText, &Text::SetRichText)
      .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
      .Property("alignment", &Text::Alignment, &Text::SetAlignment)
      .Property("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow)
      .Property("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow)
      .Property("bestFit", &Text::BestFit, &Text::SetBestFit)
      .Property("minSize", &Text::MinSize, &Text::SetMinSize)
      .Property("maxSize", &Text::MaxSize, &Text::SetMaxSize);
}

}  // namespace

void BindGraphics() {
  BindCanvases();
  Class<Graphic, Component>("Engine.Graphic")
      .Property("color", &Graphic::GetColor, &Graphic::SetColor)
      .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Property("canvas", &Graphic::GetCanvas)
      .Property("preferredWidth", &Graphic::PreferredWidth)
      .Property("preferredHeight", &Graphic::PreferredHeight)
      .Method("SetNativeSize", &Graphic::SetNativeSize);
  BindImages();
  BindTexts();
}

}  // namespace fenmo::lua
