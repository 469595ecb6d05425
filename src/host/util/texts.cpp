/*
 * Builds, formats and checks short texts for display, lookup names and logs. Apart from the group
 * separator, which is read from the user's locale once, no state is kept between calls.
 */
#include "host/util/texts.h"

// pcre2.h needs this before it is included; 8 selects the functions that work on byte-sized units.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <langinfo.h>
#include <pcre2.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>

#include "base/error.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "engine/core/log.h"

namespace fenmo::Util {
namespace {

std::string GroupSeparator() {
  locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (!locale) return ",";
  ScopeExit release([&] { freelocale(locale); });
  // Copied into a string because the locale that owns the text is freed on return.
  std::string separator = nl_langinfo_l(THOUSEP, locale);
  return separator.empty() ? "," : separator;
}

[[noreturn]] void FailPattern(std::string_view pattern, int code) {
  std::array<PCRE2_UCHAR, 128> cause{};
  pcre2_get_error_message(code, cause.data(), cause.size());
  throw Error("the pattern \"{}\" fails: {}", pattern, reinterpret_cast<const char*>(cause.data()));
}

PCRE2_SPTR Units(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.data()); }

}  // namespace

std::string BuildString(std::string_view first, MaybeText second) { return BuildString(first, "", second); }

std::string BuildString(std::string_view first, MaybeText second, MaybeText third) {
  // A missing third piece drops the second too, so a separator is never left dangling: "Main", "."
  // and nothing give "Main".
  return third ? fmt::format("{}{}{}", first, second.value_or(""), *third) : std::string(first);
}

std::string Uid(std::string_view uid) { return std::string(Split(uid, "_").back()); }

std::string PathNormalize(std::string_view path) {
  // Backslashes go first, so that a mixed "\/" also becomes "//" and then "/".
  return ReplaceAll(ReplaceAll(path, "\\", "/"), "//", "/");
}

int ToByteUnit(int64_t size) { return static_cast<int>(size / 1024); }

std::string ToByteUnitFormat(int64_t size) {
  double megabytes = std::max(static_cast<float>(size) / (1 << 20), 0.1f);
  // Rounds half up before formatting: 1310720 bytes are 1.25 megabytes and give "1.3", where
  // formatting alone would give "1.2".
  return fmt::format("{:.1f}", std::round(megabytes * 10) / 10);
}

std::string FormatForMoney(int64_t value) {
  static const std::string separator = GroupSeparator();
  std::string text = std::to_string(value);
  // Works from the right, so an insertion does not move the places still to come. For a negative
  // value the bound is 1, which keeps a separator from following the sign: -123456 gives
  // "-123,456".
  for (ptrdiff_t at = std::ssize(text) - 3; at > (value < 0); at -= 3) text.insert(at, separator);
  return text;
}

std::string IP2String(int64_t ip) {
  return fmt::format("{}.{}.{}.{}", ip & 0xFF, ip >> 8 & 0xFF, ip >> 16 & 0xFF, ip >> 24 & 0xFF);
}

bool CheckIsFormat(std::string_view pattern, MaybeText value) {
  if (!value || Trim(*value).empty()) return false;
  int code = 0;
  size_t offset = 0;
  pcre2_code* compiled =
      pcre2_compile(Units(pattern), pattern.size(), PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &code,
                    &offset, nullptr);
  if (!compiled) FailPattern(pattern, code);
  // One pair of offsets is enough, as only the outcome matters. A pattern with groups then returns
  // 0 for a match, which is why 0 counts as success below.
  pcre2_match_data* match = pcre2_match_data_create(1, nullptr);
  code = pcre2_match(compiled, Units(*value), value->size(), 0, 0, match, nullptr);
  pcre2_match_data_free(match);
  pcre2_code_free(compiled);
  // Checked after both frees, because FailPattern throws.
  if (code < 0 && code != PCRE2_ERROR_NOMATCH) FailPattern(pattern, code);
  return code >= 0;
}

bool CheckIsUrlFormat(MaybeText value) {
  return CheckIsFormat(R"((http://)?([\w-]+\.)+[\w-]+(/[\w\- ./?%&=]*)?)", value);
}

void PrintBytes(ByteView bytes, MaybeText prefix) {
  LogInfo("{}{}", prefix.value_or(""), ToHex(bytes, LetterCase::Upper));
}

}  // namespace fenmo::Util
