/*
 * Splits an enumeration's written list into names, and finds the first entry that matches a name
 * or a value.
 */
#include "base/enum_names.h"

#include "base/strings.h"

namespace fenmo {

EnumNames::EnumNames(std::string_view name, std::string_view list)
    : name_(Split(name, "::").back()), list_(list) {
  // The 0 only holds the place: the public constructor then fills in the values by position.
  for (std::string_view entry : Split(list, ",")) entries_.push_back({Trim(entry), 0});
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

std::string_view EnumNames::NameOf(int value) const {
  for (const Entry& entry : entries_) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

}  // namespace fenmo
