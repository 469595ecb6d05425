#include "engine/assets/bundle.h"

#include "engine/render/texture.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

using BuiltinTest = SandboxTest;

// The built-in resources are a folder over the program's own files, and a damaged one is named where it is.
TEST_F(BuiltinTest, ADamagedFileIsNamedInTheFolderOrTheProgramThatHoldsIt) {
  PutAppFile("Builtin/Arts/torn.png", "not a picture");
  StartEngine();
  static constexpr EmbeddedFile own[] = {{"Arts/worn.png", "not a picture either"}};
  Bundle::OpenBuiltin(Bundle::BuiltinFolder(), own);
  for (const char* path : {"Arts/torn", "Arts/worn"}) FindAsset<Texture>(path);
  EXPECT_EQ(
      TakeErrors(),
      fmt::format("cannot load \"Arts/torn.png\" from the folder \"{}\": cannot decode the picture: it is "
                  "neither PNG, JPEG nor SVG\n"
                  "cannot load \"Arts/worn.png\" from the program's own built-in resources: cannot decode "
                  "the picture: it is neither PNG, JPEG nor SVG\n",
                  Bundle::BuiltinFolder().string()));
}

}  // namespace
}  // namespace fenmo
