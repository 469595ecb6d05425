#pragma once

#include <span>
#include <string_view>

namespace fenmo {

// A file that the build compiled into the program (see cmake/embed.cmake).
struct EmbeddedFile {
  std::string_view path;
  std::string_view content;
};

using EmbeddedFiles = std::span<const EmbeddedFile>;

}  // namespace fenmo
