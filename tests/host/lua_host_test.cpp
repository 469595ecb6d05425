/*
 * Runs scripts in a live host and checks where modules are loaded from, how the Lua state is
 * reloaded or closed while calls into it are running, and which events reach the scripts. A reload
 * throws the whole state away, so the reload tests keep their count of starts in the stored
 * settings, where it survives.
 */
#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "host/lua_manager.h"
#include "pack/bundles.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

using LuaHostTest = SandboxTest;

// Counts its starts where a reload cannot forget them.
constexpr const char* countingMain = R"(
  function Main()
    starts = Engine.StoredSettings.GetInt('starts') + 1
    Engine.StoredSettings.SetInt('starts', starts)
    frames = 0
    Engine.OnFrame(function() frames = frames + 1 end)
    manager = LuaHelper.GetLuaManager()
  end)";

TEST_F(LuaHostTest, TheGamesFolderWinsOverTheLibraryFolder) {
  PutAppFile("Fenmo/Lua/Hall/View.lua", "return 'game'");
  PutAppFile("Fenmo/LuaLib/Hall/View.lua", "return 'library'");
  PutAppFile("Fenmo/LuaLib/only.lua", "return 'library'");
  PutAppFile("Fenmo/Lua/broken.lua", "\nreturn +");
  StartHost();
  EXPECT_EQ(Lua("return require 'Hall.View', require 'only', dofile 'Hall/View.lua'"), "game, library, game");
  EXPECT_THAT(Lua("return package.path"), testing::EndsWith("/Fenmo/LuaLib/?.lua"));
  EXPECT_THAT(LuaError("require 'gone'"), HasSubstr("cannot open gone.lua"));
  EXPECT_THAT(LuaError("require 'broken'"), HasSubstr("broken.lua:2:"));
}

TEST_F(LuaHostTest, BundleModeReadsTheListedBundlesAndSkipsABrokenOne) {
  config["LuaBundleMode"] = "true";
  // The list in luabundle.txt names a bundle that does not exist, then a blank line, then a good
  // one. The missing one is reported and the rest still load; lua_hall_ui serves the modules under
  // Hall.UI.
  PutAppFile("StreamingAssets/lua", pack::MakeBundleFile({{"Main.lua", "function Main() from = 'bundle' end"},
                                                          {"luabundle.txt", "lua_gone\r\n\nlua_hall_ui\n"}}));
  PutAppFile("StreamingAssets/lua_hall_ui", pack::MakeBundleFile({{"View.lua", "return 'view'"}}));
  StartHost("error('the folder is not used')");
  EXPECT_THAT(TakeErrors(), testing::EndsWith("load fail lua_gone\n"));
  EXPECT_EQ(Lua("return from, require 'Hall.UI.View', LuaHelper.GetLuaManager():IsLuaBundle('lua_gone')"),
            "bundle, view, false");
  LuaError("require 'Hall.UI.Gone'");
  EXPECT_EQ(TakeErrors(), "LuaFileUtils Load failed luaCode is null fileName = Gone.lua\n");
}

TEST_F(LuaHostTest, AReloadWaitsForTheOutermostCallAndEndsOldReferences) {
  StartHost(countingMain);
  // Inner asks for the reload from within a frame listener. The old state has to last until that
  // listener returns, so it still prints a start count of 1, but the routine and the listener
  // after it must not run again.
  Lua(R"(function Inner() manager:ReloadAll() end
         Engine.StartRoutine(function() while true do Engine.WaitFrame() print('old routine') end end)
         Engine.OnFrame(function() Util.CallMethod('Inner', nil) print('still start', starts) end)
         Engine.OnFrame(function() print('old listener') end))");
  lua::Function old = RequireManager<LuaManager>().GetFunction("Inner");
  RunFrames(4);
  EXPECT_FALSE(old);
  // The first of the four frames does the reload, and the new listener counts the remaining three.
  // Inner is nil because the new state never defined it.
  EXPECT_EQ(Lua("return starts, frames, Inner"), "2, 3, nil");
  EXPECT_THAT(Log(), testing::AllOf(HasSubstr("still start\t1"), Not(HasSubstr("old "))));

  // The reload waits for this very call to end, so it still sees 2. Close below likewise lets its
  // call finish with 3 before the state goes.
  EXPECT_EQ(Lua("manager:ReloadAllCor() return starts"), "2");
  RunFrames();
  EXPECT_EQ(Lua("manager:Close() return starts"), "3");
  EXPECT_EQ(lua::State::Current(), nullptr);
  RunFrames();
  // There is no state left, and the call must simply do nothing.
  RequireManager<LuaManager>().CallFunction("Main", 1);
}

TEST_F(LuaHostTest, AMainThatAlwaysReloadsStillLetsFramesEnd) {
  // Each start asks for the next reload. Carrying them all out at once would never let the frame
  // finish.
  StartHost("function Main() LuaHelper.GetLuaManager():ReloadAll() end");
  RunFrames(3);
}

TEST_F(LuaHostTest, AFinalizerMayAskForAReloadWhileItsStateCloses) {
  StartHost(countingMain);
  // The finalizer runs while the old state is being closed and asks for one more reload. With the
  // first start and the reload asked for here, that makes 3.
  Lua(R"(last = newproxy(true)
         getmetatable(last).__gc = function() manager:ReloadAll() end
         manager:ReloadAllCor())");
  RunFrames();
  EXPECT_EQ(Lua("manager:AddSearchPath('/more') return starts"), "3");
}

TEST_F(LuaHostTest, StrayManagersDoNotStartTheScriptsAgain) {
  StartHost(countingMain);
  Lua("local stray = Engine.SceneObject.New('stray') stray:AddComponent('LuaManager') "
      "stray:AddComponent('GameManager')");
  RunFrames();
  EXPECT_EQ(TakeErrors(), "there is a LuaManager already\nthere is a GameManager already\n");
  EXPECT_EQ(Lua("return starts"), "1");
}

TEST_F(LuaHostTest, EscapePauseAndFocusReachTheScripts) {
  StartHost();
  // The scripts have no Game table yet, and a missing handler must not be reported.
  BroadcastPause(true);
  EXPECT_THAT(Log(), Not(HasSubstr("OnApplicationPause")));

  Lua(R"(heard = ''
         Game = {}
         function Game.CheckApplicationQuit() heard = heard .. 'quit ' end
         function Game.OnApplicationPause(paused) heard = heard .. 'pause:' .. tostring(paused) .. ' ' end
         function Game.OnApplicationFocus(focused) heard = heard .. 'focus:' .. tostring(focused) .. ' ' end)");
  BroadcastPause(false);
  BroadcastFocus(true);
  // The key is pressed and never released, so each of the two frames reports it and "quit" is
  // heard twice.
  Input::Post(Input::KeyChanged{Key::Escape, true});
  RunFrames(2);
  EXPECT_EQ(Lua("return heard"), "pause:false focus:true quit quit ");
}

}  // namespace
}  // namespace fenmo
