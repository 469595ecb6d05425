#pragma once

#include <variant>

#include "engine/render/texture.h"

namespace fenmo {

// The name of a shader property, as a number that is cheap to compare. Keep one in a static where a
// property is written often. Main thread only.
class PropertyId {
 public:
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  const std::string& Name() const { return *name_; }
  bool operator==(const PropertyId&) const = default;

 private:
  const std::string* name_;
};

// Values for shader properties. A material has its own, and a renderer may lay more over them.
// A getter gives zeros or nothing for a property that is absent or of the other kind.
class PropertyBlock {
 public:
  // A number is the x of a vector.
  using Value = std::variant<Vector4, Handle<Texture>>;

  const Value* Find(PropertyId id) const;
  void Set(PropertyId id, Value value);
  bool IsEmpty() const { return values_.empty(); }
  void Clear() { values_.clear(); }

  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
  Vector4 GetVector(PropertyId id) const;
  void SetVector(PropertyId id, Vector4 value) { Set(id, value); }
  Color GetColor(PropertyId id) const;
  void SetColor(PropertyId id, const Color& color) { SetVector(id, {color.r, color.g, color.b, color.a}); }
  Handle<Texture> GetTexture(PropertyId id) const;
  void SetTexture(PropertyId id, Handle<Texture> texture) { Set(id, std::move(texture)); }

  bool operator==(const PropertyBlock&) const = default;

 private:
  std::vector<std::pair<PropertyId, Value>> values_;
};

}  // namespace fenmo
