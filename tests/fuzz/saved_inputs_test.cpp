/*
 * Feeds each saved input to the fuzz target its folder is named after, and prints the file's name
 * beforehand, so that after a crash the last line names the culprit.
 */
#include "support/fixture.h"
#include "support/program.h"
#include "targets.h"

namespace fenmo {
namespace {

using SavedInputsTest = EngineTest;

TEST_F(SavedInputsTest, NoneCrashesItsReader) {
  echoErrors = false;
  for (const auto& [name, target] : FuzzTargets()) {
    fs::path folder = SourcePath("fuzz/inputs") / name;
    for (const std::string& file : ListFiles(folder)) {
      fmt::print(stderr, "{}/{}\n", name, file);
      Feed(target, ReadFile(folder / file));
    }
  }
}

}  // namespace
}  // namespace fenmo
