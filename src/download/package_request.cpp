/*
 * Appends the local time, to the second, as a URL's query.
 */
#include "download/package_request.h"

#include <fmt/chrono.h>

namespace fenmo {

std::string TimestampedUrl(std::string_view url) {
  return fmt::format("{}?{:%Y-%m-%d %H:%M:%S}", url, fmt::localtime(std::time(nullptr)));
}

}  // namespace fenmo
