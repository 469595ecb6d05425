#include <csignal>

#include "support/fixture.h"
#include "support/pixels.h"
#include "support/program.h"

namespace fenmo {
namespace {

// Around the middle of the window: a button, a slider above it and an input field below.
constexpr const char* page = R"({"components": [{"type": "Canvas"}], "children": [
  {"name": "Go", "components": [{"type": "Image", "color": "#00ff00"}, {"type": "Button"}]},
  {"name": "Volume", "rect": {"position": [0, 100], "size": [200, 20]},
   "components": [{"type": "Image"}, {"type": "Slider", "fillRect": "Fill"}],
   "children": [{"name": "Fill", "rect": {"size": [0, 0]}, "components": [{"type": "Image", "color": "#ff0000"}]}]},
  {"name": "Name", "rect": {"position": [0, -100], "size": [200, 30]},
   "components": [{"type": "Image"}, {"type": "InputField", "textComponent": "Text"}],
   "children": [{"name": "Text", "rect": {"size": [200, 30]}, "components": [{"type": "Text"}]}]}]})";

constexpr const char* script = R"(
  function Main()
    local page = Engine.Instantiate(Engine.Load("Page"))
    page:GetComponentInChildren("Button"):AddClickListener(function() print("clicked") end)
    page:GetComponentInChildren("Slider"):AddValueChangedListener(function(value) print("volume " .. value) end)
    page:GetComponentInChildren("InputField"):AddEndEditListener(function(text) print("typed " .. text) end)
    Engine.OnFrame(function() print("width " .. page.transform.rect.width) end)
  end)";

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    PutFile(folder / "app/StreamingAssets/config.txt", ConfigText());
    PutFile(folder / "app/Builtin/Page.template.json", page);
    PutFile(folder / "app/Fenmo/Lua/Main.lua", script);
  }

  Program Start(const std::string& display) const {
    return Program({BuiltProgram("fenmo"), folder / "app", "--user-dir", folder / "user", "--screen",
                    "400x300", "--screenshot", folder / "last.png"},
                   {display, "WAYLAND_DISPLAY=none", "SDL_AUDIODRIVER=dummy"});
  }

  TempFolder folder;
};

TEST_F(WindowTest, AnswersMouseAndKeysFollowsAResizeAndSavesItsLastFrame) {
  Program server({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp 2>/dev/null"});
  ASSERT_TRUE(server.WaitForOutput("\n"));
  std::string display = fmt::format("DISPLAY=:{}", Trim(server.Output()));
  auto act = [&](std::string_view actions) {
    std::string command = fmt::format("xdotool search --sync --name Fenmo windowfocus {}", actions);
    EXPECT_EQ(Program({"sh", "-c", command}, {display}).Wait(), 0) << actions;
  };

  Program game = Start(display);
  ASSERT_TRUE(game.WaitForOutput("width 400")) << game.Output();
  act("mousemove --window %1 200 150 click 1");
  EXPECT_TRUE(game.WaitForOutput("clicked"));
  act("mousemove --window %1 120 50 mousedown 1 mousemove --window %1 380 50 mouseup 1");
  EXPECT_TRUE(game.WaitForOutput("volume 1\n"));
  act("mousemove --window %1 200 250 click 1; xdotool key f i s h Return");
  EXPECT_TRUE(game.WaitForOutput("typed fish"));
  act("windowsize %1 500 400");
  EXPECT_TRUE(game.WaitForOutput("width 500"));

  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.Output();
  EXPECT_THAT(game.Output(), Not(HasSubstr("error")));
  EXPECT_EQ(BoundsOfPixels(Picture::Decode(ReadFile(folder / "last.png")), IsColor("#00ff00")),
            (Rect{200, 150, 100, 100}));
  server.Signal(SIGTERM);
  server.Wait();
}

TEST_F(WindowTest, WithoutADisplayItNamesTheRemedy) {
  Program game = Start("DISPLAY=");
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(game.Output(), HasSubstr("--headless"));
}

}  // namespace
}  // namespace fenmo
