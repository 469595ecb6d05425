// The folders fill the frame's first slots in its order, whatever the order of their Install… calls.

#include "engine/assets/scenes.h"
#include "engine/input/input.h"
#include "engine/web/web_request.h"
#include "support/fixture.h"
#include "support/program.h"

namespace fenmo {
namespace {

using FrameOrder = SandboxTest;

TEST_F(FrameOrder, AFrameLoadsItsSceneThenDeliversTransfersThenTakesWindowEvents) {
  PutAppFile("Builtin/settings.json", R"({"scenes": ["Start", "Reef"]})");
  PutAppFile("Builtin/Scenes/Reef.scene.json", R"({"children": [{"name": "coral"}]})");
  StartEngine();
  Handle<SceneLoad> load = LoadScene("Reef");
  load->allowActivation = false;
  RunFrames(5);
  ASSERT_FALSE(SceneObject::Find("coral"));

  // All three come due in the same frame: the scene may activate, a file read ends, and a key goes down.
  std::string seen;
  WebRequest read(SourcePath("docs/architecture.md").string());
  read.onDone = [&] {
    seen = fmt::format("coral {}, key {}", SceneObject::Find("coral") ? "found" : "missing",
                       Input::StateOf(Key::Space).pressed ? "pressed" : "not yet");
  };
  read.Send();
  load->allowActivation = true;
  Input::Post(Input::KeyChanged{Key::Space, true});
  RunFrames();
  EXPECT_EQ(seen, "coral found, key not yet");
  EXPECT_TRUE(Input::StateOf(Key::Space).pressed);
}

}  // namespace
}  // namespace fenmo
