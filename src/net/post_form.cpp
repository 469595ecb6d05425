/*
 * Keeps keys unique by a linear search and renders each value as a quoted JSON string, numbers
 * included.
 */
#include "net/post_form.h"

#include <algorithm>

#include "base/json.h"

namespace fenmo {

// A repeated key keeps its place: a=1, b=2, a=3 renders as {"a":"3","b":"2"}.
void PostForm::Add(std::string_view key, std::string_view value) {
  auto entry = std::ranges::find(dict_, key, &FormFields::value_type::first);
  if (entry == dict_.end()) {
    dict_.emplace_back(key, value);
  } else {
    entry->second = value;
  }
}

std::string PostForm::ToString() const {
  std::string members;
  for (const auto& [key, value] : dict_) {
    members += fmt::format("{}{}:{}", members.empty() ? "" : ",", QuoteJson(key), QuoteJson(value));
  }
  return "{" + members + "}";
}

}  // namespace fenmo
