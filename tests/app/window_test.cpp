#include <csignal>

#include "base/scope_exit.h"
#include "close_request.h"
#include "support/fixture.h"
#include "support/pixels.h"
#include "support/program.h"

namespace fenmo {
namespace {

// One above the other, around the middle of a window of 640 by 480.
constexpr const char* form = R"({"components": [{"type": "Canvas"}], "children": [
    {"name": "button", "rect": {"position": [0, 100], "size": [200, 40]},
     "components": [{"type": "Image", "color": "#3080e0"}, {"type": "Button"}]},
    {"name": "slider", "rect": {"size": [200, 40]},
     "components": [{"type": "Image"}, {"type": "Slider", "fillRect": "fill", "maxValue": 10, "wholeNumbers": true}],
     "children": [{"name": "fill", "rect": {"size": [0, 0]}, "components": [{"type": "Image", "color": "#30c060"}]}]},
    {"name": "field", "rect": {"position": [0, -100], "size": [200, 40]},
     "components": [{"type": "Image"}, {"type": "InputField", "textComponent": "text"}],
     "children": [{"name": "text", "rect": {"size": [190, 40]}, "components": [
        {"type": "Text", "color": "#000000", "fontSize": 24, "alignment": "MiddleLeft"}]}]}]})";

constexpr const char* script = R"lua(
  Game = {CheckApplicationQuit = function() print("escape") end,
          OnApplicationFocus = function() end, OnApplicationPause = function() end}
  Network = {Unload = function() print("unloaded") end}
  function Main()
    local form = Engine.Instantiate(Engine.Load("Form"))
    local function find(type) return form:GetComponentInChildren(type) end
    find("Button"):AddClickListener(function() print("clicked at width " .. form.transform.sizeDelta.x) end)
    find("Slider"):AddValueChangedListener(function(value) print("slid to " .. value) end)
    find("InputField"):AddEndEditListener(function(text) print("typed " .. text .. ".") end)
    local width
    Engine.OnFrame(function()
      if width == form.transform.sizeDelta.x or not Engine.EventSystem.current then return end
      width = form.transform.sizeDelta.x
      print("width " .. width)
    end)
  end)lua";

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    PutFile(folder / "app/StreamingAssets/config.txt", ConfigText());
    PutFile(folder / "app/Builtin/Form.template.json", form);
    PutFile(folder / "app/Fenmo/Lua/Main.lua", script);
  }

  void TearDown() override {
    if (!server_) return;
    server_->Signal(SIGTERM);
    server_->Wait();
  }

  Program Start(const std::vector<std::string>& environment, std::vector<std::string> options = {}) const {
    options.insert(options.begin(), {BuiltProgram("fenmo"), folder / "app", "--user-dir", folder / "user",
                                     "--screen", "640x480", "--screenshot", folder / "last.png"});
    return Program(options, environment);
  }

  // A display of its own, and the environment that leads a program to it.
  std::vector<std::string> OpenDisplay() {
    // The server picks a free display, and prints its number when it is ready.
    server_.emplace(std::vector<std::string>{
        "sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1024x768x24 2>/dev/null"});
    EXPECT_TRUE(server_->WaitForOutput("\n"));
    display = ":" + std::string(Trim(server_->Output()));
    // No video driver is named: the program must find the display by itself.
    environment = {"DISPLAY=" + display, "WAYLAND_DISPLAY=none", "SDL_AUDIODRIVER=dummy"};
    return environment;
  }

  std::string Xdotool(const std::string& commands) const {
    Program tool({"sh", "-c", "exec xdotool " + commands}, environment);
    EXPECT_EQ(tool.Wait(), 0) << commands << ": " << tool.Output();
    return std::string(Trim(tool.Output()));
  }

  TempFolder folder;
  std::string display;
  std::vector<std::string> environment;

 private:
  std::optional<Program> server_;
};

