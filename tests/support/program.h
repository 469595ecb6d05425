#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace fenmo {

// One of the project's built programs, such as "fenmo".
fs::path BuiltProgram(std::string_view name);
// A file or folder of the repository, such as "sample/assets".
fs::path SourcePath(std::string_view name);

// A child process, killed with its owner if it still runs. Its output and errors go to one text.
class Program {
 public:
  // With `Alone`, the entries of `environment` are the whole of it, as under a bare login.
  enum class Inherit { All, Alone };

  // The first argument is a path, or a name on PATH. `environment` adds "NAME=value" entries. It runs in
  // `workingFolder` when one is given, else in ours.
  explicit Program(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment = {}, const fs::path& workingFolder = {},
                   Inherit inherit = Inherit::All);
  ~Program();

  // The exit status, or 128 plus the signal that ended it.
  int Wait();
  void Signal(int number) const;
  int Id() const { return id_; }

  std::string Output() const;
  // False when the program ends, or a minute passes, without printing it.
  [[nodiscard]] bool WaitForOutput(std::string_view text);

 private:
  bool HasEnded(bool block);

  TempFolder folder_;
  int id_ = 0;
  std::optional<int> status_;
};

}  // namespace fenmo
