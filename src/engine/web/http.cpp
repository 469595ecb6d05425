/*
 * Encodes form fields, looks up response headers and writes the request headers for byte ranges
 * and caching.
 */
#include "engine/web/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

#include "base/numbers.h"

namespace fenmo {
namespace {

// The result is libcurl's to allocate and must go back through curl_free. Null, its sign of
// failure, becomes an empty string.
std::string Escape(const std::string& text) {
  std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

}  // namespace

// The fields (a, 1) and (b, x y) give "a=1&b=x%20y".
std::string EncodeForm(const FormFields& fields) {
  std::string encoded;
  for (const auto& [name, value] : fields) {
    encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", Escape(name), Escape(value));
  }
  return encoded;
}

std::optional<std::string> ResponseHead::Header(std::string_view name) const {
  auto found = headers.find(ToLower(name));
  if (found == headers.end()) return std::nullopt;
  return found->second;
}

std::optional<int64_t> ResponseHead::ContentLength() const {
  auto length = ParseNumber<int64_t>(Header("content-length").value_or(""));
  // An empty optional compares as less than 0, so a missing number and a negative one both give
  // nullopt.
  return length >= 0 ? length : std::nullopt;
}

void RequestOptions::SetRange(int64_t first, int64_t last) {
  headers["Range"] = fmt::format("bytes={}-{}", first, last);
}

void RequestOptions::BypassCaches() { headers["Cache-Control"] = "no-cache"; }

}  // namespace fenmo
