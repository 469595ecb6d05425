#pragma once

#include <optional>

#include "engine/render/shader.h"

namespace fenmo {

// A shader with values for its properties, from a ".material.json" file or made at run time. A getter
// gives the shader's default for a property that has not been set. Main thread only.
class Material final : public Asset {
 public:
  explicit Material(Handle<Shader> shader);

  static std::shared_ptr<Material> Load(AssetFile& file);
  static std::shared_ptr<Material> MakePlaceholder();
  // Texture times colour, blended: what is used where no material is set.
  static Material& Default();

  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  const Handle<Shader>& GetShader() const { return shader_; }
  bool UsesShader(std::string_view name) const { return shader_ && shader_->FullName() == name; }
  void SetShader(Handle<Shader> shader) { shader_ = std::move(shader); }

  // The shader's, unless one is set. A negative queue goes back to that.
  int RenderQueue() const;
  void SetRenderQueue(int queue) { queue_ = queue; }

  // Each is defined as a macro for the shader. Sorted.
  const std::vector<std::string>& Keywords() const { return keywords_; }
  bool IsKeywordEnabled(std::string_view keyword) const;
  // Raises an Error unless the keyword is an identifier.
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword) { std::erase(keywords_, keyword); }

  // Whether the shader declares it.
  bool HasProperty(PropertyId id) const { return shader_ && shader_->Defaults().Find(id); }
  const PropertyBlock& Properties() const { return properties_; }

  float GetFloat(PropertyId id) const { return Holder(id).GetFloat(id); }
  void SetFloat(PropertyId id, float value) { properties_.SetFloat(id, value); }
  void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
  Vector4 GetVector(PropertyId id) const { return Holder(id).GetVector(id); }
  void SetVector(PropertyId id, Vector4 value) { properties_.SetVector(id, value); }
  Color GetColor(PropertyId id = "_Color") const { return Holder(id).GetColor(id); }
  void SetColor(PropertyId id, const Color& color) { properties_.SetColor(id, color); }
  void SetColor(const Color& color) { SetColor("_Color", color); }
  Handle<Texture> GetTexture(PropertyId id = "_MainTex") const { return properties_.GetTexture(id); }
  void SetTexture(PropertyId id, Handle<Texture> texture) { properties_.SetTexture(id, std::move(texture)); }

  // These are the vec2 properties named after the texture: "_MainTexScale" and "_MainTexOffset".
  Vector2 GetTextureScale(PropertyId texture) const;
  void SetTextureScale(PropertyId texture, Vector2 scale);
  Vector2 GetTextureOffset(PropertyId texture) const { return GetVector(texture.Name() + "Offset"); }
  void SetTextureOffset(PropertyId texture, Vector2 offset);

 private:
  const PropertyBlock& Holder(PropertyId id) const;

  Handle<Shader> shader_;
  PropertyBlock properties_;
  std::vector<std::string> keywords_;
  int queue_ = -1;
};

}  // namespace fenmo
