#pragma once

#include "support/program.h"

namespace fenmo {

// A real nginx that serves a folder on a free loopback port until it is dropped.
class Nginx {
 public:
  explicit Nginx(const fs::path& root);

  // Without a closing "/".
  std::string Url() const;
  // A line for each request that has ended: "/path range status".
  std::string AccessLog() const;

 private:
  TempFolder folder_;
  int port_ = 0;
  std::optional<Program> program_;
};

}  // namespace fenmo
