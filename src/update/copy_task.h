#pragma once

#include "base/files.h"
#include "host/base_enumerator.h"

namespace fenmo {

// Copies a folder tree on a pool thread.
class CopyTask final : public BaseEnumerator {
 public:
  CopyTask(fs::path source, fs::path target) : from(std::move(source)), to(std::move(target)) {}

  const fs::path from;
  const fs::path to;
  std::optional<std::string> error;
  bool finish = false;

 private:
  Routine DoTask() override;
};

// In update mode, makes `to` a fresh copy of `from`.
class FirstStartupLoadTask final : public BaseEnumerator {
 public:
  FirstStartupLoadTask(fs::path source, fs::path target);

  const fs::path from;
  const fs::path to;
  // A text for the player.
  std::optional<std::string> error;

 private:
  Routine DoTask() override;
};

}  // namespace fenmo
