#include "pack/bundles.h"
#include "support/fixture.h"
#include "support/wav.h"

namespace fenmo {
namespace {

class ResourcesTest : public SandboxTest {
 protected:
  void SetUp() override {
    StartHost("function Main() AppConst.UpdateMode = true; resources = LuaHelper.GetResourceManager() end");
  }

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

TEST_F(ResourcesTest, ATemplateBringsItsDependenciesEvenInACycle) {
  Pack({{"Prefabs/Sea/Deep/Eel.template.json",
         R"({"components": [{"type": "Image", "sprite": "Arts/Skins/eel"}]})"},
        {"Arts/Skins/eel.svg", dot},
        {"Arts/Skins/back.json", R"(["Prefabs/Sea/Deep/Eel", "Notes/a"])"},
        {"Notes/a.txt", "packaged"}});
  Lua("resources:InitStartUp(); eel = resources:LoadPrefab('Prefabs/Sea/Deep', 'Eel', true)");
  EXPECT_EQ(Lua("return eel:GetComponent('Image').sprite.name, resources:GetAssetBundle('notes').name"),
            "eel, notes");
  EXPECT_EQ(Lua("return resources:LoadSprite('Arts/Skins', 'eel').rect, resources:LoadText('Notes', 'b')"),
            "(0.00, 0.00, 4.00, 2.00), nil");

  EXPECT_EQ(Lua("return resources:LoadPrefab('Prefabs/Sea/Deep', 'Eel', false)"), "nil");
  EXPECT_THAT(TakeErrors(), testing::EndsWith("load fail prefabs_sea_deep\n"));
}

TEST_F(ResourcesTest, TheDataFolderWinsUnlessItsCopyIsDamaged) {
  Pack({{"A/a.txt", "packaged"}, {"B/b.txt", "packaged"}});
  PutFile(data / "a", pack::MakeBundleFile({{"a.txt", "updated"}}));
  PutFile(data / "b", "abc");
  PutFile(data / "StreamingAssets", "Tovrenqa and no archive");
  Lua("resources:UpdateMainifest()");
  EXPECT_THAT(TakeErrors(), HasSubstr("UpdateMainifest e = "));

  EXPECT_EQ(Lua("return resources:LoadText('A', 'a').text, resources:LoadText('B', 'b').text"),
            "updated, packaged");
  EXPECT_THAT(TakeErrors(), testing::MatchesRegex("[^\n]*StreamingAssets/b\": the file is too short\n"));
}

TEST_F(ResourcesTest, ItGoesOnWithoutAManifestAndNeverLeavesItsFolders) {
  PutFile(package / "a", pack::MakeBundleFile({{"a.txt", "alone"}}));
  PutFile(package / "../outside", pack::MakeBundleFile({}));
  EXPECT_EQ(Lua("resources:InitStartUp() return resources:LoadText('A', 'a').text, "
                "resources:LoadAssetBundle('../outside')"),
            "alone, nil");
  EXPECT_THAT(TakeErrors(),
              testing::AllOf(HasSubstr("UpdateMainifest e = "), HasSubstr("Please initialize")));

  EXPECT_EQ(Lua("AppConst.UpdateMode = false; resources:ForceClear() return resources:LoadText('A', 'a'), "
                "resources:GetAssetBundle('a').name"),
            "nil, a");
  EXPECT_EQ(TakeErrors(), "update mode not load A, a\n");
}

TEST_F(ResourcesTest, ClearingLoadsTheSoundsThatAreInUse) {
  Pack({{"Sounds/coin.wav", SteadyWav(100, 441)}});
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
  Pack({{"Arts/PathBin/paths.bytes", Bytes("_pat\0\0\0\0", 8)}});
  constexpr auto load = "PathMgr.Instance:InitData() return PathMgr.Instance.IsInit";
  Lua("resources:InitStartUp() AppConst.UpdateMode = false");
  EXPECT_EQ(Lua(load), "false");
  EXPECT_THAT(TakeErrors(), HasSubstr("不存在路径文件 arts/pathbin/paths \n"));
  Lua("AppConst.UpdateMode = true");
  EXPECT_EQ(Lua(load), "true");
}

TEST_F(ResourcesTest, OnlyForceClearEndsWhatScriptsStillHold) {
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
