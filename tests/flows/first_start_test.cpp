/*
 * Boots with the update check off, so that what the data folder holds comes from the copy made at
 * the first start, and then calls the scripts' own copying and download functions. A finished copy
 * stores the application's version, which StoredLocalVersion reads back; an unfinished one must
 * not. Which editions get the copy depends on the platform and the channel code.
 */
#include "flows/first_start_copy.h"
#include "host/app_const.h"
#include "host/util/data_paths.h"
#include "support/update_fixture.h"

namespace fenmo {
namespace {

constexpr const char* appVersion = "1.2.11.260625_TEST";

class FirstStart : public UpdateTest {
 protected:
  void SetUp() override {
    config["UpdateCheck"] = "false";
    Ship();
  }

  // Runs a script that passes `done` to an operation on `object`, and gives what `done` returns.
  std::string Await(std::string_view operation, std::string_view result = "'done'") {
    // The operation is pasted in where done is in scope, and the result is an expression evaluated
    // inside done, with got as its argument. It must not give nil, because nil is what the wait
    // takes for unfinished. The object is kept for later calls.
    Lua(fmt::format(R"(
      object = object or Engine.SceneObject.New("Mover")
      result = nil
      local function done(got) result = {} end
      {})",
                    result, operation));
    EXPECT_TRUE(RunUntil([] { return Lua("return result") != "nil"; }));
    return Lua("return result");
  }
};

TEST_F(FirstStart, OnAndroidEveryListedFileIsCopiedIntoAFreshFolder) {
  platform.kind = PlatformKind::Android;
  // The list has Windows line ends and a blank line; neither may end up in a file name. The stale
  // file put below must be gone afterwards, because the folder is made anew.
  PutAppFile("StreamingAssets/init.txt", "lua\r\n\r\ndeep/extra\r\n");
  PutAppFile("StreamingAssets/deep/extra", "more");
  PutFile(DataFolder() / "stale", "");
  Boot();
  EXPECT_THAT(ListFiles(DataFolder()),
              ElementsAre("deep/extra", "lua", "version.txt", "version_num.txt", "version_remote.txt"));
  EXPECT_EQ(ReadFile(DataFolder() / "version_remote.txt"),
            ReadFile(platform.StreamingAssetsPath() / "version.txt"));
  EXPECT_EQ(StoredLocalVersion(), appVersion);

  // The scripts' copy is the same one. With a file missing it does not count as done.
  AppConst::Version = "2";
  // One name does not exist and one leads out of the folder. Both are reported and lua is still
  // copied, but version 2 is not stored, so the copy can be made again.
  PutAppFile("StreamingAssets/init.txt", "absent\r\n../outside\r\nlua");
  Await("WWWComp.FirstMoveFiles(object, done)");
  EXPECT_THAT(ListFiles(DataFolder()),
              ElementsAre("lua", "version.txt", "version_num.txt", "version_remote.txt"));
  EXPECT_THAT(TakeErrors(), AllOf(HasSubstr("absent"), HasSubstr("../outside")));
  EXPECT_EQ(StoredLocalVersion(), appVersion);
}

TEST_F(FirstStart, MostWindowsEditionsKeepTheirFolder) {
  platform.kind = PlatformKind::Windows;
  config["ChannelCode"] = "QB";
  // With channel QB the downloaded file stays and no version is stored. With QBPC20000 the same
  // folder is emptied and filled from the package.
  PutAppFile("_Data/Tovren/downloaded", "");
  Boot();
  EXPECT_THAT(ListFiles(Util::DataPath()), ElementsAre("downloaded"));
  EXPECT_EQ(StoredLocalVersion(), "");

  AppConst::ChannelCode = "QBPC20000";
  Await("WWWComp.FirstMoveFiles(object, done)");
  EXPECT_THAT(ListFiles(Util::DataPath()),
              ElementsAre("version.txt", "version_num.txt", "version_remote.txt"));
  EXPECT_EQ(StoredLocalVersion(), appVersion);
}

TEST_F(FirstStart, ThePackagedFolderIsNeverDeleted) {
  // Moves the data path into the application's own folder, where emptying it could reach the
  // packaged files. Their list must be the same after the boot and after the scripts' copy.
  platform.persistentDataPath = platform.applicationDataPath;
  PutConfig();
  const std::vector<std::string> packaged = ListFiles(platform.StreamingAssetsPath());
  Boot();
  AppConst::UpdateMode = false;
  Await("WWWComp.FirstMoveFiles(object, done)");
  EXPECT_EQ(ListFiles(platform.StreamingAssetsPath()), packaged);
}

TEST_F(FirstStart, ScriptsReadAndCopyByUrl) {
  site.server.Serve("/a", {"A"});
  Boot();
  PutFile(DataFolder() / "kept", "old");
  Lua(fmt::format("web, data = '{}', '{}/'", site.server.Url("/"), DataFolder().string()));

  EXPECT_EQ(Await("WWWComp.DownloadFile(object, web .. 'absent', done)", "got.error"), "HTTP status 404");
  // A web address and a plain path may stand in one list, and the results keep its order: "A" from
  // the server, then "old" from the disk.
  EXPECT_EQ(Await("WWWComp.DownloadFiles(object, {web .. 'a', data .. 'kept'}, done)",
                  "got[1].text .. got[2].bytes"),
            "Aold");
  EXPECT_EQ(Await("WWWComp.MoveStreamingAssetsFiles(object, {}, done)", "#got"), "0");

  // The first transfer fails and must leave the old file whole, and the second is still carried
  // out, which gives "old" and "A".
  Await("WWWComp.MoveFiles(object, {web .. 'absent', web .. 'a'}, {data .. 'kept', data .. 'new'}, done)");
  EXPECT_EQ(ReadFile(DataFolder() / "kept") + ReadFile(DataFolder() / "new"), "oldA");
  EXPECT_THAT(TakeErrors(), HasSubstr("/absent: HTTP status 404"));

  // Two sources but one destination: the first pair is copied, which the last step relies on, the
  // second is reported, and the callback is not called.
  Lua("WWWComp.MoveFiles(object, {data .. 'kept', data .. 'kept'}, {data .. 'copy'}, function() "
      "error('called') end)");
  RunFrames(3);
  EXPECT_EQ(TakeErrors(),
            fmt::format("MoveFiles has no destination for \"{}/kept\"\n", DataFolder().string()));
  Await(
      "Engine.StartRoutine(function() Engine.Wait(LuaHelper.GetGameManager():ExtractFile(data .. 'copy', "
      "data .. 'new')) done() end)");
  EXPECT_EQ(ReadFile(DataFolder() / "new"), "old");
}

}  // namespace
}  // namespace fenmo
