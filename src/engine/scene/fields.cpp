/*
 * Turns the fields that a component or record declares into a table of name, address and
 * type-erased functions, and loads, copies and lists values through it. Load finds each JSON
 * member's field by name and runs its load function, which reaches the matching LoadValue
 * overload; records and containers recurse from there. CopyFrom pairs two tables by position
 * instead. The table holds bare addresses, so it must not outlive the object it describes.
 */
#include "engine/scene/fields.h"

#include "base/error.h"

namespace fenmo {
namespace {

// Fills as many of `channels` as the array has items, which must be at least `fewest`.
void LoadFloats(const Json& json, size_t fewest, std::initializer_list<float*> channels) {
  std::vector<Json> items = json.Items();
  // The count is checked before anything is written, so an array of the wrong length leaves the
  // value as it was.
  if (items.size() < fewest || items.size() > channels.size()) {
    json.Fail(fmt::format("expected {} numbers, found {}", channels.size(), items.size()));
  }
  for (size_t i = 0; i < items.size(); ++i) *channels.begin()[i] = items[i].AsFloat();
}

}  // namespace

void LoadValue(bool& value, const Json& json, LoadContext&) { value = json.AsBool(); }
void LoadValue(int& value, const Json& json, LoadContext&) { value = json.AsInt(); }
void LoadValue(int64_t& value, const Json& json, LoadContext&) { value = json.AsInt64(); }
void LoadValue(float& value, const Json& json, LoadContext&) { value = json.AsFloat(); }
void LoadValue(double& value, const Json& json, LoadContext&) { value = json.AsDouble(); }
void LoadValue(std::string& value, const Json& json, LoadContext&) { value = json.AsString(); }
void LoadValue(Vector2& value, const Json& json, LoadContext&) { LoadFloats(json, 2, {&value.x, &value.y}); }

void LoadValue(Vector3& value, const Json& json, LoadContext&) {
  LoadFloats(json, 2, {&value.x, &value.y, &value.z});
}

void LoadValue(Vector4& value, const Json& json, LoadContext&) {
  LoadFloats(json, 4, {&value.x, &value.y, &value.z, &value.w});
}

void LoadValue(Rect& value, const Json& json, LoadContext&) {
  LoadFloats(json, 4, {&value.x, &value.y, &value.width, &value.height});
}

void LoadValue(Color& value, const Json& json, LoadContext&) {
  // The reset comes first so that three numbers give the alpha of a default Color, not the one the
  // field held before.
  value = {};
  if (!json.IsString()) return LoadFloats(json, 3, {&value.r, &value.g, &value.b, &value.a});
  std::optional<Color> color = ParseColor(json.AsString());
  if (!color) json.Fail("expected a colour such as \"#ff8800\" or \"#ff880080\"");
  value = *color;
}

int LoadEnumValue(const Json& json, const EnumNames& names) {
  std::optional<int> value = json.IsString() ? names.ValueOf(json.AsString()) : json.AsInt();
  // A number must match a named value too, so the cast in the caller yields only listed values.
  if (!value || names.NameOf(*value).empty()) json.Fail(fmt::format("expected one of {}", names.List()));
  return *value;
}

void Fields::Load(const Json& object, LoadContext& context, std::string_view ignored) const {
  // Fields that the JSON leaves out keep their values. Those loaded before an error stay changed.
  for (const auto& [name, json] : object.Members()) {
    if (const Field* field = Named(name)) {
      field->kind->load(field->value, json, context);
    } else if (name != ignored) {
      std::string known;
      for (const Field& other : fields_) known.append(known.empty() ? "" : ", ").append(other.name);
      json.Fail(fmt::format("no such field (there are: {})", known.empty() ? "none" : known));
    }
  }
}

void Fields::CopyFrom(const Fields& original, const CopyContext& context) const {
  for (size_t i = 0; i < fields_.size(); ++i) {
    // The copy function casts both addresses to one type, so both lists must declare the same
    // fields in the same order.
    fields_[i].kind->copy(fields_[i].value, original.fields_[i].value, context);
  }
}

const Fields::Field* Fields::Named(std::string_view name) const {
  for (const Field& field : fields_) {
    // If a name is declared twice, the first field wins.
    if (field.name == name) return &field;
  }
  return nullptr;
}

std::vector<Fields::Declared> Fields::List() const {
  std::vector<Declared> list;
  for (const Field& field : fields_) list.push_back({field.name, field.kind->type, field.value});
  return list;
}

}  // namespace fenmo
