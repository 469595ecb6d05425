/*
 * Checks how scripts load assets from bundles, with real bundle files in two folders: the one
 * shipped with the program and the one for updated data. A test packs its assets, starts the
 * resource manager with InitStartUp or UpdateMainifest, loads by folder and name from Lua, and
 * then compares the results and the errors logged. The folder's path becomes the bundle's name in
 * lower case with underscores, so Prefabs/Sea/Deep is looked up as prefabs_sea_deep. Several tests
 * switch AppConst.UpdateMode, which decides whether bundles are read at all.
 */
#include "base/numbers.h"
#include "pack/bundles.h"
#include "support/fixture.h"
#include "support/wav.h"

namespace fenmo {
namespace {

class ResourcesTest : public SandboxTest {
 protected:
  // UpdateMode is switched on here, as with it off the loads below are refused with "update mode
  // not load". The global `resources` is what the test scripts call.
  void SetUp() override {
    StartHost("function Main() AppConst.UpdateMode = true; resources = LuaHelper.GetResourceManager() end");
  }

  // Writes the assets to a folder of their own and puts just the bundles built from them into the
  // package folder. A load can therefore succeed only by way of a bundle, never by finding the
  // loose source file.
  void Pack(const StringMap<Bytes>& assets) const {
    TempFolder source;
    for (const auto& [path, content] : assets) PutFile(source / path, content);
    for (const auto& [name, bytes] : pack::BuildBundles({.assets = source.Path()}))
      PutFile(package / name, bytes);
  }

  const fs::path package = platform.StreamingAssetsPath();
  const fs::path data = platform.persistentDataPath / "StreamingAssets";
};

constexpr const char* dot = R"(<svg width="4" height="2"><rect width="4" height="2" fill="red"/></svg>)";

// The template needs the sprite's bundle, and back.json in that bundle points at the template
// again, which closes the cycle, and at Notes/a. The script asks for the template alone, so
// finding the bundle "notes" shows that dependencies are followed through a second bundle.
TEST_F(ResourcesTest, ATemplateBringsItsDependenciesEvenInACycle) {
  Pack({{"Prefabs/Sea/Deep/Eel.template.json",
         R"({"components": [{"type": "Image", "sprite": "Arts/Skins/eel"}]})"},
        {"Arts/Skins/eel.svg", dot},
        {"Arts/Skins/back.json", R"(["Prefabs/Sea/Deep/Eel", "Notes/a"])"},
        {"Notes/a.txt", "packaged"}});
  Lua("resources:InitStartUp(); eel = resources:LoadPrefab('Prefabs/Sea/Deep', 'Eel', true)");
  EXPECT_EQ(Lua("return eel:GetComponent('Image').sprite.name, resources:GetAssetBundle('notes').name"),
            "eel, notes");
  // The rect is the size of the 4 x 2 picture in `dot`. A name that its bundle lacks gives nil.
  EXPECT_EQ(Lua("return resources:LoadSprite('Arts/Skins', 'eel').rect, resources:LoadText('Notes', 'b')"),
            "(0.00, 0.00, 4.00, 2.00), nil");

  EXPECT_EQ(Lua("return resources:LoadPrefab('Prefabs/Sea/Deep', 'Eel', false)"), "nil");
  EXPECT_THAT(TakeErrors(), testing::EndsWith("load fail prefabs_sea_deep\n"));
}

TEST_F(ResourcesTest, TheDataFolderWinsUnlessItsCopyIsDamaged) {
  Pack({{"A/a.txt", "packaged"}, {"B/b.txt", "packaged"}});
  // A sound copy of the bundle "a" with other content than the packaged one, so the text tells
  // which folder was read.
  PutFile(data / "a", pack::MakeBundleFile({{"a.txt", "updated"}}));
  // Three bytes are too few for a bundle, so the packaged copy has to serve instead.
  PutFile(data / "b", "abc");
  PutFile(data / "StreamingAssets", "Tovrenqa and no archive");
  Lua("resources:UpdateMainifest()");
  EXPECT_THAT(TakeErrors(), HasSubstr("UpdateMainifest e = "));

  EXPECT_EQ(Lua("return resources:LoadText('A', 'a').text, resources:LoadText('B', 'b').text"),
            "updated, packaged");
  // The pattern must match the whole log, so the damaged copy of "b" is reported in one line and
  // nothing complains of a missing manifest, although the one in the data folder could not be
  // read.
  EXPECT_THAT(TakeErrors(), testing::MatchesRegex("[^\n]*StreamingAssets/b\": the file is too short\n"));
}

TEST_F(ResourcesTest, ItGoesOnWithoutAManifestAndNeverLeavesItsFolders) {
  // The bundle is put in by hand and not by Pack(), so no manifest comes with it.
  PutFile(package / "a", pack::MakeBundleFile({{"a.txt", "alone"}}));
  // The file does exist, so the nil below comes from refusing a name that leaves the folder and
  // not from a missing file.
  PutFile(package / "../outside", pack::MakeBundleFile({}));
  EXPECT_EQ(Lua("resources:InitStartUp() return resources:LoadText('A', 'a').text, "
                "resources:LoadAssetBundle('../outside')"),
            "alone, nil");
  // Each load without a manifest says so, and the second is counted.
  RunFrames(60);
  EXPECT_THAT(TakeErrors(),
              testing::AllOf(HasSubstr("UpdateMainifest e = "),
                             HasSubstr("Please initialize AssetBundleManifest by calling "
                                       "AssetBundleManager.Initialize()\nload fail ../outside\n"),
                             HasSubstr("Initialize() (the same error 1 more time in ")));

  // With UpdateMode off the text is refused, yet the bundle is still found after ForceClear().
  // With the mode on, the last test sees the same call drop its bundle.
  EXPECT_EQ(Lua("AppConst.UpdateMode = false; resources:ForceClear() return resources:LoadText('A', 'a'), "
                "resources:GetAssetBundle('a').name"),
            "nil, a");
  EXPECT_EQ(TakeErrors(), "update mode not load A, a\n");
}

// How often `line` is written in full in `log`, and how many repeats its count lines add up to.
std::pair<int, int> WrittenAndCounted(std::string_view log, std::string_view line) {
  // The first number counts lines equal to `line`, the second sums the counts. For "load fail artz
  // (the same error 50 more times in 1.0 s)" the prefix is cut off and the 50 up to the next space
  // is added.
  std::pair<int, int> found;
  const std::string countLine = fmt::format("{} (the same error ", line);
  for (std::string_view each : Split(log, "\n")) {
    if (each == line) ++found.first;
    if (!each.starts_with(countLine)) continue;
    each.remove_prefix(countLine.size());
    // A count that cannot be parsed adds -1000, which spoils the sum and so fails the test instead
    // of passing as zero.
    found.second += ParseNumber<int>(each.substr(0, each.find(' '))).value_or(-1000);
  }
  return found;
}

// A script that asks each frame for what is not there gets each line once, and then its count.
TEST_F(ResourcesTest, AFailingLoadIsWrittenOnceAndThenCounted) {
  Pack({{"Arts/fish.svg", dot}});
  constexpr auto everyFrame = R"(resources:InitStartUp() local frames = 0
    Engine.OnFrame(function()
      frames = frames + 1
      if frames > 120 then return end
      resources:LoadPrefab('Prefabs', 'Solo', true) resources:LoadAssetBundle('artz')
      if frames == 60 then resources:LoadAssetBundle('arty') end
    end))";
  Lua(everyFrame);
  // The hook loads in the first 120 frames only. The other 80 give the log time to write its last
  // count.
  RunFrames(200);
  std::string errors = TakeErrors();
  for (std::string name : {"prefabs_solo", "artz"}) {
    std::string noFile = fmt::format("there is no bundle file \"{}\"", (package / name).string());
    // 120 failures are one full line and 119 counted repeats, however many count lines those are
    // spread over.
    EXPECT_EQ(WrittenAndCounted(errors, noFile), std::pair(1, 119)) << errors;
    EXPECT_EQ(WrittenAndCounted(errors, "load fail " + name), std::pair(1, 119)) << errors;
  }
  // This one fails in frame 60 alone, amid the repeats of the others, and must neither be counted
  // with them nor break their counts.
  EXPECT_EQ(WrittenAndCounted(errors, "load fail arty"), std::pair(1, 0)) << errors;
  EXPECT_THAT(errors, AllOf(Not(HasSubstr("cannot be opened")),
                            testing::ContainsRegex("load fail artz \\(the same error [0-9]+ more times in "
                                                   "1\\.0 s\\)\n")));

