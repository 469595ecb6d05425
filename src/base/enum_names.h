#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace fenmo {

// The names of an enumeration's values, as templates and scripts spell them.
class EnumNames {
 public:
  struct Entry {
    std::string_view name;
    int value;
  };

  template <class Enum, size_t count>
  EnumNames(std::string_view name, std::string_view list, const std::array<Enum, count>& values)
      : EnumNames(name, list) {
    auto entry = entries_.begin();
    for (Enum value : values) (entry++)->value = static_cast<int>(value);
  }

  std::string_view Name() const { return name_; }
  // "Simple, Sliced, Filled"
  std::string_view List() const { return list_; }
  const std::vector<Entry>& Entries() const { return entries_; }

  std::optional<int> ValueOf(std::string_view name) const;
  // Empty for a value that has no name.
  std::string_view NameOf(int value) const;

 private:
  EnumNames(std::string_view name, std::string_view list);

  std::string_view name_;
  std::string_view list_;
  std::vector<Entry> entries_;
};

template <class Enum>
concept NamedEnum = requires(Enum value) {
  NamesOf(value);
};

}  // namespace fenmo

// Follows an enumeration at namespace scope: FENMO_ENUM_NAMES(ImageType, Simple, Sliced, Filled). ValuesOf
// gives the listed values in their order, as a constant.
#define FENMO_ENUM_NAMES(Enum, ...)                                              \
  constexpr auto ValuesOf(Enum) {                                                \
    using enum Enum;                                                             \
    return std::array{__VA_ARGS__};                                              \
  }                                                                              \
  inline const ::fenmo::EnumNames& NamesOf(Enum value) {                         \
    static const ::fenmo::EnumNames names(#Enum, #__VA_ARGS__, ValuesOf(value)); \
    return names;                                                                \
  }
