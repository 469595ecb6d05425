/*
 * Stores shader property values under interned names. PropertyId keeps one string for each
 * distinct name, so two ids are equal when their pointers are, and PropertyBlock searches its
 * short list by that comparison.
 */
#include "engine/render/property_block.h"

#include <set>

namespace fenmo {

PropertyId::PropertyId(std::string_view name) {
  // A set's elements stay where they are as it grows, so the pointers stay valid. std::less<> lets
  // find take a string_view without building a string.
  static std::set<std::string, std::less<>> names;
  auto known = names.find(name);
  name_ = &*(known != names.end() ? known : names.emplace(name).first);
}

const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const {
  for (const auto& [key, value] : values_) {
    if (key == id) return &value;
  }
  return nullptr;
}

void PropertyBlock::Set(PropertyId id, Value value) {
  if (const Value* present = Find(id)) {
    *const_cast<Value*>(present) = std::move(value);
  } else {
    values_.emplace_back(id, std::move(value));
  }
}

Vector4 PropertyBlock::GetVector(PropertyId id) const {
  // get_if gives null for a null pointer as well as for the other kind, so an absent property
  // needs no test of its own.
  const auto* vector = std::get_if<Vector4>(Find(id));
  return vector ? *vector : Vector4();
}

Color PropertyBlock::GetColor(PropertyId id) const {
  Vector4 channels = GetVector(id);
  return {channels.x, channels.y, channels.z, channels.w};
}

Handle<Texture> PropertyBlock::GetTexture(PropertyId id) const {
  const auto* texture = std::get_if<Handle<Texture>>(Find(id));
  return texture ? *texture : nullptr;
}

}  // namespace fenmo
