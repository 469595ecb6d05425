/*
 * Gives Lua the drawing side of the engine: textures, sprites, meshes, materials, cameras and the
 * renderers that use them. BindRender runs one binder for each of these groups, and a class whose
 * base is bound here comes after that base. Most members go straight to the engine's own, with
 * small wrappers where a script needs something else, such as positions counted from 1 or a
 * property block that it can hold. The two conversions at the top come first because a template
 * has to be specialised before the bindings first use it.
 */
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {

// Lets a script name a shader property with a plain string wherever the engine takes a PropertyId.
// The rest of the conversion is inherited from that of string_view, and Get hides the inherited
// one.
template <>
struct Convert<PropertyId> : Convert<std::string_view> {
  // The string turns into a PropertyId by implicit conversion in the return.
  static PropertyId Get(Stack stack, int index) { return stack.StringAt(index); }
};

// Reaches scripts as a table with two named numbers, so the engine type needs no class of its own
// in Lua.
template <>
struct Convert<DrawStatistics> : AsTable<DrawStatistics> {
  // The names written here are the keys that scripts read, so renaming one breaks the scripts that
  // use it.
  static void Members(const DrawStatistics& statistics, const Writer& write) {
    write("drawCalls", statistics.drawCalls);
    write("triangles", statistics.triangles);
  }
};

namespace {

// A property block as scripts hold it.
struct MaterialPropertyBlock final : Object, PropertyBlock {
  // Joins the two bases that a script needs: Object, so that Lua can hold it, and PropertyBlock,
  // which has the values and the methods. The default argument makes the empty block that New
  // gives, and the other use wraps a copy of a renderer's values.
  explicit MaterialPropertyBlock(PropertyBlock values = {}) : PropertyBlock(std::move(values)) {}
};

// The longer form of Sprite.New. The last two arguments are optional here because a script may
// leave them out, and they get their defaults in the body.
std::shared_ptr<Sprite> NewSprite(Texture& texture, Rect rect, Vector2 pivot,
                                  std::optional<float> pixelsPerUnit, const std::optional<Vector4>& border) {
  // value_or fills in for a missing argument and nothing else: a pixelsPerUnit of 0 is passed on
  // as 0, and the constructor has to deal with it.
  return std::make_shared<Sprite>(texture, rect, pivot, pixelsPerUnit.value_or(Sprite::defaultPixelsPerUnit),
                                  border.value_or(Vector4()));
}

// Scripts count a line's positions from 1.
int PositionIndex(const LineRenderer& line, int number) {
  // With 3 positions the numbers 1 to 3 pass and become 0 to 2, while 0 and 4 are errors. A line
  // without positions refuses every number.
  if (number < 1 || number > line.PositionCount()) {
    throw Error("the line has {} positions, counted from 1; there is no position {}", line.PositionCount(),
                number);
  }
  return number - 1;
}

// The two enums are bound ahead of Texture, whose filterMode and wrapMode fields have their types.
void BindPictures() {
  Enum<FilterMode>(
      "Engine.FilterMode",
      "How a texture is sampled between its pixels: Point takes the nearest, Bilinear blends those around.");
  Enum<WrapMode>("Engine.WrapMode",
                 "How a texture is sampled beyond its edges: Clamp stretches the edge, Repeat tiles it.");

  // Decode and EncodeToPNG are two ends of one path: file bytes become a Picture that the new
  // texture is made from, and the texture's pixels go back out as PNG. Decode is a function of the
  // class, since there is no texture yet to call it on.
  Class<Texture, Asset>("Engine.Texture")
      .Doc(
          "A picture that can be drawn. Its pixels live in memory, and those that change reach the graphics "
          "device when it is next drawn; pixels count from 0 at the bottom left.")
      .New<int, int>()
      .Doc("an opaque white picture of that size, from 1 to 8192 pixels a side")
      .Function("Decode", [](ByteView file) { return std::make_shared<Texture>(Picture::Decode(file)); })
      .Doc("from PNG or JPEG bytes; anything else, or a side beyond 8192 pixels, is an error")
      .Property("width", &Texture::Width)
      .Property("height", &Texture::Height)
      .Field("filterMode", &Texture::filterMode)
      .Doc("how it is sampled between pixels")
      .Field("wrapMode", &Texture::wrapMode)
      .Doc("how it is sampled beyond its edges")
      .Method("GetPixel", &Texture::GetPixel)
      .Doc("reading outside gives the nearest pixel")
      .Method("SetPixel", &Texture::SetPixel)
      .Doc("writing outside does nothing")
      .Method("EncodeToPNG", [](Texture& self) { return self.Pixels().EncodePng(); })
      .Doc("the pixels as a PNG file");

  // With Texture as its base, it is accepted wherever a texture is, for instance in a material.
  // The two forms of New differ in the number of their arguments, and the doc after the second
  // covers both.
  Class<RenderTexture, Texture>("Engine.RenderTexture")
      .Doc("A texture for a camera to draw into, through its targetTexture. It starts out transparent.")
      .New<int, int>()
      .New<int, int, int>()
      .Doc("the third number is the bits of its depth buffer; without it there is none")
      .Property("depth", &RenderTexture::DepthBits)
      .Doc("the bits of its depth buffer; 0 when it has none");

  // The properties here have getters and no setters, which keeps a sprite fixed after it is made.
  // To show another part of a texture, a script makes another sprite. New has two forms under one
  // name: the constructor with the texture alone, and NewSprite for the rest.
  Class<Sprite, Asset>("Engine.Sprite")
      .Doc(
          "A rectangle of a texture, which never changes once made. Any picture loads as a sprite of the "
          "whole picture.")
      .New<Texture&>()
      .Doc(
          "the whole texture, with the pivot at its centre; or the texture, a rectangle of its pixels, the "
          "pivot, the pixels per unit (100) and the border. A rectangle or pixels per unit of no size is an "
          "error")
      .Function("New", &NewSprite)
      .Property("texture", &Sprite::GetTexture)
      .Property("rect", &Sprite::GetRect)
      .Doc("in the texture's pixels, from the bottom left")
      .Property("pivot", &Sprite::Pivot)
      .Doc("a fraction of the rectangle")
      .Property("pixelsPerUnit", &Sprite::PixelsPerUnit)
      .Doc("the texture's pixels in one world unit")
      .Property("border", &Sprite::Border)
      .Doc("the pixels that slicing leaves unstretched: left, bottom, right, top");

  // There is no New, so a script gets a mesh by loading it. The vertex count is taken from the
  // geometry at each read, and the vertices themselves are not offered.
  Class<Mesh, Asset>("Engine.Mesh")
      .Doc(
          "Triangles in parts, each of which can have a material of its own, from a glTF file. It never "
          "changes once made.")
      .Property("vertexCount", [](Mesh& self) { return self.GetGeometry().vertices.size(); });
}

// What a material and a property block both answer. They differ in what a property that is not set
// gives, which `unsetFloat` and `unsetVector` say.
template <class T, class Base>
Class<T, Base>& WithProperties(Class<T, Base>& bound, const char* unsetFloat, const char* unsetVector) {
  // T must have all of these methods. MaterialPropertyBlock inherits them from PropertyBlock, and
  // a pointer to an inherited member works on the derived class too. SetColor has more than one
  // overload, so Pick names the parameters of the one meant. The same class object is returned, so
  // that the caller can go on adding members to it.
  return bound.Method("GetFloat", &T::GetFloat)
      .Doc(unsetFloat)
      .Method("SetFloat", &T::SetFloat)
      .Method("GetVector", &T::GetVector)
      .Doc(unsetVector)
      .Method("SetVector", &T::SetVector)
      .Method("GetColor", &T::GetColor)
      .Method("SetColor", Pick<PropertyId, const Color&>(&T::SetColor))
      .Method("GetTexture", &T::GetTexture)
      .Doc("nil when it is not set")
      .Method("SetTexture", &T::SetTexture);
}

// Shader is bound first, as the class that a material is made from. Material and the property
// block then share their getters and setters through WithProperties and differ in the two texts
// that say what an unset property gives.
void BindMaterials() {
  Class<Shader, Asset>("Engine.Shader")
      .Doc(
          "A shader program from a .glsl file, compiled once for each set of keywords when it is first drawn "
          "with.")
      .Function("Find", &Shader::Find)
      .Doc(
          "the asset \"Shaders/\" and the name, such as \"UI/UIGray\", of any open bundle or of Builtin; nil "
          "when there is none")
      .Property("fullName", &Shader::FullName)
      .Doc("the name that Find takes");

  // The class object is a temporary that lives until the end of this statement, and WithProperties
  // returns a reference to it. The chain therefore has to stay one statement; a reference kept for
  // a later one would dangle. The color and mainTexture getters are lambdas because GetColor and
  // GetTexture are called without a name there, and a bare member pointer would lose a default
  // argument.
  WithProperties(
      Class<Material, Asset>("Engine.Material")
          .Doc("A shader with values for its properties, from a .material.json file or made here. "
               "A getter gives the shader's default for a property that has not been set."),
      "a property that is not set gives the shader's default, which is 0 unless the shader gives one",
      "a property that is not set gives the shader's default, which is zeros unless the shader gives "
      "one; a number is a vector's x")
      .New<Shader&>()
      .Doc("a material of that shader with no values set")
      .Method("Copy", &Material::Copy)
      .Doc("a new material with the same shader, values and keywords")
      .Property("shader", &Material::GetShader, &Material::SetShader)
      .Property("renderQueue", &Material::RenderQueue, &Material::SetRenderQueue)
      .Doc(
          "lower queues draw first, and those up to 2500 before all that is sorted; the shader's unless set, "
          "and a negative one goes back to it")
      .Property(
          "color", [](Material& self) { return self.GetColor(); }, Pick<const Color&>(&Material::SetColor))
      .Doc("the property \"_Color\"")
      .Property(
          "mainTexture", [](Material& self) { return self.GetTexture(); },
          [](Material& self, Handle<Texture> texture) { self.SetTexture("_MainTex", std::move(texture)); })
      .Doc("the property \"_MainTex\"")
      .Method("HasProperty", &Material::HasProperty)
      .Doc("whether the shader declares it")
      .Method("GetTextureScale", &Material::GetTextureScale)
      .Doc("the vec2 property named after the texture with \"Scale\" at the end, as \"_MainTexScale\"")
      .Method("SetTextureScale", &Material::SetTextureScale)
      .Method("GetTextureOffset", &Material::GetTextureOffset)
      .Doc("the vec2 property named after the texture with \"Offset\" at the end, as \"_MainTexOffset\"")
      .Method("SetTextureOffset", &Material::SetTextureOffset)
      .Method("IsKeywordEnabled", &Material::IsKeywordEnabled)
      .Method("EnableKeyword", &Material::EnableKeyword)
      .Doc("a keyword is defined as a macro for the shader; one that is not an identifier is an error")
      .Method("DisableKeyword", &Material::DisableKeyword);

  // Gets the same property methods as a material, but no shader stands behind it to supply
  // defaults, hence the other texts. Clear is named through PropertyBlock, the base that declares
  // it, and works on the script's object all the same.
  WithProperties(
      Class<MaterialPropertyBlock>("Engine.PropertyBlock")
          .Doc("Values for shader properties that a renderer lays over those of all its materials, without "
               "copying them. A renderer takes a copy of it, so set it again after a change."),
      "a property that is not set gives 0",
      "a property that is not set gives zeros; a number is a vector's x")
      .New<>()
      .Doc("an empty block")
      .Method("Clear", &PropertyBlock::Clear)
      .Doc("removes every value");
}

// ClearMode comes ahead of the camera's clearMode field, which has that type. What a script sets
// is a field, and what the camera works out from its settings, such as pixelRect and aspect, is a
// property without a setter.
void BindCamera() {
  Enum<ClearMode>("Engine.ClearMode",
                  "What a camera wipes from its viewport before it draws: Color wipes the depth too.");
  // The four point conversions come in pairs that undo each other, world to screen and back, world
  // to viewport and back. The z of a screen or viewport point is a distance, so a script that
  // turns a mouse position into a world point has to fill it in; left at 0, it means a point at
  // the camera itself.
  Class<Camera, Component>("Engine.Camera")
      .Doc(
          "Looks along its object's +Z and draws what it sees, on the screen or into a texture. A screen "
          "point is in pixels from the bottom left, with z the distance in front of the camera; a viewport "
          "point has fractions of the viewport in place of pixels.")
      .StaticProperty("main", &Camera::Main)
      .Doc("the enabled camera whose object is tagged \"MainCamera\"; nil when there is none")
      .Field("orthographic", &Camera::orthographic)
      .Doc("true: things keep their size at any distance; false: a perspective of fieldOfView")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Doc("half of the height seen, in world units")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Doc("the angle from bottom to top, in degrees, when it is not orthographic")
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Doc("higher ones draw later")
      .Field("clearMode", &Camera::clearMode)
      .Doc("what it wipes from its viewport before it draws; Color wipes the depth too")
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask)
      .Doc("the layers that it draws, a bit for each")
      .Field("rect", &Camera::rect)
      .Doc("the viewport, as fractions of the target")
      .Field("targetTexture", &Camera::targetTexture)
      .Doc("draws into it in place of the screen")
      .Property("pixelRect", &Camera::PixelRect)
      .Doc("the part of the viewport that is on the target, in pixels")
      .Property("aspect", &Camera::Aspect)
      .Doc("the viewport's width over its height")
      .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
      .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
      .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
      .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
      .Method("ScreenPointToRay",
              [](Camera& self, Vector2 point) {
                // The ray is taken apart into a pair, origin first, so that a script receives two
                // vectors, which is the form that a ray cast by origin and direction needs.
                Ray ray = self.ScreenPointToRay(point);
                return std::pair(ray.origin, ray.direction);
              })
      .Doc("the origin, on the near plane, and the direction of length 1 of the ray through the screen point")
      .Method("Render", &RenderCamera)
      .Doc("draws now what it sees, enabled or not, into its target texture; an error when it has none");
}

// Bound from the base down: Drawable holds the place in the draw order, Renderer adds the
// materials, and each kind below adds what it draws. A script finds sortingOrder or material on
// any of these kinds through its bases.
void BindRenderers() {
  // The sorting layer can be reached in two ways, by its place in the settings and by its name. An
  // unknown value falls back to the first layer without an error, so a misspelt name shows up as a
  // wrong draw order.
  Class<Drawable, Component>("Engine.Drawable")
      .Doc(
          "A renderer or a canvas: something with a place in the draw order, which goes by sorting layer, "
          "sorting order, render queue and distance, far to near.")
      .Property("sortingOrder", &Drawable::SortingOrder, &Drawable::SetSortingOrder)
      .Doc("higher ones draw later within a sorting layer")
      .Property("sortingLayerID", &Drawable::SortingLayerId, &Drawable::SetSortingLayerId)
      .Doc("the sorting layer's place in the settings; an unknown one gives the first")
      .Property("sortingLayer", &Drawable::SortingLayer, &Drawable::SetSortingLayer)
      .Doc("the sorting layer by name; an unknown one gives the first");

  // The own and shared properties have the same setters and differ in their getters. Say two
  // renderers share one material: reading material on the first gives it a copy, and a colour set
  // there leaves the second as it was, while a colour set through sharedMaterial changes both.
  // Code that just looks should read the shared ones, since reading the own ones makes copies. A
  // property block is copied on the way out and must be set again for a change to show.
  Class<Renderer, Drawable>("Engine.Renderer")
      .Doc(
          "Draws one object with a list of materials, seen by the cameras whose culling mask has the "
          "object's layer.")
      .Property("material", &Renderer::OwnMaterial, &Renderer::SetSharedMaterial)
      .Doc(
          "its own first material: reading it first replaces the shared one with a copy, named with \" "
          "(Instance)\", that only it uses; setting it sets the shared one")
      .Property("materials", &Renderer::OwnMaterials, &Renderer::SetSharedMaterials)
      .Doc("its own materials, each copied at first reading as with material")
      .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
      .Doc(
          "the first material that it draws with, which others may be using too; the default material when "
          "it was given none")
      .Property("sharedMaterials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials)
      .Doc("never empty: a renderer given none has the default material")
      .Method("GetPropertyBlock",
              [](Renderer& self) { return std::make_shared<MaterialPropertyBlock>(self.GetPropertyBlock()); })
      .Doc("a copy of the values that it lays over its materials")
      .Method("SetPropertyBlock",
              [](Renderer& self, MaterialPropertyBlock& block) { self.SetPropertyBlock(block); })
      .Doc("lays these values over all its materials, without copying them");

  // These are plain fields, so a script's write lands in the component with no setter in between.
  // Materials and draw order come from the bases.
  Class<SpriteRenderer, Renderer>("Engine.SpriteRenderer")
      .Doc("Draws a sprite in its object's XY plane, with the pivot at the object's position.")
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Doc("multiplies the sprite's colours")
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);

  // A mesh of 3 parts with 2 materials draws part 1 with the first and parts 2 and 3 with the
  // second. A mesh of 2 parts with 3 materials draws part 2 twice, with the second and then the
  // third.
  Class<MeshRenderer, Renderer>("Engine.MeshRenderer")
      .Doc(
          "Draws each part of a mesh with the material of the same number. Further materials draw the last "
          "part again, as layers; further parts take the last material.")
      .Field("mesh", &MeshRenderer::mesh);
  // Adds no members of its own. It is bound as a class so that scripts can ask for it by name, and
  // a search for MeshRenderer finds it too.
  Class<SkinnedMeshRenderer, MeshRenderer>("Engine.SkinnedMeshRenderer")
      .Doc("The mesh of a rigged model, drawn in its rest pose: bones are not animated.");

  // Positions are made by setting positionCount and then filled in one by one. With a count of 2,
  // SetPosition(3, p) is an error and does not lengthen the line. Both position methods go through
  // PositionIndex, so that they count and fail alike.
  Class<LineRenderer, Renderer>("Engine.LineRenderer")
      .Doc(
          "Draws a ribbon through its positions, turned to face the camera. The texture's u runs from 0 to 1 "
          "along it, and v across.")
      .Field("startWidth", &LineRenderer::startWidth)
      .Doc("in world units")
      .Field("endWidth", &LineRenderer::endWidth)
      .Doc("in world units")
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Doc("true: the positions are in the world; false: in the object's space")
      .Property("positionCount", &LineRenderer::PositionCount, &LineRenderer::SetPositionCount)
      .Doc("from 0 to 65536; another is an error. New positions are at the origin")
      .Method("GetPosition",
              [](LineRenderer& self, int number) { return self.GetPosition(PositionIndex(self, number)); })
      .Doc("counted from 1; one outside is an error")
      .Method("SetPosition",
              [](LineRenderer& self, int number, Vector3 position) {
                // The number is checked before SetPosition is entered, so a bad one leaves the
                // line unchanged.
                self.SetPosition(PositionIndex(self, number), position);
              })
      .Doc("counted from 1; one outside is an error");

  // A round of 2 seconds with a rate of 10 and a burst of 5 emits about 25 particles, and with
  // loop on the next round follows. Stop ends the emission but leaves the living particles, so
  // particleCount can stay above 0 for a while after it; Clear is what takes them away. Play, Stop
  // and Clear reach the systems below as well, so an effect built from several is run from its top
  // object.
  Class<ParticleSystem, Renderer>("Engine.ParticleSystem")
      .Doc(
          "Emits, moves and draws small pictures that face the camera. They fly in the object's XY plane on "
          "scaled time, and their sizes and speeds follow the object's scale.")
      .Field("playOnEnable", &ParticleSystem::playOnEnable)
      .Doc("starts playing whenever it is enabled")
      .Field("loop", &ParticleSystem::loop)
      .Doc("starts a new round at the end of each")
      .Field("duration", &ParticleSystem::duration)
      .Doc("the seconds of one round of emission")
      .Field("rate", &ParticleSystem::rate)
      .Doc("particles a second")
      .Field("burst", &ParticleSystem::burst)
      .Doc("particles at the start of each round")
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Doc("in seconds")
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Doc("in world units a second")
      .Field("startSize", &ParticleSystem::startSize)
      .Field("sizePerAxis", &ParticleSystem::sizePerAxis)
      .Doc("when true, startSizes holds in place of startSize")
      .Field("startSizes", &ParticleSystem::startSizes)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("sprite", &ParticleSystem::sprite)
      .Doc("without one, the material's texture")
      .Property("isPlaying", &ParticleSystem::IsPlaying)
      .Doc("from Play until Stop, or until a system that does not loop has seen its last particle end")
      .Property("particleCount", &ParticleSystem::ParticleCount)
      .Method("Play", &ParticleSystem::Play)
      .Doc("on the systems of the objects below it too")
      .Method("Stop", &ParticleSystem::Stop)
      .Doc("ends emission here and below; the particles live out their time")
      .Method("Clear", &ParticleSystem::Clear)
      .Doc("removes the particles here and below");
}

}  // namespace

// The one entry point here for the rest of the bindings. Each binder registers its own classes and
// hands nothing to the next.
void BindRender() {
  BindPictures();
  BindMaterials();
  BindCamera();
  BindRenderers();
  // These belong to no class and go into the Engine table itself. CaptureScreen's result is put in
  // a new shared texture, so that the script can hold it, read its pixels or encode it. The
  // statistics pass through the conversion at the top and arrive as a table.
  Table("Engine")
      .Function("CaptureScreen", [] { return std::make_shared<Texture>(CaptureScreen()); })
      .Doc(
          "draws the scene as it stands now and gives the screen's pixels, all opaque; it needs neither a "
          "window nor a graphics card")
      .StaticProperty("drawStatistics", &LastDrawStatistics)
      .Doc("the draw calls and triangles of the last picture");
}

}  // namespace fenmo::lua
