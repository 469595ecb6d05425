#include "support/fixture.h"
#include "support/program.h"

namespace fenmo {
namespace {

// A newcomer's application, headless and for a few frames: each mistake must say what is wrong.
class MistakesTest : public testing::Test {
 protected:
  void SetUp() override { PutFile(app / "StreamingAssets/config.txt", ConfigText()); }

  // Returns the program's output, once it has ended with `status`.
  std::string Run(std::string_view main, int status = 0, std::vector<std::string> options = {}) const {
    PutFile(app / "Fenmo/Lua/Main.lua", main);
    options.insert(options.begin(), {BuiltProgram("fenmo"), app, "--headless", "--user-dir", user, "--frames",
                                     "3", "--fixed-step", "0.02"});
    Program program(options);
    EXPECT_EQ(program.Wait(), status) << program.Output();
    return program.Output();
  }

  TempFolder folder;
  const fs::path app = folder / "game";
  const fs::path user = folder / "user";
};

TEST_F(MistakesTest, AVectorThatIsNotFiniteNamesItsComponent) {
  EXPECT_THAT(
      Run("function Main() Engine.SceneObject.New('fish').transform.position = Engine.Vector3(1, 0/0) end",
          1),
      HasSubstr("Main.lua:1: Transform.position: expected Vector3, got a table whose y is nan, not a "
                "finite number"));
  EXPECT_THAT(
      Run("function Main() Engine.SceneObject.New('fish').transform:TransformPoint({x = 1, y = 2, z = 1/0}) "
          "end",
          1),
      HasSubstr("Transform.TransformPoint: argument 1: expected Vector3, got a table whose z is inf"));
}

}  // namespace
}  // namespace fenmo
