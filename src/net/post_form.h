#pragma once

#include <fmt/core.h>

#include "base/enum_names.h"
#include "engine/web/http.h"

namespace fenmo {

// Texts by key that render as a flat JSON object, in the order of their first adding.
class PostForm {
 public:
  void Add(std::string_view key, std::string_view value);
  void Add(std::string_view key, const PostForm& obj) { Add(key, obj.ToString()); }

  template <class T>
  requires std::is_arithmetic_v<T> || NamedEnum<T>
  void Add(std::string_view key, T obj) {
    if constexpr (NamedEnum<T>) {
      Add(key, NamesOf(obj).NameOf(static_cast<int>(obj)));
    } else if constexpr (std::is_same_v<T, bool>) {
      Add(key, obj ? "True" : "False");
    } else {
      Add(key, fmt::format("{}", obj));
    }
  }

  void Clean() { dict_.clear(); }
  std::string ToString() const;

 private:
  FormFields dict_;
};

}  // namespace fenmo
