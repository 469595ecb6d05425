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

// Binds what arranges, scales, fades and clips graphics, as against the graphics themselves. Apart
// from Canvas, which is a Drawable, these classes are plain Components put on an object beside or
// above the graphics that they affect.
void BindCanvases() {
  // The call passes only a name and a description; the values come with the enum type.
  Enum<RenderMode>("Engine.RenderMode",
                   "Where a canvas stands: Overlay lies over all cameras, with screen pixels for world "
                   "units; Camera stands in front of its camera, sorted among what that sees.");
  // ForceUpdate is bound to a free function, so it takes no canvas and settles them all. A script
  // needs it to read sizes that follow from a change it has made in the same frame. The mode,
  // camera and scale are the root canvas's, so on a nested canvas they tell nothing of that canvas
  // alone. Setting renderMode to Camera is not enough while worldCamera is nil, for the canvas
  // then still acts as an overlay. scaleFactor and rootCanvas have no setter, as they follow from
  // the screen and the hierarchy.
  Class<Canvas, Drawable>("Engine.Canvas")
      .Doc(
          "Draws the graphics on and below its object, parents before children and siblings in their order, "
          "and lets the pointer hit them. A root canvas sizes and places itself to fill the view; a nested "
          "one is shown as its root is.")
      .Function("ForceUpdate", &UpdateCanvases)
      .Doc(
          "fits the root canvases to their views, settles pending layout and rebuilds the meshes that "
          "changed, as every frame does before it draws; from within a canvas update it does nothing")
      .Property("renderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode)
      .Doc("the root canvas's")
      .Property("worldCamera", &Canvas::WorldCamera, &Canvas::SetWorldCamera)
      .Doc(
          "the camera that shows it, the root canvas's; nil for an overlay, and a camera canvas without one "
          "is an overlay")
      .Property("planeDistance", &Canvas::PlaneDistance, &Canvas::SetPlaneDistance)
      .Doc("how far in front of its camera it stands")
      .Property("overrideSorting", &Canvas::OverrideSorting, &Canvas::SetOverrideSorting)
      .Doc(
          "whether a nested canvas goes by its own sorting layer and order; it then escapes the masks above "
          "it")
      .Property("scaleFactor", &Canvas::ScaleFactor)
      .Doc("the screen pixels in a canvas unit, the root canvas's")
      .Property("rootCanvas", &Canvas::RootCanvas)
      .Doc("the topmost canvas above it, or itself");

  // With a reference of 1000 by 500 and a screen of 2000 by 500, a match of 0 keeps the width: one
  // unit is 2 pixels and the canvas measures 1000 by 250. A match of 1 keeps the height: one unit
  // is 1 pixel and the canvas measures 2000 by 500.
  Class<CanvasScaler, Component>("Engine.CanvasScaler")
      .Doc("Scales the root canvas on its object with the screen, so that one layout serves every size.")
      .Property("referenceResolution", &CanvasScaler::ReferenceResolution,
                &CanvasScaler::SetReferenceResolution)
      .Doc("the screen size that the layout was made for")
      .Property("matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight)
      .Doc(
          "at 0 the canvas keeps the reference width, at 1 the reference height, and between them a mean of "
          "the two");

  // A group with alpha 0.5 inside another with 0.5 shows its graphics at 0.25; with
  // ignoreParentGroups set on the inner one they show at 0.5. interactable and blocksRaycasts are
  // separate: a disabled control still stops the pointer unless blocksRaycasts is false too.
  Class<CanvasGroup, Component>("Engine.CanvasGroup")
      .Doc("Fades, disables or lets the pointer through everything on and below its object. Groups multiply.")
      .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
      .Doc("clamped to 0..1")
      .Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
      .Doc("false disables the controls below it")
      .Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
      .Doc("false lets the pointer through the graphics below it")
      .Property("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups)
      .Doc("the groups above it no longer count");

  // It has no members of its own, since the clipping rectangle is that of its object. Because that
  // rectangle is upright on the root canvas, turning the object does not turn the clipped area
  // with it.
  Class<RectMask, Component>("Engine.RectMask")
      .Doc(
          "Clips the graphics below its object, and their hits, to the upright rectangle that it covers on "
          "the root canvas.");
}

// Binds the graphics that show pictures. Their colour, material and hit switch are not repeated
// here, as they come from the Graphic base.
void BindImages() {
  Enum<ImageType>("Engine.ImageType",
                  "How an image shows its sprite: Sliced leaves the sprite's border unstretched, and Filled "
                  "shows a part of it, as a gauge does.");
  Enum<FillMethod>("Engine.FillMethod", "Which way a filled image grows.");
  // The fill properties matter only while imageType is Filled. fillOrigin is a bare number whose
  // sense depends on fillMethod: 1 means right for a horizontal fill but top for a vertical one,
  // and 2 and 3 have a meaning only for radial fills. A script that changes the method should
  // therefore set the origin as well. A horizontal fill of 0.25 from origin 0 shows the left
  // quarter.
  Class<Image, Graphic>("Engine.Image")
      .Doc(
          "Shows a sprite, or without one its plain colour. A sprite's pixel is a canvas unit when it has "
          "the default pixels per unit.")
      .Property("sprite", &Image::GetSprite, &Image::SetSprite)
      .Property("imageType", &Image::GetImageType, &Image::SetImageType)
      .Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
      .Doc("unless sliced, keeps the sprite's proportions within the rectangle")
      .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
      .Doc("the share that a filled image shows, clamped to 0..1")
      .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
      .Property("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin)
      .Doc(
          "where the fill starts. Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, "
          "1 right, 2 top, 3 left")
      .Property("fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise);

  // uvRect is in fractions, so it stays valid when the texture is replaced by one of another size:
  // a rectangle that starts halfway across and is 0.5 wide shows the right half of either.
  Class<RawImage, Graphic>("Engine.RawImage")
      .Doc("Shows any texture, such as a downloaded picture or what a camera draws.")
      .Property("texture", &RawImage::GetTexture, &RawImage::SetTexture)
      .Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect)
      .Doc("the part that is shown, as fractions of the texture");

  // Nothing is bound beyond the type, so what scripts can change on it is what Graphic offers,
  // above all the colour.
  Class<SkeletonGraphic, Graphic>("Engine.SkeletonGraphic")
      .Doc(
          "Holds the place of a skeletal animation on a canvas. Skeletons are not animated: it has a colour "
          "that scripts can fade, and shows the still picture that its template gives it, or nothing.");
}

void BindTexts() {
  // OfFamily belongs to the class and not to a font. Asking twice for one name gives the same
  // font, so scripts need not keep it to avoid loading it again.
  Class<Font, Asset>("Engine.Font")
      .Doc(
          "A font from a .ttf, .otf or .ttc file. Characters that it lacks are borrowed from the installed "
          "fonts.")
      .Function("OfFamily", &Font::OfFamily)
      .Doc(
          "an installed family, one font for each name; one that is not installed is logged, and its nearest "
          "match stands in");

  Enum<TextAnchor>("Engine.TextAnchor", "Where a text lies in its rectangle.");
  Enum<HorizontalOverflow>("Engine.HorizontalOverflow",
                           "Whether a text's lines break at the rectangle's width or run on.");
  Enum<VerticalOverflow>("Engine.VerticalOverflow",
                         "Whether the lines below the rectangle are left out or shown.");
  // minSize and maxSize count only while bestFit is on, and fontSize only while it is off: with
  // limits of 10 and 40, a text that fits up to 26 is shown at 26 whatever fontSize says. Turning
  // bestFit off brings fontSize back into force.
  Class<Text, Graphic>("Engine.Text")
      .Doc(
          "Shows a text in its rectangle, with a quad for each character. Lines break by the Unicode rules, "
          "and Thai by its dictionary.")
      .Property("text", &Text::GetText, &Text::SetText)
      .Doc("with markup <b>, <size=24> and <color=#rrggbb> while richText is on")
      .Property("font", &Text::GetFont, &Text::SetFont)
      .Doc(
          "the font asset, or else the installed family that its template names, or else the machine's "
          "sans-serif font")
      .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
      .Doc("in canvas units")
      .Property("bold", &Text::Bold, &Text::SetBold)
      .Property("richText", &Text::RichText, &Text::SetRichText)
      .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
      .Doc("a multiple of the normal distance between lines")
      .Property("alignment", &Text::Alignment, &Text::SetAlignment)
      .Property("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow)
      .Property("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow)
      .Property("bestFit", &Text::BestFit, &Text::SetBestFit)
      .Doc("takes the largest size from minSize to maxSize at which everything fits, in place of fontSize")
      .Property("minSize", &Text::MinSize, &Text::SetMinSize)
      .Property("maxSize", &Text::MaxSize, &Text::SetMaxSize);
}

}  // namespace

void BindGraphics() {
  BindCanvases();
  // raycastTarget is a plain field because it decides hits and not looks, so no mesh has to be
  // rebuilt for it; colour and material go through setters. As the material is shared, changing
  // its properties shows on the other graphics that use it. preferredHeight depends on the present
  // width, so a script that fits a graphic to its content must set the width first and read the
  // height afterwards.
  Class<Graphic, Component>("Engine.Graphic")
      .Doc(
          "Something that a canvas draws and the pointer can hit: by itself, a rectangle of one colour. Its "
          "mesh is kept from frame to frame, and only a change of its content rebuilds it.")
      .Property("color", &Graphic::GetColor, &Graphic::SetColor)
      .Doc("multiplies what it shows")
      .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial)
      .Doc("shared, not a copy; nil stands for the default")
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Doc("whether the pointer can hit it")
      .Property("canvas", &Graphic::GetCanvas)
      .Doc("the nearest canvas on or above its object; nil when there is none")
      .Property("preferredWidth", &Graphic::PreferredWidth)
      .Doc("the room that its content asks for")
      .Property("preferredHeight", &Graphic::PreferredHeight)
      .Doc("the room that its content asks for, at the rectangle's present width")
      .Method("SetNativeSize", &Graphic::SetNativeSize)
      .Doc("gives the rectangle the preferred size");
  // These come after Graphic, whose members their classes inherit.
  BindImages();
  BindTexts();
}

}  // namespace fenmo::lua
