#include "crypto/speed_string.h"

#include <algorithm>
#include <charconv>

#include "base/error.h"

namespace fenmo {

SpeedString::SpeedString(int capacity) : limit_(2 * static_cast<size_t>(capacity)) {
  if (capacity <= 0) throw Error("a text builder's capacity must be positive, not {}", capacity);
  text_.reserve(limit_);
}

SpeedString& SpeedString::Append(std::string_view value) {
  if (text_.size() + value.size() > limit_) throw Error("the text builder is full at {} bytes", limit_);
  text_ += value;
  return *this;
}

SpeedString& SpeedString::Append(int value) {
  char digits[11];
  return Append({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void SpeedString::Clear() {
  std::fill(text_.begin(), text_.end(), '\0');
  text_.clear();
}

int SpeedString::ToCharArray(uint32_t value, std::span<char> buffer, int bufferIndex) {
  if (bufferIndex >= 0 && bufferIndex < std::ssize(buffer)) {
    char* first = &buffer[bufferIndex];
    auto [end, error] = std::to_chars(first, buffer.data() + buffer.size(), value);
    if (error == std::errc()) return static_cast<int>(end - first);
  }
  throw Error("index {} leaves no room for {} in {} characters", bufferIndex, value, buffer.size());
}

}  // namespace fenmo
