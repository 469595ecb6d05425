#include "crypto/text_encoding.h"

#include <iconv.h>

#include <cerrno>

#include "base/error.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "base/utf8.h"

namespace fenmo {
namespace {

using namespace std::literals;

// Without a byte order, iconv would write a mark and choose the order itself.
std::string IconvName(const std::string& encoding) {
  std::string name = ToLower(encoding);
  if (name == "utf-16" || name == "unicode") return "utf-16le";
  return name == "utf-32" ? "utf-32le" : name;
}

// Where the input cannot be converted, `unit` bytes of it give way to `substitute`.
Bytes Convert(ByteView input, const std::string& from, const std::string& to, size_t unit,
              ByteView substitute) {
  iconv_t converter = iconv_open(to.c_str(), from.c_str());
  if (reinterpret_cast<intptr_t>(converter) == -1) throw Error("cannot convert text from {} to {}", from, to);
  ScopeExit close([converter] { iconv_close(converter); });

  Bytes output;
  // Without input, iconv writes what returns a stateful encoding to its initial state.
  auto step = [&](char** next, size_t* left) {
    char buffer[1024];
    char* end = buffer;
    size_t room = sizeof buffer;
    bool stuck = iconv(converter, next, left, &end, &room) == static_cast<size_t>(-1) && errno != E2BIG;
    output.append(buffer, end);
    return !stuck;
  };
  char* next = const_cast<char*>(input.data());
  for (size_t left = input.size(); left > 0;) {
    if (step(&next, &left)) continue;
    output += substitute;
    size_t skipped = std::min(unit, left);
    next += skipped;
    left -= skipped;
  }
  step(nullptr, nullptr);
  return output;
}

}  // namespace

Bytes EncodeTextAs(std::string_view text, const std::string& encoding) {
  std::string name = IconvName(encoding);
  std::u32string characters = DecodeUtf8(text);
  ByteView wide(reinterpret_cast<const char*>(characters.data()), characters.size() * sizeof(char32_t));
  return Convert(wide, "WCHAR_T", name, sizeof(char32_t), Convert("?", "UTF-8", name, 1, ""));
}

std::string DecodeTextAs(ByteView bytes, const std::string& encoding) {
  std::string name = IconvName(encoding);
  size_t unit = name.starts_with("utf-16") ? 2 : name.starts_with("utf-32") ? 4 : 1;
  return Convert(bytes, name, "UTF-8", unit, "\uFFFD");
}

std::string DecodeMarkedText(ByteView bytes) {
  constexpr std::pair<ByteView, const char*> marks[] = {{"\xFF\xFE\0\0"sv, "utf-32le"},
                                                        {"\0\0\xFE\xFF"sv, "utf-32be"},
                                                        {"\xFF\xFE", "utf-16le"},
                                                        {"\xFE\xFF", "utf-16be"}};
  for (auto [mark, encoding] : marks) {
    if (bytes.starts_with(mark)) return DecodeTextAs(bytes.substr(mark.size()), encoding);
  }
  return DecodeText(bytes);
}

std::string EncodingOfCodePage(int codePage) {
  static const std::map<int, std::string> named = {
      {0, "utf-8"},        {1200, "utf-16le"}, {1201, "utf-16be"}, {12000, "utf-32le"}, {12001, "utf-32be"},
      {20127, "us-ascii"}, {54936, "gb18030"}, {65000, "utf-7"},   {65001, "utf-8"}};
  if (named.contains(codePage)) return named.at(codePage);
  if (codePage > 28590 && codePage <= 28605) return fmt::format("iso-8859-{}", codePage - 28590);
  return fmt::format("cp{}", codePage);
}

}  // namespace fenmo
