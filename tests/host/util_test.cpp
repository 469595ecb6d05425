/*
 * Checks the helper functions that scripts call as Util: conversions, files, data folders and
 * calls by name. Most checks run a line of Lua and compare its results as one string, and the
 * mistakes are compared by the text of the error they raise.
 */
#include <sys/file.h>

#include "host/util/calls.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

using UtilTest = HostTest;

TEST_F(UtilTest, TextsAndNumbers) {
  setenv("LC_ALL", "C", 1);
  // In this notation the sign is reversed: EAST-8 is eight hours ahead of UTC. 09:46:40 is thus
  // 01:46:40 UTC, which gives the stamp 1000000000.
  setenv("TZ", "EAST-8", 1);
  const std::pair<const char*, const char*> cases[] = {
      {"Util.BuildString('a', 'b'), Util.BuildString('a', nil), Util.BuildString('a', '.', nil)", "ab, a, a"},
      {"Util.Uid('a_b_c'), Util.Uid('abc'), Util.PathNormalize([[a\\b///c]])", "c, abc, a/b//c"},
      {"Util.Int(2.5), Util.Int(3.5), Util.Int(' -7 '), Util.Int(true), Util.Int(nil)", "2, 4, -7, 1, 0"},
      {"Util.Long('9007199254740993'), ('%.4f %.4f'):format(Util.Float(0.125), Util.Float('0.375'))",
       "9007199254740993LL, 0.1200 0.3800"},
      {"Util.ToByteUnit(1023), Util.ToByteUnitFormat(0), Util.ToByteUnitFormat(1572864)", "0, 0.1, 1.5"},
      {"Util.FormatForMoney(-1234567), Util.FormatForMoney(-100), Util.FormatForMoney(1000)",
       "-1,234,567, -100, 1,000"},
      {"Util.IP2String(0x0100000A), Util.IP2String(-1)", "10.0.0.1, 255.255.255.255"},
      {"Util.CheckIsUrlFormat('http://a.b/c d'), Util.CheckIsUrlFormat('word'), Util.CheckIsFormat('.', '   "
       "')",
       "true, false, false"},
      {"Util.Int32ToBytes(0x64636261, '......', 1)", "true, .abcd."},
      {"Util.Int32ToBytes(1, '12345678', 5)", "false, 12345678"},
      {"Util.md5(''), Util.md5('abc')", "d41d8cd98f00b204e9800998ecf8427e, 900150983cd24fb0d6963f7d28e17f72"},
      {"Util.Time2Stamp{year = 2001, month = 9, day = 9, hour = 9, min = 46, sec = 40}", "1000000000"},
      {"Util.Random(4, 5), Util.Random(0.5, 0.5), math.abs(Util.GetTime() / 1000 - os.time()) < 60",
       "4, 0.5, true"},
      {"Util.GetDeviceType() == DEVICE_TYPE.ANDROID, Util.IsWifi, Util.SceneName()", "true, true, Start"},
  };
  for (auto [source, expected] : cases) EXPECT_EQ(Lua(std::string("return ") + source), expected) << source;
  EXPECT_THAT(LuaError("Util.Int(2^31)"), HasSubstr("does not fit"));
  EXPECT_THAT(LuaError("Util.Int('+-5')"), HasSubstr("is not a number"));
  EXPECT_THAT(LuaError("Util.CheckIsFormat('(', 'a')"), HasSubstr("the pattern \"(\" fails"));
}

