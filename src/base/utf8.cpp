/*
 * Converts between raw bytes, UTF-8 and code points, with RepairUtf8 as the gate through which
 * DecodeUtf8 and DecodeText pass their input.
 */
#include "base/utf8.h"

#include <utf8.h>

#include <iterator>

namespace fenmo {

std::string RepairUtf8(ByteView bytes) {
  if (utf8::is_valid(bytes.begin(), bytes.end())) return std::string(bytes);
  std::string text;
  utf8::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(text));
  return text;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::string valid = RepairUtf8(text);
  std::u32string characters;
  // The unchecked decoder trusts its input to be well formed, hence the repair first.
  utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (char32_t character : characters) {
    // Surrogates and values past U+10FFFF have no valid UTF-8 form, and the unchecked append would
    // not refuse them.
    bool valid = character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
    utf8::unchecked::append(valid ? character : U'\uFFFD', std::back_inserter(text));
  }
  return text;
}

std::string DecodeText(ByteView bytes) {
  constexpr ByteView byteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(byteOrderMark)) bytes.remove_prefix(byteOrderMark.size());
  return RepairUtf8(bytes);
}

}  // namespace fenmo
