#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {

template <>
struct Convert<PropertyId> : Convert<std::string_view> {
  static PropertyId Get(Stack stack, int index) { return stack.StringAt(index); }
};

template <>
struct Convert<DrawStatistics> : AsTable<DrawStatistics> {
  static void Members(const DrawStatistics& statistics, const Writer& write) {
    write("drawCalls", statistics.drawCalls);
    write("triangles", statistics.triangles);
  }
};

namespace {

// A property block as scripts hold it.
struct MaterialPropertyBlock final : Object, PropertyBlock {
  explicit MaterialPropertyBlock(PropertyBlock values = {}) : PropertyBlock(std::move(values)) {}
};

std::shared_ptr<Sprite> NewSprite(Texture& texture, Rect rect, Vector2 pivot,
                                  std::optional<float> pixelsPerUnit, const std::optional<Vector4>& border) {
  return std::make_shared<Sprite>(texture, rect, pivot, pixelsPerUnit.value_or(Sprite::defaultPixelsPerUnit),
                                  border.value_or(Vector4()));
}

// Scripts count a line's positions from 1.
int PositionIndex(const LineRenderer& line, int number) {
  if (number < 1 || number > line.PositionCount()) {
    throw Error("the line has {} positions, counted from 1; there is no position {}", line.PositionCount(),
                number);
  }
  return number - 1;
}

void BindPictures() {
  Enum<FilterMode>("Engine.FilterMode");
  Enum<WrapMode>("Engine.WrapMode");

  Class<Texture, Asset>("Engine.Texture")
      .New<int, int>()
      .Function("Decode", [](ByteView file) { return std::make_shared<Texture>(Picture::Decode(file)); })
      .Property("width", &Texture::Width)
      .Property("height", &Texture::Height)
      .Field("filterMode", &Texture::filterMode)
      .Field("wrapMode", &Texture::wrapMode)
      .Method("GetPixel", &Texture::GetPixel)
      .Method("SetPixel", &Texture::SetPixel)
      .Method("EncodeToPNG", [](Texture& self) { return self.Pixels().EncodePng(); });

  Class<RenderTexture, Texture>("Engine.RenderTexture")
      .New<int, int>()
      .New<int, int, int>()
      .Property("depth", &RenderTexture::DepthBits);

  Class<Sprite, Asset>("Engine.Sprite")
      .New<Texture&>()
      .Function("New", &NewSprite)
      .Property("texture", &Sprite::GetTexture)
      .Property("rect", &Sprite::GetRect)
      .Property("pivot", &Sprite::Pivot)
      .Property("pixelsPerUnit", &Sprite::PixelsPerUnit)
      .Property("border", &Sprite::Border);

  Class<Mesh, Asset>("Engine.Mesh").Property("vertexCount", [](Mesh& self) {
    return self.GetGeometry().vertices.size();
  });
}

// What a material and a property block both answer.
template <class T, class Base>
Class<T, Base>& WithProperties(Class<T, Base>&& bound) {
  return bound.Method("GetFloat", &T::GetFloat)
      .Method("SetFloat", &T::SetFloat)
      .Method("GetVector", &T::GetVector)
      .Method("SetVector", &T::SetVector)
      .Method("GetColor", &T::GetColor)
      .Method("SetColor", Pick<PropertyId, const Color&>(&T::SetColor))
      .Method("GetTexture", &T::GetTexture)
      .Method("SetTexture", &T::SetTexture);
}

void BindMaterials() {
  Class<Shader, Asset>("Engine.Shader")
      .Function("Find", &Shader::Find)
      .Property("fullName", &Shader::FullName);

  WithProperties(Class<Material, Asset>("Engine.Material"))
      .New<Shader&>()
      .Method("Copy", &Material::Copy)
      .Property("shader", &Material::GetShader, &Material::SetShader)
      .Property("renderQueue", &Material::RenderQueue, &Material::SetRenderQueue)
      .Property(
          "color", [](Material& self) { return self.GetColor(); }, Pick<const Color&>(&Material::SetColor))
      .Property(
          "mainTexture", [](Material& self) { return self.GetTexture(); },
          [](Material& self, Handle<Texture> texture) { self.SetTexture("_MainTex", std::move(texture)); })
      .Method("HasProperty", &Material::HasProperty)
      .Method("GetTextureScale", &Material::GetTextureScale)
      .Method("SetTextureScale", &Material::SetTextureScale)
      .Method("GetTextureOffset", &Material::GetTextureOffset)
      .Method("SetTextureOffset", &Material::SetTextureOffset)
      .Method("IsKeywordEnabled", &Material::IsKeywordEnabled)
      .Method("EnableKeyword", &Material::EnableKeyword)
      .Method("DisableKeyword", &Material::DisableKeyword);

  WithProperties(Class<MaterialPropertyBlock>("Engine.PropertyBlock"))
      .New<>()
      .Method("Clear", &PropertyBlock::Clear);
}

void BindCamera() {
  Enum<ClearMode>("Engine.ClearMode");
  Class<Camera, Component>("Engine.Camera")
      .StaticProperty("main", &Camera::Main)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("clearMode", &Camera::clearMode)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("rect", &Camera::rect)
      .Field("targetTexture", &Camera::targetTexture)
      .Property("pixelRect", &Camera::PixelRect)
      .Property("aspect", &Camera::Aspect)
      .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
      .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
      .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
      .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
      .Method("ScreenPointToRay",
              [](Camera& self, Vector2 point) {
                Ray ray = self.ScreenPointToRay(point);
                return std::pair(ray.origin, ray.direction);
              })
      .Method("Render", &RenderCamera);
}

void BindRenderers() {
  Class<Drawable, Component>("Engine.Drawable")
      .Property("sortingOrder", &Drawable::SortingOrder, &Drawable::SetSortingOrder)
      .Property("sortingLayerID", &Drawable::SortingLayerId, &Drawable::SetSortingLayerId)
      .Property("sortingLayer", &Drawable::SortingLayer, &Drawable::SetSortingLayer);

  Class<Renderer, Drawable>("Engine.Renderer")
      .Property("material", &Renderer::OwnMaterial, &Renderer::SetSharedMaterial)
      .Property("materials", &Renderer::OwnMaterials, &Renderer::SetSharedMaterials)
      .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
      .Property("sharedMaterials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials)
      .Method("GetPropertyBlock",
              [](Renderer& self) { return std::make_shared<MaterialPropertyBlock>(self.GetPropertyBlock()); })
      .Method("SetPropertyBlock",
              [](Renderer& self, MaterialPropertyBlock& block) { self.SetPropertyBlock(block); });

  Class<SpriteRenderer, Renderer>("Engine.SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);

  Class<MeshRenderer, Renderer>("Engine.MeshRenderer").Field("mesh", &MeshRenderer::mesh);
  Class<SkinnedMeshRenderer, MeshRenderer>("Engine.SkinnedMeshRenderer");

  Class<LineRenderer, Renderer>("Engine.LineRenderer")
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Property("positionCount", &LineRenderer::PositionCount, &LineRenderer::SetPositionCount)
      .Method("GetPosition",
              [](LineRenderer& self, int number) { return self.GetPosition(PositionIndex(self, number)); })
      .Method("SetPosition", [](LineRenderer& self, int number, Vector3 position) {
        self.SetPosition(PositionIndex(self, number), position);
      });

  Class<ParticleSystem, Renderer>("Engine.ParticleSystem")
      .Field("playOnEnable", &ParticleSystem::playOnEnable)
      .Field("loop", &ParticleSystem::loop)
      .Field("duration", &ParticleSystem::duration)
      .Field("rate", &ParticleSystem::rate)
      .Field("burst", &ParticleSystem::burst)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("sizePerAxis", &ParticleSystem::sizePerAxis)
      .Field("startSizes", &ParticleSystem::startSizes)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("sprite", &ParticleSystem::sprite)
      .Property("isPlaying", &ParticleSystem::IsPlaying)
      .Property("particleCount", &ParticleSystem::ParticleCount)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Clear", &ParticleSystem::Clear);
}

}  // namespace

void BindRender() {
  BindPictures();
  BindMaterials();
  BindCamera();
  BindRenderers();
  Table("Engine")
      .Function("CaptureScreen", [] { return std::make_shared<Texture>(CaptureScreen()); })
      .StaticProperty("drawStatistics", &LastDrawStatistics);
}

}  // namespace fenmo::lua
