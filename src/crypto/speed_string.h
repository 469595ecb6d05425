#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace fenmo {

// A text builder that is reused and never allocates after its construction. One thread at a time.
class SpeedString {
 public:
  // It holds up to twice `capacity` bytes; appending beyond that raises an Error.
  explicit SpeedString(int capacity);

  SpeedString& Append(std::string_view value);
  SpeedString& Append(int value);

  // The builder's own storage, which follows later changes.
  const std::string& ToString() const { return text_; }

  // Leaves no stale characters in the storage.
  void Clear();

  // Writes the decimal digits from `bufferIndex` on and returns their count.
  static int ToCharArray(uint32_t value, std::span<char> buffer, int bufferIndex);

 private:
  std::string text_;
  size_t limit_;
};

}  // namespace fenmo
