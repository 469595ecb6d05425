/*
 * Makes the visual effects and the helpers for layers, sorting and guide masks callable from Lua.
 * Three components are bound as classes, with their fields, properties and methods; the helpers
 * are free functions gathered in one table. Each entry carries its own documentation text, which
 * has to change along with the function it describes. BindUi calls this before it binds the other
 * groups.
 */
#include "lua/bind.h"
#include "ui/effects/gray.h"
#include "ui/effects/install.h"
#include "ui/effects/particle_scaler.h"
#include "ui/effects/skew_image.h"
#include "ui/effects/spotlight.h"
#include "ui/render_order.h"

namespace fenmo {

void BindEffects() {
  // The offsets are properties because their setters have to rebuild the mesh; NeedVary is a bare
  // field, so writing it rebuilds nothing by itself. GetOffsetVector counts the corners clockwise
  // from the left bottom, which is not the order in which the properties are listed.
  lua::Class<UISkewImage, Image>("UISkewImage")
      .Doc("An image whose four corners are moved by offsets, in local units.")
      .Field("NeedVary", &UISkewImage::NeedVary)
      .Doc("whether a simple image's texture stays in place under the moved corners, rather than stretching")
      .Property("OffsetLeftButtom", &UISkewImage::OffsetLeftButtom, &UISkewImage::SetOffsetLeftButtom)
      .Doc("the left bottom corner's offset; setting any of the four rebuilds the mesh")
      .Property("OffsetRightButtom", &UISkewImage::OffsetRightButtom, &UISkewImage::SetOffsetRightButtom)
      .Property("OffsetLeftTop", &UISkewImage::OffsetLeftTop, &UISkewImage::SetOffsetLeftTop)
      .Property("OffsetRightTop", &UISkewImage::OffsetRightTop, &UISkewImage::SetOffsetRightTop)
      .Method("GetOffsetVector", &UISkewImage::GetOffsetVector)
      .Doc("the offset of a vertex: 0 left bottom, 1 left top, 2 right top, any other right bottom");

  // Init and Clear are the two ends of a loan from the pool, and the grey state outlives it: after
  // EnableGray, Clear and Init the graphic is grey again. DisableGray is no substitute for Clear,
  // since it only changes the look and goes on holding the material, borrowing one first if need
  // be.
  lua::Class<Gray, Component>("Gray")
      .Doc(
          "Turns the graphic on its object grey and back. While it is enabled it holds a material of its "
          "own, lent from a pool of \"UI/UIGray\" materials.")
      .Method("EnableGray", &Gray::EnableGray)
      .Doc("turns the graphic grey, calling Init first; an error when the object has no graphic")
      .Method("DisableGray", &Gray::DisableGray)
      .Doc(
          "turns the graphic back, calling Init first, so that it keeps a material of the pool; an error "
          "when the object has no graphic")
      .Method("Init", &Gray::Init)
      .Doc(
          "gives the graphic a material of the pool, grey or not as it last was; enabling calls it, and a "
          "second call does nothing until Clear; an error when the object has no graphic")
      .Method("Clear", &Gray::Clear)
      .Doc(
          "gives the material back to the pool and the graphic its default one; disabling calls it, and "
          "whether it was grey is kept");

  // Writing particleScale does not scale at once, so a script that reads sizes straight after it
  // still sees the old ones. A value of 0 or less leaves the last scale in force.
  lua::Class<ParticleScaler, Component>("ParticleScaler")
      .Doc("Scales a particle effect as a whole, in the first frame after its scale changes.")
      .Field("particleScale", &ParticleScaler::particleScale)
      .Doc("the effect's scale, 1 as made; one that is not above 0 is ignored")
      .Field("alsoScaleGameobject", &ParticleScaler::alsoScaleGameobject)
      .Doc(
          "when set, the object is scaled, its particles with it; otherwise the start sizes, speeds, "
          "gravity and radius of the particle systems on and below it");

  // The Adjust functions shift all orders alike and so keep the gaps, while the Update functions
  // close them: orders 3, 7, 7 and 12 numbered from 10 become 11, 12, 12 and 13. The result, 13,
  // can be passed on for the next object, which then begins at 14 and lies above. SetRenderLayer
  // takes a layer's name, the two functions ending in AndLayer its id. For the square guide each
  // side falls back separately: a target of 0 by 60 ends as 1500 by 60. A second hole cannot lie
  // at the screen point (0, 0), as zero means none.
  lua::Table("Tarnwick.Util")
      .Function("SetLayer", &Util::SetLayer)
      .Doc("for the object and all its descendants, inactive ones too")
      .Function("GetFishPlexaLayer", &Util::GetFishPlexaLayer)
      .Doc(
          "the layer named 3d_combat_ followed by the number, or -1 when there is none; each number is "
          "looked up once")
      .Function("SetRenderOrder", lua::Pick<SceneObject&, int, bool>(&Util::SetRenderOrder))
      .Doc(
          "sets the sorting order of every canvas and renderer on and below the object, counting those on "
          "inactive objects with true")
      .Function("SetRenderLayer", &Util::SetRenderLayer)
      .Doc("sets the sorting layer, by name, of the canvases and renderers that SetRenderOrder reaches")
      .Function("AdjustRenderOrder", &Util::AdjustRenderOrder)
      .Doc(
          "raises the orders of the canvases and renderers that SetRenderOrder reaches by one amount, so "
          "that none is below the order given; returns that order plus the amount")
      .Function("AdjustRenderOrderAndLayer", &Util::AdjustRenderOrderAndLayer)
      .Doc("sets the sorting layer of that id, then does as AdjustRenderOrder")
      .Function("UpdateRenderOrder", &Util::UpdateRenderOrder)
      .Doc(
          "numbers afresh the distinct orders of the canvases and renderers that SetRenderOrder reaches, "
          "from the one given + 1 without gaps, keeping their sequence and their ties; returns the highest, "
          "or the one given when there are none")
      .Function("UpdateRenderOrderAndLayer", &Util::UpdateRenderOrderAndLayer)
      .Doc("sets the sorting layer of that id, then does as UpdateRenderOrder")
      .Function("SetGuideUI", &Util::SetGuideUI)
      .Doc(
          "starts the GuideHighlightMask on the object: a hole that opens over the whole canvas and shrinks "
          "onto the middle of the target's image plus the offset, to the size given (0 means 115); a second "
          "vector other than zero is the screen point of a second hole. A missing spotlight, target or "
          "canvas is logged; a target without an image is an error")
      .Function("SetSquareGuideUI", &Util::SetSquareGuideUI)
      .Doc(
          "SetGuideUI with a rectangle, which ends with the size of the target's rectangle (a side of 0 "
          "means 1500 wide or 200 high)");
}

}  // namespace fenmo