TEST_F(UtilTest, FilesAndFolders) {
  // The text starts with a byte order mark of three bytes, which GetFileText() drops and the size
  // of 6 includes. The literal is split because "abc" would be read as further digits of the last
  // escape.
  PutAppFile("StreamingAssets/from/deep/a.txt",
             "\xEF\xBB\xBF"
             "abc");
  PutAppFile("StreamingAssets/from/a.meta", "");
  Lua("root = Util.GetStreamingAssetUrl(); a = root .. 'to/deep/a.txt'; Util.CopyDirectory(root .. 'from/', "
      "root .. 'to')");
  EXPECT_EQ(Lua("return Util.GetFileText(a), #Util.LoadData('to/deep/a.txt'), Util.GetFileSize(a)"),
            "abc, 6, 6");
  // The copy leaves out the .meta file. Reading a folder as text gives nil and no error.
  EXPECT_EQ(
      Lua("return Util.IsFileExist(root .. 'to/a.meta'), Util.IsFileExist(nil), Util.ReadAllText(root)"),
      "false, false, nil");
  EXPECT_THAT(LuaError("Util.DeleteDir(root .. 'to')"), HasSubstr("not empty"));
  EXPECT_THAT(LuaError("Util.md5file(root .. 'none')"), HasSubstr("md5file() fail, error:"));

  // A file that does not exist counts as locked.
  EXPECT_EQ(Lua("return Util.IsFileLocked(a), Util.IsFileLocked(root .. 'none')"), "false, true");
  File held(platform.StreamingAssetsPath() / "to/deep/a.txt", File::Mode::Read);
  // The lock belongs to this open file, so it counts against another opening of it even within one
  // process. It is a shared lock, and the file must count as locked all the same.
  ASSERT_EQ(flock(held.Descriptor(), LOCK_SH), 0);
  EXPECT_EQ(Lua("return Util.IsFileLocked(a)"), "true");
}

TEST_F(UtilTest, DataFoldersFollowTheModeAndThePlatform) {
  auto folders = [&](PlatformKind kind, const char* updateMode) {
    platform.kind = kind;
    // Hands the changed kind to the engine, as setting the field alone changes only the fixture's
    // copy.
    SetPlatform(platform);
    std::string paths =
        Lua(std::string("AppConst.UpdateMode = ") + updateMode + " return Util.DataPath, Util.DataZipPath");
    // Cuts off the test's own folder, which differs from run to run.
    return ReplaceAll(paths, platform.applicationDataPath.parent_path().string(), "");
  };
  EXPECT_EQ(folders(PlatformKind::Windows, "false"), "/app/StreamingAssets, /app/StreamingAssets/Zips");
  EXPECT_EQ(folders(PlatformKind::Windows, "true"), "/app/_Data/Tovren, /app/_Data/Zips");
  EXPECT_EQ(folders(PlatformKind::Android, "true"), "/user/StreamingAssets, /user/Zips");
}

TEST_F(UtilTest, CallsByName) {
  Lua("Game = {Twice = function(n) return n * 2 end}; function Solo() return 'solo' end");
  // Without a method name the first name is taken as a global function.
  EXPECT_EQ(Lua("return Util.CallMethod('Game', 'Twice', 4), Util.CallMethod('Solo', nil)"), "8, solo");
  EXPECT_EQ(Lua("return unpack(LuaHelper.GetLuaManager():CallFunction('math.modf', {2.5}))"), "2, 0.5");
  EXPECT_EQ(Util::CallMethodFor<int>("Game", "Twice", 3), 6);
  // A function that is missing gives the default value, here 0, and leaves no line in the log.
  EXPECT_EQ(Util::CallMethodFor<int>("Util", "Quiet"), 0);
  // The false keeps the first call quiet. A function missing from an existing table is logged but
  // is no error, while a missing table is one, so of these three calls only the last shows up in
  // TakeErrors().
  Lua("Util.CallLuaMethod('Util', 'Quiet', false); Util.CallMethod('Game', 'Loud'); Util.CallMethod('No', "
      "'Such', 1)");
  EXPECT_THAT(Log(), testing::AllOf(HasSubstr("Game.Loud"), Not(HasSubstr("Util.Quiet"))));
  RequireManager<LuaManager>().CallFunctionNoRet("No.Such", 1, 2);
  EXPECT_EQ(TakeErrors(),
            "LuaManager CallFunction func is null funcName = No.Such\n"
            "LuaManager CallFunctionNoRet func is null funcName = No.Such\n");
}

}  // namespace
}  // namespace fenmo
