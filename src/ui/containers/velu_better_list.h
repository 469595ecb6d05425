#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace fenmo {

// A growable list with its storage in the open: `size` elements are in use, and `buffer` may be longer.
template <class T>
class VeluBetterList {
 public:
  // Negative, zero or positive as `left` comes before, with or after `right`.
  using CompareFunc = std::function<int(const T& left, const T& right)>;

  // Looks at the size at every step, so the list may change during a walk.
  struct Walker {
    const VeluBetterList* list;
    int index = 0;

    decltype(auto) operator*() const { return (*list)[index]; }
    void operator++() { ++index; }
    bool operator==(std::default_sentinel_t) const { return index >= list->size; }
  };

  std::vector<T> buffer;
  int size = 0;

  Walker begin() const { return {this}; }
  std::default_sentinel_t end() const { return {}; }

  // Checked against the buffer, not the size.
  decltype(auto) operator[](int index) { return buffer.at(index); }
  decltype(auto) operator[](int index) const { return buffer.at(index); }

  void Add(T item) { Insert(size, std::move(item)); }

  // An index outside the list appends.
  void Insert(int index, T item) {
    if (size == std::ssize(buffer)) AllocateMore();
    auto place = buffer.begin() + (InUse(index) ? index : size);
    std::move_backward(place, UsedEnd(), UsedEnd() + 1);
    *place = std::move(item);
    ++size;
  }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  // -1 when it is not there.
  int IndexOf(const T& item) const {
    int index = std::find(buffer.begin(), buffer.begin() + size, item) - buffer.begin();
    return index < size ? index : -1;
  }

  bool Remove(const T& item) {
    int index = IndexOf(item);
    RemoveAt(index);
    return index >= 0;
  }

  void RemoveAt(int index) {
    if (!InUse(index)) return;
    std::move(buffer.begin() + index + 1, UsedEnd(), buffer.begin() + index);
    buffer[--size] = T();
  }

  // T's default when the list is empty.
  T Pop() { return size > 0 ? std::exchange(buffer[--size], T()) : T(); }

  // Keeps the storage, and the elements in it.
  void Clear() { size = 0; }

  void Release() {
    Clear();
    Trim();
  }

  void Trim() {
    buffer.resize(std::max(size, 0));
    buffer.shrink_to_fit();
  }

  // The trimmed buffer itself.
  std::vector<T>& ToArray() {
    Trim();
    return buffer;
  }

  // A bubble sort, and so stable. Each pass begins just before the first swap of the last.
  void Sort(const CompareFunc& comparer) {
    int start = 0;
    for (bool swapped = true; std::exchange(swapped, false);) {
      for (int i = start; i < size - 1; ++i) {
        if (comparer(buffer[i], buffer[i + 1]) > 0) {
          std::iter_swap(buffer.begin() + i, buffer.begin() + i + 1);
          if (!std::exchange(swapped, true)) start = std::max(i - 1, 0);
        }
      }
    }
  }

 private:
  bool InUse(int index) const { return index >= 0 && index < size; }
  auto UsedEnd() { return buffer.begin() + size; }
  void AllocateMore() { buffer.resize(std::max<size_t>(buffer.size() * 2, 32)); }
};

}  // namespace fenmo