TEST_F(WindowTest, AnswersAUserFromTheFirstClickToTheClose) {
  Program game = Start(OpenDisplay());
  ASSERT_TRUE(game.WaitForOutput("width 640")) << game.Output();
  const std::string window = Xdotool("search --onlyvisible --pid " + std::to_string(game.Id()));

  const std::pair<const char*, const char*> steps[] = {
      {"windowfocus --sync {0} mousemove -w {0} 320 140 click 1", "clicked at width 640"},
      {"mousemove -w {0} 260 240 mousedown 1 mousemove -w {0} 380 300 mouseup 1", "slid to 8"},
      {"windowmove {0} 0 0 windowsize {0} 900 600", "width 900"},
      {"mousemove -w {0} 450 200 click 1", "clicked at width 900"},
      {"mousemove -w {0} 450 400 click 1 key F i s x BackSpace h Return", "typed Fish."},
      {"key Escape", "escape"}};
  for (auto [commands, answer] : steps) {
    Xdotool(fmt::format(fmt::runtime(commands), window));
    ASSERT_TRUE(game.WaitForOutput(answer)) << answer << " is not in:\n" << game.Output();
  }

  RequestClose(display, std::stoul(window));
  ASSERT_TRUE(game.WaitForOutput("unloaded")) << game.Output();
  EXPECT_EQ(game.Wait(), 0) << game.Output();
  EXPECT_THAT(game.Output(), Not(HasSubstr("error")));
  // The last frame is the resized one: the button sits 100 pixels above the middle, counted from the bottom.
  EXPECT_EQ(BoundsOfPixels(Picture::Decode(ReadFile(folder / "last.png")), IsColor("#3080e0")),
            (Rect{350, 380, 200, 40}));
}

TEST_F(WindowTest, AFailedStartStaysOnScreenUntilTheUserClosesIt) {
  // The routine runs on after the failure, and tells that the program has not ended by itself; its ticks
  // show that frames have passed.
  constexpr const char* witness = R"lua(
    Engine.StartRoutine(function()
      for i = 1, 5 do Engine.WaitFrame() end
      print('still up')
      for tick = 1, math.huge do
        for i = 1, 5 do Engine.WaitFrame() end
        print('tick ' .. tick)
      end
    end)
  )lua";
  struct Case {
    const char* main;
    bool pressOk;
    // What the failure is shown in: the white text of the panel or the red text of the assert dialog.
    const char* color;
  };
  const Case cases[] = {
      {"function main() end", false, "#ffffff"},
      {"function Main() AppConst.showAssertDialog = true error('sunk') end", false, "#ff0000"},
      // After the dialog, the panel.
      {"function Main() AppConst.showAssertDialog = true error('sunk') end", true, "#ffffff"},
  };
  OpenDisplay();
  for (const Case& each : cases) {
    PutFile(folder / "app/Fenmo/Lua/Main.lua", witness + std::string(each.main));
    Program game = Start(environment);
    ASSERT_TRUE(game.WaitForOutput("still up")) << each.main << ":\n" << game.Output();
    const std::string window = Xdotool("search --sync --onlyvisible --pid " + std::to_string(game.Id()));
    if (each.pressOk) {
      // The dialog takes half the window, in its middle, and its button is the last 50 pixels.
      Xdotool(fmt::format("windowfocus --sync {0} mousemove -w {0} 320 335 click 1", window));
      const std::string output = game.Output();
      int ticks = 0;
      for (size_t at = output.find("tick "); at != output.npos; at = output.find("tick ", at + 1)) ++ticks;
      ASSERT_TRUE(game.WaitForOutput(fmt::format("tick {}\n", ticks + 2))) << game.Output();
    }
    RequestClose(display, std::stoul(window));
    EXPECT_EQ(game.Wait(), 1) << game.Output();
    Picture last = Picture::Decode(ReadFile(folder / "last.png"));
    EXPECT_GT(CountPixels(last, IsColor(each.color, 40)), 200) << each.main;
    if (each.pressOk) {
      EXPECT_EQ(CountPixels(last, IsColor("#ff0000", 40)), 0);
    }
  }

  // Nobody reads a window that counts its frames, and players are shown no traces.
  PutFile(folder / "app/Fenmo/Lua/Main.lua", witness + std::string("function main() end"));
  Program counted = Start(environment, {"--frames", "100000"});
  EXPECT_EQ(counted.Wait(), 1);
  PutFile(folder / "app/StreamingAssets/config.txt", ConfigText({{"isReleaseEnvironment", "true"}}));
  Program released = Start(environment);
  EXPECT_EQ(released.Wait(), 1);
  EXPECT_THAT(counted.Output() + released.Output(), Not(HasSubstr("still up")));
}

TEST_F(WindowTest, WithoutADisplayItNamesTheRemedy) {
  Program game = Start({"DISPLAY=", "WAYLAND_DISPLAY=none"});
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(game.Output(), HasSubstr("--headless"));
}

}  // namespace
}  // namespace fenmo
