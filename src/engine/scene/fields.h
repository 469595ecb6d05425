#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "base/json.h"
#include "base/strings.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

// Template fields. A component or record declares its fields once,
//
//   void DeclareFields(Fields& field) override {
//     field("speed", speed_);
//     field("target", target_);
//   }
//
// and that declaration serves loading, copying and animating. A field may be a bool, a number, a string,
// a vector, colour or rectangle, a named enumeration, a Handle, a record that declares fields of its own
// (by value or in a shared_ptr), or a vector or StringMap of any of these.
namespace fenmo {

// Finds the objects that a document names.
class LoadContext {
 public:
  // Raises an Error when `name` gives no object that is a `type`; `is` tests a candidate.
  virtual Handle<Object> Resolve(const Json& name, const std::type_info& type, bool (*is)(const Object&)) = 0;

 protected:
  ~LoadContext() = default;
};

// Knows the copy of each object of the tree that is being copied.
class CopyContext {
 public:
  // An object outside the tree stands for itself.
  virtual Object* CopyOf(Object* original) const = 0;

 protected:
  ~CopyContext() = default;
};

class Fields;

template <class T>
concept Record = requires(T record, Fields& fields) {
  record.DeclareFields(fields);
};

void LoadValue(bool& value, const Json& json, LoadContext&);
void LoadValue(int& value, const Json& json, LoadContext&);
void LoadValue(int64_t& value, const Json& json, LoadContext&);
void LoadValue(float& value, const Json& json, LoadContext&);
void LoadValue(double& value, const Json& json, LoadContext&);
void LoadValue(std::string& value, const Json& json, LoadContext&);
void LoadValue(Vector2& value, const Json& json, LoadContext&);  // [x, y]
void LoadValue(Vector3& value, const Json& json, LoadContext&);  // [x, y] keeps z
void LoadValue(Vector4& value, const Json& json, LoadContext&);
void LoadValue(Color& value, const Json& json, LoadContext&);  // "#rrggbb", "#rrggbbaa" or [r, g, b, a]
void LoadValue(Rect& value, const Json& json, LoadContext&);   // [x, y, width, height]
int LoadEnumValue(const Json& json, const EnumNames& names);   // by name or by number

template <NamedEnum Enum>
void LoadValue(Enum& value, const Json& json, LoadContext&) {
  value = static_cast<Enum>(LoadEnumValue(json, NamesOf(value)));
}

template <class T>
void LoadValue(Handle<T>& handle, const Json& json, LoadContext& context) {
  auto is = []([[maybe_unused]] const Object& object) {
    if constexpr (std::is_same_v<T, Object>) {
      return true;
    } else {
      return dynamic_cast<const T*>(&object) != nullptr;
    }
  };
  handle = json.IsNull() ? nullptr : static_cast<T*>(context.Resolve(json, typeid(T), is).Get());
}

template <Record T>
void LoadValue(std::shared_ptr<T>& record, const Json& json, LoadContext& context) {
  record = std::make_shared<T>();
  LoadValue(*record, json, context);
}

template <class T>
void LoadValue(std::vector<T>& list, const Json& json, LoadContext& context) {
  list.clear();
  for (const Json& item : json.Items()) LoadValue(list.emplace_back(), item, context);
}

template <class T>
void LoadValue(StringMap<T>& map, const Json& json, LoadContext& context) {
  map.clear();
  for (const auto& [key, item] : json.Members()) LoadValue(map[key], item, context);
}

template <class T>
void CopyValue(T& copy, T& original, const CopyContext&) {
  copy = original;
}

template <class T>
void CopyValue(Handle<T>& copy, Handle<T>& original, const CopyContext& context) {
  copy = original ? Handle<T>(static_cast<T*>(context.CopyOf(original.Get()))) : original;
}

template <Record T>
void CopyValue(std::shared_ptr<T>& copy, std::shared_ptr<T>& original, const CopyContext& context) {
  copy = original ? std::make_shared<T>() : nullptr;
  if (copy) CopyValue(*copy, *original, context);
}

template <class T>
void CopyValue(std::vector<T>& copy, std::vector<T>& original, const CopyContext& context) {
  copy.clear();
  for (T& item : original) CopyValue(copy.emplace_back(), item, context);
}

template <class T>
void CopyValue(StringMap<T>& copy, StringMap<T>& original, const CopyContext& context) {
  copy.clear();
  for (auto& [key, item] : original) CopyValue(copy[key], item, context);
}

// The fields of one component or record, good for as long as it stays where it is.
class Fields {
 public:
  template <Record T>
  static Fields Of(T& record) {
    Fields fields;
    record.DeclareFields(fields);
    return fields;
  }

  template <class T>
  void operator()(std::string_view name, T& value) {
    static constexpr Kind kind = {&typeid(T),
                                  [](void* to, const Json& json, LoadContext& context) {
                                    LoadValue(*static_cast<T*>(to), json, context);
                                  },
                                  [](void* to, void* from, const CopyContext& context) {
                                    CopyValue(*static_cast<T*>(to), *static_cast<T*>(from), context);
                                  }};
    fields_.push_back({name, &value, &kind});
  }

  // Sets the fields that the JSON object names. Any other member but `ignored` is an error.
  void Load(const Json& object, LoadContext& context, std::string_view ignored = {}) const;

  // `original` comes from an object of the same class.
  void CopyFrom(const Fields& original, const CopyContext& context) const;

  struct Declared {
    std::string_view name;
    const std::type_info* type;
    const void* value;
  };
  // In the order of declaration.
  std::vector<Declared> List() const;

  // The field of that name, when it is a T.
  template <class T>
  T* Find(std::string_view name) const {
    const Field* field = Named(name);
    return field && *field->kind->type == typeid(T) ? static_cast<T*>(field->value) : nullptr;
  }

 private:
  struct Kind {
    const std::type_info* type;
    void (*load)(void* to, const Json& json, LoadContext& context);
    void (*copy)(void* to, void* from, const CopyContext& context);
  };

  struct Field {
    std::string_view name;
    void* value;
    const Kind* kind;
  };

  const Field* Named(std::string_view name) const;

  std::vector<Field> fields_;
};

template <Record T>
void LoadValue(T& record, const Json& json, LoadContext& context) {
  Fields::Of(record).Load(json, context);
}

template <Record T>
void CopyValue(T& copy, T& original, const CopyContext& context) {
  Fields::Of(copy).CopyFrom(Fields::Of(original), context);
}

}  // namespace fenmo
