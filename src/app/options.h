#pragma once

#include <variant>

#include "engine/platform/platform.h"

namespace fenmo {

struct Options {
  PlatformFacts platform;
  ScreenSize screen;
  std::optional<int64_t> frames;
  std::optional<double> fixedStep;
  std::optional<fs::path> screenshot;
};

// The options, or else the exit status, once the help or the mistake has been printed.
std::variant<Options, int> ParseCommandLine(int argc, char** argv);

}  // namespace fenmo
