/*
 * Holds a shader with the properties, keywords and queue that vary it, and reads them from JSON.
 * Load finds the shader first and then walks the fields, leaving each property to ReadProperty,
 * which goes by the type of the JSON value. What a material does not set itself comes from its
 * shader's defaults, by way of Holder. The keywords stay sorted and free of duplicates, because
 * GpuProgram::Of looks up compiled programs by the whole list.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <cctype>

#include "base/error.h"

namespace fenmo {
namespace {

// A number, an array of up to four, a colour such as "#ff8800", or the name of a texture.
void ReadProperty(Material& material, PropertyId id, const Json& json, AssetFile& file) {
  if (json.IsNumber()) return material.SetFloat(id, json.AsFloat());
  if (json.IsArray()) {
    std::vector<Json> items = json.Items();
    // The vector below has room for four, so a longer array must stop here.
    if (items.size() > 4) json.Fail("expected at most 4 numbers");
    // Three numbers get a fourth of 1, so [1, 0.5, 0] is an opaque colour. Fewer are filled up
    // with 0: [2, 3] becomes (2, 3, 0, 0).
    Vector4 vector(0, 0, 0, items.size() == 3 ? 1 : 0);
    for (int i = 0; i < std::ssize(items); ++i) vector[i] = items[i].AsFloat();
    return material.SetVector(id, vector);
  }
  if (json.AsString().starts_with('#')) {
    Color color;
    LoadValue(color, json, file);
    return material.SetColor(id, color);
  }
  Handle<Texture> texture;
  LoadValue(texture, json, file);
  material.SetTexture(id, texture);
}

}  // namespace

Material::Material(Handle<Shader> shader) : shader_(std::move(shader)) {
  if (shader_) SetName(shader_->FullName());
}

std::shared_ptr<Material> Material::Load(AssetFile& file) {
  Json json = file.ParseJson();
  Handle<Shader> shader;
  // The name is made into a JSON string again, so that LoadValue can resolve it like any other
  // reference: "Default" is looked up as "Shaders/Default".
  LoadValue(shader, Json::Parse(QuoteJson("Shaders/" + json["shader"].AsString()), file.Path()), file);

  auto material = std::make_shared<Material>(shader);
  for (const auto& [key, value] : json.Members()) {
    if (key == "renderQueue") {
      material->SetRenderQueue(value.AsInt());
    } else if (key == "keywords") {
      for (const Json& keyword : value.Items()) material->EnableKeyword(keyword.AsString());
    } else if (key == "properties") {
      for (const auto& [name, property] : value.Members()) ReadProperty(*material, name, property, file);
    } else if (key != "shader") {
      // An unknown key is an error, so a misspelt field does not pass unnoticed. The shader's key
      // is let by because it was read above.
      value.Fail("no such field (there are: shader, properties, keywords, renderQueue)");
    }
  }
  return material;
}

std::shared_ptr<Material> Material::MakePlaceholder() {
  return std::make_shared<Material>(Shader::MakePlaceholder());
}

Material& Material::Default() {
  static std::shared_ptr<Material> material;
  // Makes the material anew when it is no longer live or has lost its shader. The old one may be
  // freed then, so ask again rather than keep the reference.
  if (!material || !material->IsLive() || !material->shader_) {
    material = std::make_shared<Material>(Shader::Require("Default"));
  }
  return *material;
}

int Material::RenderQueue() const {
  // A negative queue_ counts as not set, and leaves the choice to the shader.
  if (queue_ >= 0) return queue_;
  return shader_ ? shader_->GetStates().queue : transparentQueue;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::ranges::find(keywords_, keyword) != keywords_.end();
}

void Material::EnableKeyword(std::string_view keyword) {
  // The parameter is unsigned because std::isalnum is undefined for negative characters.
  auto isWordCharacter = [](unsigned char each) { return std::isalnum(each) || each == '_'; };
  // The keyword becomes a define line in the shader's text, where a space or a line break would
  // change the meaning.
  if (keyword.empty() || !std::ranges::all_of(keyword, isWordCharacter)) {
    throw Error("\"{}\" cannot be a shader keyword: use letters, digits and underscores", keyword);
  }
  // Goes in at its sorted place, so enabling B and then A gives the same list as A and then B, and
  // both share one compiled program.
  if (!IsKeywordEnabled(keyword)) keywords_.emplace(std::ranges::lower_bound(keywords_, keyword), keyword);
}

Vector2 Material::GetTextureScale(PropertyId texture) const {
  // The scale of "_MainTex" is an ordinary property named "_MainTexScale", so a shader can read it
  // as a uniform and give it a default.
  PropertyId id = texture.Name() + "Scale";
  return Holder(id).Find(id) ? Vector2(GetVector(id)) : Vector2(1, 1);
}

void Material::SetTextureScale(PropertyId texture, Vector2 scale) {
  SetVector(texture.Name() + "Scale", {scale, 0, 0});
}

void Material::SetTextureOffset(PropertyId texture, Vector2 offset) {
  SetVector(texture.Name() + "Offset", {offset, 0, 0});
}

// Where to read a property from: the material if it has a value, or else the shader's defaults.
// The block returned need not hold the id, so a caller that cares must try Find on it, as
// GetTextureScale does.
const PropertyBlock& Material::Holder(PropertyId id) const {
  return properties_.Find(id) || !shader_ ? properties_ : shader_->Defaults();
}

}  // namespace fenmo