  // The first hook is still registered, but its own `frames` is past 120 and it returns at once.
  // The new hook counts from zero.
  Lua(std::string("AppConst.UpdateMode = false ") + everyFrame);
  RunFrames(200);
  errors = TakeErrors();
  EXPECT_EQ(WrittenAndCounted(errors, "update mode not load Prefabs, Solo"), std::pair(1, 119)) << errors;
}

TEST_F(ResourcesTest, ClearingLoadsTheSoundsThatAreInUse) {
  Pack({{"Sounds/coin.wav", SteadyWav(100, 441)}});
  // No frame runs within this script, so the sound manager still holds the clip when Clear() is
  // called, and that call has to bring its data back.
  EXPECT_EQ(Lua(R"(
    resources:InitStartUp()
    local coin = resources:LoadAudioClip("Sounds", "coin")
    LuaHelper.GetSoundManager():PlayAudio(coin, 1, false, false)
    coin:UnloadAudioData()
    resources:Clear()
    return coin.isAudioDataLoaded)"),
            "true");
}

TEST_F(ResourcesTest, ThePathLibraryFindsItsFile) {
  // The length is passed because the text holds zero bytes, and a plain C string would end at the
  // first of them.
  Pack({{"Arts/PathBin/paths.bytes", Bytes("_pat\0\0\0\0", 8)}});
  constexpr auto load = "PathMgr.Instance:InitData() return PathMgr.Instance.IsInit";
  Lua("resources:InitStartUp() AppConst.UpdateMode = false");
  EXPECT_EQ(Lua(load), "false");
  EXPECT_THAT(TakeErrors(), HasSubstr("不存在路径文件 arts/pathbin/paths \n"));
  Lua("AppConst.UpdateMode = true");
  // The same instance is asked again, so a failed InitData() does not stop a later one from
  // succeeding.
  EXPECT_EQ(Lua(load), "true");
}

TEST_F(ResourcesTest, OnlyForceClearEndsWhatScriptsStillHold) {
  // Clear() lets the bundle go but leaves `first` alive. The next load therefore makes `second` a
  // different object from a newly loaded bundle, and ForceClear() ends that one, while `first` and
  // the instantiated `copy` live on.
  Pack({{"A/Crab.template.json", "{}"}});
  Lua("resources:InitStartUp(); first = resources:LoadAsset('A', 'Crab'); resources:Clear(); "
      "Util.ClearMemory()");
  RunFrames();
  Lua("second = resources:LoadAsset('A', 'Crab'); copy = Engine.Instantiate(first); resources:ForceClear()");
  EXPECT_EQ(
      Lua("return Engine.IsLive(first), Engine.IsLive(second), copy.name, resources:GetAssetBundle('a')"),
      "true, false, Crab, nil");
}

}  // namespace
}  // namespace fenmo
