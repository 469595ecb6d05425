#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "base/error.h"

namespace fenmo {

// A view of a dictionary, which must outlive it. It shows the dictionary's later changes, and every attempt
// to make one through it raises an Error.
template <class TKey, class TValue, class Dictionary = std::map<TKey, TValue>>
class ReadOnlyDictionary {
 public:
  using Pair = std::pair<TKey, TValue>;

  explicit ReadOnlyDictionary(const Dictionary& dictionary) : _dictionary(dictionary) {}
  explicit ReadOnlyDictionary(Dictionary&&) = delete;

  static constexpr bool IsReadOnly() { return true; }
  int Count() const { return _dictionary.size(); }
  auto begin() const { return _dictionary.begin(); }
  auto end() const { return _dictionary.end(); }

  // Copies of the keys and the values as they are now.
  std::vector<TKey> Keys() const { return Column(&Dictionary::value_type::first); }
  std::vector<TValue> Values() const { return Column(&Dictionary::value_type::second); }

  bool ContainsKey(const TKey& key) const { return _dictionary.contains(key); }
  bool Contains(const Pair& pair) const { return TryGetValue(pair.first) == pair.second; }
  // A missing key is an error.
  const TValue& operator[](const TKey& key) const { return _dictionary.at(key); }

  std::optional<TValue> TryGetValue(const TKey& key) const {
    auto found = _dictionary.find(key);
    return found == end() ? std::nullopt : std::optional(found->second);
  }

  void CopyTo(std::span<Pair> array, int index) const {
    if (index < 0 || std::ssize(array) - index < Count())
      throw Error("the array has no room for the dictionary");
    std::copy(begin(), end(), array.begin() + index);
  }

  void Add(const TKey&, const TValue&) const { Refuse(); }
  void Add(const Pair&) const { Refuse(); }
  void Set(const TKey&, const TValue&) const { Refuse(); }
  bool Remove(const TKey&) const { Refuse(); }
  bool Remove(const Pair&) const { Refuse(); }
  void Clear() const { Refuse(); }

 private:
  [[noreturn]] static void Refuse() { throw Error("This dictionary is read-only"); }

  template <class T, class Entry>
  std::vector<std::remove_const_t<T>> Column(T Entry::*member) const {
    std::vector<std::remove_const_t<T>> column;
    for (const Entry& entry : _dictionary) column.push_back(entry.*member);
    return column;
  }

  const Dictionary& _dictionary;
};

}  // namespace fenmo
