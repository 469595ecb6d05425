// The programs together, as a studio runs them.

#include <unistd.h>

#include <csignal>
#include <set>

#include "crypto/digest.h"
#include "engine/assets/zip.h"
#include "support/fixture.h"
#include "support/nginx.h"
#include "support/update_site.h"
#include "update/file_list_format.h"

namespace fenmo {
namespace {

// Two such maps are equal when both folders hold files of the same names and contents, which lets
// a test compare whole installs at once.
StringMap<std::string> DigestsOf(const fs::path& folder) {
  StringMap<std::string> digests;
  for (const std::string& name : ListFiles(folder)) digests[name] = Md5HexOfFile(folder / name);
  return digests;
}

// One studio, one application and one player. Play runs the built game in a new process, so what
// one start hands to the next is what lies in `app` and `user`. The tests then look from two
// sides: at what the game printed, and at which packages the site was asked for.
class Publishing : public testing::Test {
 protected:
  // The script prints what Game/words.lua returns and quits, so the output tells which edition of
  // the scripts has run, and a start that reaches the scripts ends by itself.
  void SetUp() override {
    PutFile(app / "StreamingAssets/config.txt", ConfigText(site.Config()));
    site.Put("lua/Main.lua",
             "function Main() print(require 'Game/words') LuaHelper.GetGameManager():QuitGame() end");
    Say("shipped");
  }

  // Changes a file in lua/Game alone, so of the published packages just lua_game.zip differs
  // afterwards. Several tests count on that when they check what was fetched.
  void Say(const std::string& word) const {
    site.Put("lua/Game/words.lua", fmt::format("return 'says {}'", word));
  }

  // `runAs` goes in front of the program, so that setpriv, when it is set, starts the game as the
  // other user.
  std::vector<std::string> Game() const {
    std::vector<std::string> arguments = runAs;
    arguments.insert(arguments.end(),
                     {BuiltProgram("fenmo"), app, "--headless", "--user-dir", user, "--fixed-step", "0.02"});
    return arguments;
  }

  // A player who is not root, whom a file's permissions can stop; every file of the test is theirs.
  void PlayAsAPlayer() { runAs = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"}; }

  // Expects the game to end with status 0. A test that wants a failing start makes a Program from
  // Game() itself, and must then call GiveToThePlayer itself if it plays as another user and has
  // written files since.
  std::string Play(const std::vector<std::string>& environment = {}) const {
    if (!runAs.empty()) GiveToThePlayer();
    Program game(Game(), environment);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    return game.Output();
  }

  // The packer on the sources, with these options.
  std::vector<std::string> PackCommand(std::vector<std::string> options) const {
    // The site's folder lies beside "lua" and "assets" in the folder of the sources, so its parent
    // is where they are.
    const fs::path sources = site.Folder().parent_path();
    options.insert(options.begin(),
                   {BuiltProgram("fenmo-pack"), "--lua", sources / "lua", "--assets", sources / "assets"});
    return options;
  }

  int Pack(const std::vector<std::string>& options) const { return Program(PackCommand(options)).Wait(); }

  // lchown changes a link itself and not what it leads to. Giving files to another user takes
  // root's rights, so a test that calls PlayAsAPlayer has to run with them.
  void GiveToThePlayer() const {
    ASSERT_EQ(lchown(folder.Path().c_str(), 65534, 65534), 0);
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
      ASSERT_EQ(lchown(entry.path().c_str(), 65534, 65534), 0) << entry.path();
  }

  std::vector<std::string> runAs;
  UpdateSite site;
  // Must stay above `app` and `user`, which are made from it: members are initialized in the order
  // of their declaration.
  TempFolder folder;
  const fs::path app = folder / "app";
  const fs::path user = folder / "user";
};

TEST_F(Publishing, PlayersFetchFromNginxOnlyWhatHasChanged) {
  // The application carries the templates for its start-up but no Lua bundles, so the first start
  // cannot reach the scripts without fetching them.
  site.Ship(app / "StreamingAssets", {"prefabs_*", "arts_boot"});
  site.Publish();
  Nginx nginx(site.Folder());
  site.OfferVersion({{"url", nginx.Url()}});
  size_t logged = 0;
  auto newRequests = [&] {
    std::string log = nginx.AccessLog();
    // Gives what the log has gained since the last call: exchange hands the old length to substr
    // while storing the new one.
    return log.substr(std::exchange(logged, log.size()));
  };
  // The line that nginx logs for a package's range. `name` must be in the published list. The end
  // position is that of the last byte, so a package of 40 bytes at 100 is asked for as
  // "bytes=100-139".
  auto rangeOf = [&](std::string_view name) {
    FileEntities list = DecodeFileList(ReadFile(site.Folder() / "version.txt"));
    auto entry = *std::ranges::find(list, name, &FileEntity::fileName);
    return fmt::format("/res_bundle_data.dat bytes={}-{} 206\n", entry->startPos, entry->endPos);
  };

  EXPECT_THAT(Play(), HasSubstr("says shipped"));
  // Arts/Boot came with the application and is the same on the site, so its range is not asked
  // for.
  EXPECT_THAT(newRequests(), AllOf(HasSubstr(rangeOf("lua.zip")), HasSubstr(rangeOf("lua_game.zip")),
                                   Not(HasSubstr(rangeOf("arts_boot.zip")))));
  EXPECT_THAT(Play(), HasSubstr("says shipped"));
  // The tag is what it was, so the start needs neither the list nor a package. Comparing the whole
  // text proves that nothing else was requested.
  EXPECT_EQ(newRequests(), "/version_num.txt - 200\n");

  Say("mended");
  site.Publish();
  EXPECT_THAT(Play(), HasSubstr("says mended"));
  // The order counts too: the tag has changed, so the list follows, and the list shows one package
  // that differs.
  EXPECT_EQ(newRequests(), "/version_num.txt - 200\n/version.txt - 200\n" + rangeOf("lua_game.zip"));
}

// Plays a player whose kept list does not belong to the tag beside it. The start that meets this
// fails on the packages' checksums, and the next one fetches the list anew and recovers without
// help.
TEST_F(Publishing, ACachedListOfAnotherEditionUnderTheCurrentTagIsFetchedAgainOnceItsPackagesFail) {
  site.Ship(app / "StreamingAssets", {"prefabs_*", "arts_boot"});
  site.Publish();
  EXPECT_THAT(Play(), HasSubstr("says shipped"));
  // Kept while it is still on the site, since the next Publish writes the second edition's list in
  // its place.
  const Bytes earlier = ReadFile(site.Folder() / "version.txt");
  Say("mended");
  site.Publish();
  EXPECT_THAT(Play(), HasSubstr("says mended"));
  size_t seen = 0;
  // Counts the requests for the list since the last call. `seen` moves up to the present number of
  // requests, while exchange gives the former one as the place to begin.
  auto listsFetched = [&] {
    std::vector<ServedRequest> requests = site.server.Requests();
    auto fetched =
        std::count_if(requests.begin() + std::exchange(seen, requests.size()), requests.end(),
                      [](const ServedRequest& request) { return request.path.ends_with("/version.txt"); });
    return fetched;
  };
  // Drops the lists that the two starts above have fetched, so the next count begins at zero.
  listsFetched();

  // The earlier edition's list under the current tag names ranges that the combined file no longer holds.
  WriteFile(user / "StreamingAssets/version_remote.txt", earlier);
  Program failed(Game());
  EXPECT_EQ(failed.Wait(), 1);
  EXPECT_THAT(failed.Output(), AllOf(HasSubstr("9: md5 check failed"),
                                     HasSubstr("the start-up waits for an answer to the dialog \"网络不稳定"),
                                     Not(HasSubstr("says"))));
  // The tag matched, so the failing start went by the kept list and asked for no other.
  EXPECT_EQ(listsFetched(), 0);
  site.TakeFetched();
  EXPECT_THAT(Play(), AllOf(HasSubstr("says mended"), Not(HasSubstr("error: "))));
  EXPECT_EQ(listsFetched(), 1);
  // With the right list in hand, the installed packages turn out to be current, so none is
  // fetched.
  EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());
  // While things work, an unchanged tag fetches no list again.
  EXPECT_THAT(Play(), HasSubstr("says mended"));
  EXPECT_EQ(listsFetched(), 0);
}

// An update from edition 1 to edition 2 is stopped at different points, each time from the same
// copy of the player's folder. `before` and `after` hold the digests of the two whole editions,
// against which the remains of each stopped update are judged.
TEST_F(Publishing, AKillOrAQuitAtAnyStageLeavesWholeFilesAndTheNextStartFinishes) {
  // The seeds of edition 1 are 100 to 111 and those of edition 2 are 200 to 211, so the twelve
  // asset bundles all change and the update has enough to do to be stopped in its midst.
  auto publish = [&](unsigned edition) {
    for (unsigned i = 0; i < 12; ++i)
      site.Put(fmt::format("assets/Arts/Set{}/data.bytes", i), Noise(100'000, edition * 100 + i));
    Say(std::to_string(edition));
    site.Publish();
  };
  site.Ship(app / "StreamingAssets");
  publish(1);
  Play();
  // Copied after a finished start, so each round below begins from a complete edition 1.
  fs::copy(user, folder / "before", fs::copy_options::recursive);
  auto before = DigestsOf(user / "StreamingAssets");
  publish(2);
  Play();
  auto after = DigestsOf(user / "StreamingAssets");

  // A line that the game prints on its way through the update, and the signal it gets once that
  // line shows. The lines are matched as they are printed, so a change to the game's log texts has
  // to be followed here.
  const std::pair<const char*, int> stops[] = {
      {"start version 3", SIGKILL}, {"start version 4", SIGKILL},  {"start http request", SIGKILL},
      {"OnFileComplete", SIGKILL},  {"ProcessVerify", SIGKILL},    {"校验压缩包结束", SIGKILL},
      {"Decompress完毕", SIGKILL},  {"update finishend", SIGKILL}, {"start http request", SIGTERM},
      {"OnFileComplete", SIGTERM},  {"DoVerify", SIGTERM},         {"校验压缩包结束", SIGTERM}};
  for (auto [line, signal] : stops) {
    SCOPED_TRACE(line);
    fs::remove_all(user);
    fs::copy(folder / "before", user, fs::copy_options::recursive);
    Program game(Game());
    ASSERT_TRUE(game.WaitForOutput(line)) << game.Output();
    game.Signal(signal);
    // A killed game gives 128 + 9 = 137. Zero is accepted there too, because the game may finish
    // before the signal reaches it. SIGTERM has to lead to an orderly end with 0.
    EXPECT_THAT(game.Wait(), testing::AnyOf(0, signal == SIGKILL ? 128 + SIGKILL : 0)) << game.Output();

    auto left = DigestsOf(user / "StreamingAssets");
    // Each file must be whole in its old or its new edition. operator[] gives an empty digest for
    // a name that is absent, so a missing file passes just when edition 1 did not have it either.
    for (const auto& [name, digest] : after)
      EXPECT_THAT(left[name], testing::AnyOf(before[name], digest)) << name;
    EXPECT_THAT(Play(), HasSubstr("says 2"));
    // The resumed update must leave the same files as the undisturbed one, so a leftover of the
    // stopped write would fail here.
    EXPECT_EQ(DigestsOf(user / "StreamingAssets"), after);
  }
}

// Text that deflate cannot shrink much, so that the middle of a bundle holding it lies in its data.
std::string Filler(unsigned seed) {
  // Two hexadecimal digits for each byte make 20,000 characters with four random bits apiece,
  // which deflate can bring down to about half and no further. The digits also fit in one line, so
  // the text can stand in a Lua comment.
  std::string text;
  for (unsigned char byte : Noise(10'000, seed)) text += fmt::format("{:02x}", byte);
  return text;
}

// Bundles of the install are damaged under changing conditions: with their zips kept, without the
// zips, without servers, without update checks and at last without update mode. The number in the
// output tells whose scripts ran: 5 for the installed edition, 1 for the application's own.
TEST_F(Publishing, AnInstalledBundleThatIsDamagedOrGoneIsInstalledAgainAtTheSameStart) {
  site.Put("assets/Arts/Reef/map.txt", "coral");
  auto edition = [&](int number) {
    site.Put("lua/Main.lua", fmt::format(R"(function Main()
        local map = LuaHelper.GetResourceManager():LoadText('Arts/Reef', 'map')
        print('edition {}', require 'Game/words', map and map.text)
        LuaHelper.GetGameManager():QuitGame()
      end)",
                                         number));
  };
  // The application carries an older edition of the scripts, which must not stand in for the installed one.
  edition(1);
  // The application has edition 1 of the Lua bundles but no arts_reef, so "coral" in the output
  // can come from the installed bundle alone.
  site.Ship(app / "StreamingAssets", {"prefabs_*", "arts_boot", "lua*"});
  edition(5);
  Say("edition 5");
  site.Publish();
  EXPECT_THAT(Play(), HasSubstr("edition 5\tsays edition 5\tcoral"));

  using Damage = void (*)(const fs::path&);
  // The second damage keeps the size, so comparing sizes would not find it. The first is used
  // again further down as damages[0].
  const std::pair<const char*, Damage> damages[] = {
      {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
      {"overwritten", [](const fs::path& file) { WriteFile(file, Noise(fs::file_size(file), 7)); }},
      {"deleted", [](const fs::path& file) { fs::remove(file); }}};
  for (auto [kind, damage] : damages) {
    SCOPED_TRACE(kind);
    // A script bundle and an asset bundle are damaged together, so that one start has to heal both
    // before the scripts run.
    for (const char* bundle : {"lua", "arts_reef"}) damage(user / "StreamingAssets" / bundle);
    site.TakeFetched();
    EXPECT_THAT(Play(),
                AllOf(HasSubstr("the installed package lua.zip is not whole, so it is installed again"),
                      HasSubstr("the installed package arts_reef.zip is not whole"),
                      HasSubstr("edition 5\tsays edition 5\tcoral"), Not(HasSubstr("error: "))));
    // Nothing was requested, so the healing came from the zips that the update had kept in the
    // player's folder.
    EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());
  }
  // A healed install is whole again, and the next start has nothing to report.
  EXPECT_THAT(Play(), AllOf(HasSubstr("edition 5\tsays edition 5\tcoral"), Not(HasSubstr("is not whole"))));

  // Without their zips, a damaged bundle is fetched again.
  fs::remove_all(user / "Zips");
  damages[0].second(user / "StreamingAssets/lua");
  EXPECT_THAT(Play(),
              AllOf(HasSubstr("the installed package lua.zip is not whole"), HasSubstr("edition 5\tsays")));
  // The other packages lost their zips as well but are whole on disk, so they are not fetched.
  EXPECT_THAT(site.TakeFetched(), ElementsAre("lua.zip"));
  // Deleted with its zip, it is fetched again, and the application's older edition does not stand in.
  fs::remove_all(user / "Zips");
  fs::remove(user / "StreamingAssets/lua");
  EXPECT_THAT(Play(),
              AllOf(HasSubstr("the installed package lua.zip is not whole and its zip is not in Zips, "
                              "so it is fetched again at the next update check: lua is missing"),
                    HasSubstr("edition 5\tsays")));
  EXPECT_THAT(site.TakeFetched(), ElementsAre("lua.zip"));

  // Without the servers a kept zip heals at the same start, and what needs them waits for a start that
  // checks for updates.
  StringMap<std::string> unchecked = site.Config();
  unchecked["UpdateCheck"] = "false";
  StringMap<std::string> serverDown = site.Config();
  serverDown["UpdateUrl"] = "http://127.0.0.1:1/version";
  // The first configuration never asks for an update, and the second asks at an address that does
  // not answer. In both, the kept zip has to be enough.
  for (const auto& config : {unchecked, serverDown}) {
    PutFile(app / "StreamingAssets/config.txt", ConfigText(config));
    fs::remove(user / "StreamingAssets/lua");
    EXPECT_THAT(Play(),
                AllOf(HasSubstr("the installed package lua.zip is not whole, so it is installed again "
                                "from its zip: lua is missing"),
                      HasSubstr("edition 5\tsays")));
  }
  PutFile(app / "StreamingAssets/config.txt", ConfigText(unchecked));
  fs::remove_all(user / "Zips");
  fs::remove(user / "StreamingAssets/lua");
  // With neither zip nor server to heal from, the scripts of the application run after all, which
  // "edition 1" shows, and the log tells what would bring the installed ones back.
  EXPECT_THAT(Play(),
              AllOf(HasSubstr("lua.zip is not whole and its zip is not in Zips, so it is fetched again "
                              "at the next start that checks for updates, with UpdateCheck \"true\""),
                    HasSubstr("edition 1\t")));
  // The second such start runs the same scripts but does not repeat the report.
  EXPECT_THAT(Play(), AllOf(HasSubstr("edition 1\t"), Not(HasSubstr("whole")), Not(HasSubstr("damaged"))));
  PutFile(app / "StreamingAssets/config.txt", ConfigText(site.Config()));
  // As soon as checks are allowed again, the missing bundle is fetched and edition 5 is back.
  EXPECT_THAT(Play(), HasSubstr("edition 5\tsays"));
  EXPECT_THAT(site.TakeFetched(), ElementsAre("lua.zip"));

  // Without update mode the application's own bundles are all there is.
  site.Ship(app / "StreamingAssets");
  StringMap<std::string> config = site.Config();
  config["UpdateMode"] = "false";
  PutFile(app / "StreamingAssets/config.txt", ConfigText(config));
  // Here the application's own bundle is cut to half. Outside update mode there is no package to
  // install it from, so the start ends with 1 and must not speak of installing again.
  damages[0].second(app / "StreamingAssets/lua");
  Program game(Game());
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(game.Output(), AllOf(HasSubstr("a bundle cannot be opened"), HasSubstr("cannot open Main.lua"),
                                   Not(HasSubstr("installed again"))));
  EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());
}

// A folder stands where an installed bundle belongs. Reading the application's edition 1 instead
// would mix two editions, so the game goes without the bundle and says which folder to remove.
TEST_F(Publishing, ABundleBlockedByAFolderIsNotStoodInForByTheApplicationsOlderCopy) {
  auto edition = [&](int number) {
    site.Put("assets/Arts/Reef/map.txt", fmt::format("coral {}", number));
    // The number goes into a Lua comment, so that Main.lua and with it the bundle lua differ
    // between the editions, as the asset and the words do.
    site.Put("lua/Main.lua", fmt::format(R"(-- edition {}
        function Main()
          local map = LuaHelper.GetResourceManager():LoadText('Arts/Reef', 'map')
          print(require 'Game/words', map and map.text)
          LuaHelper.GetGameManager():QuitGame()
        end)",
                                         number));
    Say(fmt::format("edition {}", number));
  };
  edition(1);
  site.Ship(app / "StreamingAssets", {"prefabs_*", "arts_boot", "arts_reef", "lua*"});
  edition(5);
  site.Publish();
  const std::string whole = "says edition 5\tcoral 5";
  EXPECT_THAT(Play(), HasSubstr(whole));

  const fs::path data = user / "StreamingAssets";
  // The whole message is checked, as it is what tells the player how to get out of this: {0} is
  // the bundle, used twice, and {1} the folder's full path.
  auto refusal = [&](const char* bundle) {
    return fmt::format(
        "the application's own copy of the bundle {0} is not read in place of the installed one, as the "
        "installed package {0}.zip is of another edition than the one that the application carries; the "
        "folder {1} stands where the installed bundle goes: remove that folder",
        bundle, (data / bundle).string());
  };
  // An asset bundle: the scripts go on without it.
  fs::remove(data / "arts_reef");
  PutFile(data / "arts_reef/mine.txt", "a player's own");
  // Two starts, since the first must not leave behind anything that lets the second one read the
  // older copy or fall silent. The text is nil, where the application's copy would give "coral 1".
  for (int start = 0; start < 2; ++start) {
    EXPECT_THAT(Play(), AllOf(HasSubstr(refusal("arts_reef")), HasSubstr("says edition 5\tnil"),
                              Not(HasSubstr("coral 1"))));
  }
  fs::remove_all(data / "arts_reef");
  // The scripts' bundle: they cannot start.
  fs::remove(data / "lua");
  PutFile(data / "lua/mine.txt", "a player's own");
  // Without its scripts the game cannot go on, so both starts end with 1 rather than run edition
  // 1.
  for (int start = 0; start < 2; ++start) {
    Program game(Game());
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Output(), AllOf(HasSubstr(refusal("lua")), HasSubstr("cannot open Main.lua"),
                                     Not(HasSubstr("says edition"))));
  }
  fs::remove_all(data / "lua");
  site.TakeFetched();
  EXPECT_THAT(Play(), HasSubstr(whole));
  // Once the folders are gone the bundles come back from the kept zips, without a request to the
  // site.
  EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());
}

TEST_F(Publishing, DamageThatOnlyAReadFindsIsInstalledAgainAtTheNextStart) {
  // The filler makes map.txt by far the largest entry of its bundle, so the byte changed below
  // falls into its data. The script prints five characters, "coral", and leaves the filler out.
  site.Put("assets/Arts/Reef/map.txt", "coral " + Filler(1));
  // The filler stands in a comment, so Main.lua runs as it would without it.
  site.Put("lua/Main.lua", "-- " + Filler(2) + R"(
    function Main()
      local map = LuaHelper.GetResourceManager():LoadText('Arts/Reef', 'map')
      print(require 'Game/words', map and map.text:sub(1, 5))
      LuaHelper.GetGameManager():QuitGame()
    end)");
  site.Ship(app / "StreamingAssets", {"prefabs_*", "arts_boot"});
  site.Publish();
  EXPECT_THAT(Play(), HasSubstr("says shipped\tcoral"));

  // A byte in the middle of each bundle's one large file: their directories stay whole.
  for (const char* bundle : {"lua", "arts_reef"}) {
    Bytes content = ReadFile(user / "StreamingAssets" / bundle);
    // One byte changes and the size does not, so the damage shows when the entry itself is read.
    content[content.size() / 2] ^= 0x55;
    WriteFile(user / "StreamingAssets" / bundle, content);
  }
  site.TakeFetched();
  for (int start = 0; start < 2; ++start) {
    Program game(Game());
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Output(),
                AllOf(HasSubstr("cannot open Main.lua: its Lua bundle holds it, but cannot read it"),
                      Not(HasSubstr("not among the application's scripts")),
                      HasSubstr("the installed bundle lua is damaged, so its package lua.zip is "
                                "installed again at the next update check")));
    // The start that finds the damage notes it for the next one and requests nothing itself.
    EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());
    // The scripts heal first; the asset follows once they read it.
    if (start == 0) {
      // The scripts run again, and their LoadText is what reads the damaged asset: it gives nil
      // now, and its package is fetched at the start after this one.
      EXPECT_THAT(Play(), AllOf(HasSubstr("says shipped\tnil"),
                                HasSubstr("the installed bundle arts_reef is damaged, so its package "
                                          "arts_reef.zip is installed again")));
      EXPECT_THAT(site.TakeFetched(), ElementsAre("lua.zip"));
      break;
    }
  }
  EXPECT_THAT(Play(), AllOf(HasSubstr("says shipped\tcoral"), Not(HasSubstr("damaged"))));
  EXPECT_THAT(site.TakeFetched(), ElementsAre("arts_reef.zip"));
  // After both repairs a further start is quiet and fetches nothing.
  EXPECT_THAT(Play(), HasSubstr("says shipped\tcoral"));
  EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());
}

// First a player updates from one application. Then a newer application arrives that already
// carries the site's edition, over a player's folder from before, and must use its own copy
// instead of fetching.
TEST_F(Publishing, ANewApplicationFetchesNothingThatItCarries) {
  site.Ship(app / "StreamingAssets");
  Say("mended");
  site.Publish();
  EXPECT_THAT(Play(), HasSubstr("says mended"));
  // The application carried all packages, so just the one that Say changed is fetched.
  EXPECT_THAT(site.TakeFetched(), ElementsAre("lua_game.zip"));

  // It carries the site's edition, while the downloaded-packages folder keeps the zip of the one before.
  Say("mended twice");
  site.Ship(app / "StreamingAssets");
  site.Publish();
  StringMap<std::string> config = site.Config();
  // Another version is what makes the next start the first one of a new application.
  config["Version"] = "1.2.12";
  PutFile(app / "StreamingAssets/config.txt", ConfigText(config));
  // The check judges the list that the first start of the new application leaves, not the older one's.
  fs::remove(user / "StreamingAssets/lua_game");
  EXPECT_THAT(Play(), AllOf(HasSubstr("says mended twice"), Not(HasSubstr("is not whole"))));
  EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());
}

TEST_F(Publishing, LooseScriptsOfAnUpdateAreNeverTakenForBundles) {
  StringMap<std::string> config = site.Config();
  config["LuaBundleMode"] = "false";
  PutFile(app / "StreamingAssets/config.txt", ConfigText(config));
  // Each loose file becomes a package of its own, named after it: Main.lua is published as
  // Main.lua.zip.
  site.looseFiles["Main.lua"] =
      "function Main() print(require 'words') LuaHelper.GetGameManager():QuitGame() end";
  site.looseFiles["words.lua"] = "return 'says loose'";
  site.looseFiles["notes.txt"] = "as shipped";
  for (int i = 0; i < 23; ++i) site.looseFiles[fmt::format("part{}.lua", i)] = fmt::format("return {}", i);
  site.Ship(app / "StreamingAssets", {"prefabs_*", "arts_boot"});
  site.Publish();
  EXPECT_THAT(Play(), HasSubstr("says loose"));
  EXPECT_THAT(site.TakeFetched(), testing::Contains("Main.lua.zip"));

  // The first round starts on an untouched install and then writes over notes.txt. The second
  // finds the changed file and must neither call it damaged nor unzip its package, which would
  // undo what the game wrote.
  for (int start = 0; start < 2; ++start) {
    EXPECT_THAT(Play(), AllOf(HasSubstr("says loose"), Not(HasSubstr("is not whole")),
                              Not(HasSubstr("damaged")), Not(HasSubstr("Decompress"))));
    EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());
    // What the game writes over a file of the update is its own.
    WriteFile(user / "StreamingAssets/notes.txt", "as the game wrote it");
  }
  EXPECT_EQ(ReadFile(user / "StreamingAssets/notes.txt"), "as the game wrote it");
  fs::remove(user / "StreamingAssets/words.lua");
  // A missing script is restored from its kept zip, so the site is not asked.
  EXPECT_THAT(Play(),
              AllOf(HasSubstr("the installed package words.lua.zip is not whole"), HasSubstr("says loose")));
  EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());

  // Zeros where a lost write should have put a script: it does not compile, and is damage, which the next
  // start heals. A script that its package holds as it is, is the script's own fault.
  const fs::path main = user / "StreamingAssets/Main.lua";
  WriteFile(main, Bytes(fs::file_size(main), '\0'));
  Program broken(Game());
  EXPECT_EQ(broken.Wait(), 1);
  EXPECT_THAT(broken.Output(),
              HasSubstr("the installed file Main.lua is damaged, so its package Main.lua.zip is "
                        "installed again at the next update check: Main.lua:1:"));
  // Without checks, each start says so.
  config["UpdateCheck"] = "false";
  // The failing start above has taken the package off the installed ones. With checks off nothing
  // can put it back, so this start fails again and names the setting's consequence.
  PutFile(app / "StreamingAssets/config.txt", ConfigText(config));
  Program unchecked(Game());
  EXPECT_EQ(unchecked.Wait(), 1);
  EXPECT_THAT(
      unchecked.Output(),
      HasSubstr("the file Main.lua in the data folder is damaged, and its package Main.lua.zip is not "
                "installed, so it is installed at the next start that checks for updates"));
  config["UpdateCheck"] = "true";
  PutFile(app / "StreamingAssets/config.txt", ConfigText(config));
  EXPECT_THAT(Play(), HasSubstr("says loose"));
  EXPECT_THAT(site.TakeFetched(), ElementsAre("Main.lua.zip"));
  // The closing parenthesis of print is missing in the published script itself. The installed file
  // equals its package, so installing again could not help, and the output must not speak of
  // damage.
  site.looseFiles["Main.lua"] = "function Main() print('says loose' end";
  site.Publish();
  for (int start = 0; start < 2; ++start) {
    Program faulty(Game());
    EXPECT_EQ(faulty.Wait(), 1);
    EXPECT_THAT(faulty.Output(), AllOf(HasSubstr("Main.lua:1:"), Not(HasSubstr("damaged"))));
  }
  // Two failing starts, one fetch: the new edition came with the first, and its failure did not
  // make the second fetch it again.
  EXPECT_THAT(site.TakeFetched(), ElementsAre("Main.lua.zip"));
}

TEST_F(Publishing, ALooseScriptOrDataFileThatIsDamagedOrBlockedIsInstalledAgain) {
  StringMap<std::string> config = site.Config();
  config["LuaBundleMode"] = "false";
  PutFile(app / "StreamingAssets/config.txt", ConfigText(config));
  site.looseFiles["Main.lua"] = R"(function Main()
      print(require 'words', Util.LoadData('data.txt'))
      LuaHelper.GetGameManager():QuitGame()
    end)";
  // These are 25 bytes, of which the first 13 are `return 'says'`, a complete script. A cut at
  // that point can therefore be told by the size but not by compiling.
  site.looseFiles["words.lua"] = "return 'says' .. ' loose'";
  site.looseFiles["data.txt"] = "as shipped";
  site.Ship(app / "StreamingAssets", {"prefabs_*", "arts_boot"});
  site.Publish();
  // Root may read a file whatever its permissions say, so as root the two cases without
  // permissions below would do no damage.
  PlayAsAPlayer();
  const std::string whole = "says loose\tas shipped";
  EXPECT_THAT(Play(), HasSubstr(whole));
  site.TakeFetched();
  const fs::path data = user / "StreamingAssets";

  // Each heals from its kept zip before the scripts start.
  using Damage = void (*)(const fs::path&);
  // The file, the words with which the log must describe what is wrong with it, and the damage.
  // Each case starts from the install that the case before has healed.
  const std::tuple<const char*, const char*, Damage> damages[] = {
      {"Main.lua", "Main.lua has 0 bytes where its package has",
       [](const fs::path& file) { WriteFile(file, ""); }},
      // What is left still compiles.
      {"words.lua", "words.lua has 13 bytes where its package has 25",
       [](const fs::path& file) { fs::resize_file(file, 13); }},
      {"Main.lua", "Main.lua\": Permission denied",
       [](const fs::path& file) { fs::permissions(file, fs::perms::none); }},
      {"data.txt", "data.txt\": Permission denied",
       [](const fs::path& file) { fs::permissions(file, fs::perms::none); }},
      {"data.txt", "an empty folder stands where data.txt goes",
       [](const fs::path& file) {
         // The file has to go first, as a folder cannot be made where it stands.
         fs::remove(file);
         fs::create_directory(file);
       }},
  };
  for (auto [name, fault, damage] : damages) {
    SCOPED_TRACE(fault);
    damage(data / name);
    // The file is named by its package, the fault is given after it, and the healed script must
    // already run at this same start, without a request.
    EXPECT_THAT(Play(), AllOf(HasSubstr(fmt::format("the installed package {}.zip is not whole, so it is "
                                                    "installed again from its zip: ",
                                                    name)),
                              HasSubstr(fault), HasSubstr(whole)));
    EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());
  }

  // A folder of files is kept, and nothing fetched for it, until it is gone.
  fs::remove(data / "data.txt");
  PutFile(data / "data.txt/mine.txt", "a player's own");
  // An empty folder was replaced above, but this one holds a file that the update did not put
  // there. The scripts run without data.txt, so LoadData gives nil, and the package is not
  // unzipped.
  for (int start = 0; start < 2; ++start) {
    EXPECT_THAT(Play(),
                AllOf(HasSubstr(fmt::format("the folder {} stands where the installed package "
                                            "data.txt.zip puts a file, and holds files, so the package "
                                            "cannot be installed again while it is there: remove that "
                                            "folder",
                                            (data / "data.txt").string())),
                      HasSubstr("says loose\tnil"), Not(HasSubstr("Decompress"))));
    EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());
  }
  EXPECT_EQ(ReadFile(data / "data.txt/mine.txt"), "a player's own");
  fs::remove_all(data / "data.txt");
  // With the folder gone, data.txt is merely missing and comes back from its zip.
  EXPECT_THAT(Play(), AllOf(HasSubstr("data.txt is missing"), HasSubstr(whole)));

  // Without its zip, an unreadable file is fetched again.
  fs::permissions(data / "data.txt", fs::perms::none);
  fs::remove(user / "Zips/data.txt.zip");
  EXPECT_THAT(Play(),
              AllOf(HasSubstr("data.txt.zip is not whole and its zip is not in Zips"), HasSubstr(whole)));
  EXPECT_THAT(site.TakeFetched(), ElementsAre("data.txt.zip"));

  // At its published size, a damaged script is found once the scripts cannot start, whichever of them it is.
  const std::pair<const char*, Bytes> sameSize[] = {{"Main.lua", ""}, {"words.lua", "error('gone')"}};
  for (auto [name, content] : sameSize) {
    SCOPED_TRACE(name);
    content.resize(fs::file_size(data / name), ' ');
    WriteFile(data / name, content);
    // The test has just written the file under its own user, and Program, unlike Play, does not
    // hand it over.
    GiveToThePlayer();
    Program broken(Game());
    EXPECT_EQ(broken.Wait(), 1);
    EXPECT_THAT(broken.Output(),
                HasSubstr(fmt::format("the installed file {} is damaged, so its package {}.zip "
                                      "is installed again at the next update check: ",
                                      name, name)));
    EXPECT_THAT(Play(), HasSubstr(whole));
    // The failing start marked one package, and the next start fetched that one and no other.
    EXPECT_THAT(site.TakeFetched(), ElementsAre(fmt::format("{}.zip", name)));
  }
}

// Puts a package into the install as an update would leave it: its zip kept, and its entry listed.
void Install(const fs::path& user, const std::string& name, const StringMap<Bytes>& files) {
  const fs::path list = user / "StreamingAssets/version.txt";
  FileEntities installed = DecodeFileList(ReadFile(list));
  auto entry = std::ranges::find(installed, name, &FileEntity::fileName);
  // A new entry goes to the front of the list, so the packages already there count as installed
  // after it. insert may move the elements, which is why `entry` takes the iterator that it
  // returns.
  if (entry == installed.end()) {
    entry = installed.insert(installed.begin(), std::make_shared<FileEntity>());
    (*entry)->fileName = name;
  }
  // Size and MD5 are taken from the zip just made, so the kept zip and its entry agree. The files
  // inside are not written to the data folder; a caller that wants them there puts them itself.
  const Bytes zip = MakeZip(files);
  WriteFile(user / "Zips" / name, zip);
  (*entry)->size = std::ssize(zip);
  (*entry)->md5 = Md5Hex(zip);
  WriteFile(list, EncodeFileList(installed));
}

// Goes through cases where several causes could be named for one script. What is checked is that a
// start names the one that matters, and that a second start under the same conditions comes to the
// same result.
TEST_F(Publishing, AFolderALinkOrALostZipAtALooseScriptGetsOneVerdictAtEveryStart) {
  StringMap<std::string> config = site.Config();
  config["LuaBundleMode"] = "false";
  PutFile(app / "StreamingAssets/config.txt", ConfigText(config));
  const Bytes words = "return 'says' .. ' loose'";
  site.looseFiles["Main.lua"] = R"(function Main()
      print(require 'words', Util.LoadData('data.txt'))
      LuaHelper.GetGameManager():QuitGame()
    end)";
  site.looseFiles["words.lua"] = words;
  site.looseFiles["data.txt"] = "as shipped";
  site.Ship(app / "StreamingAssets", {"prefabs_*", "arts_boot"});
  site.Publish();
  const std::string whole = "says loose\tas shipped";
  EXPECT_THAT(Play(), HasSubstr(whole));
  site.TakeFetched();
  const fs::path data = user / "StreamingAssets";
  const std::string blocking =
      "puts a file, and holds files, so the package cannot be installed again while it is there";
  // Each start names what blocks a script, and nothing else: no damage, no unzip, no fetch.
  auto failsNaming = [&](const std::string& named) {
    for (int start = 0; start < 2; ++start) {
      Program game(Game());
      EXPECT_EQ(game.Wait(), 1);
      EXPECT_THAT(game.Output(), AllOf(HasSubstr(named), Not(HasSubstr("damaged")),
                                       Not(HasSubstr("not whole")), Not(HasSubstr("Decompress"))));
      EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());
    }
  };

  // A folder of files where a script goes.
  fs::remove(data / "words.lua");
  PutFile(data / "words.lua/mine.lua", "a player's own");
  failsNaming(
      fmt::format("the folder {} stands where the installed package words.lua.zip {}: remove that folder",
                  (data / "words.lua").string(), blocking));
  EXPECT_EQ(ReadFile(data / "words.lua/mine.lua"), "a player's own");
  fs::remove_all(data / "words.lua");
  EXPECT_THAT(Play(), AllOf(HasSubstr("words.lua is missing"), HasSubstr(whole)));

  // A link to a folder of files at Main.lua, in both modes.
  PutFile(folder / "linked/mine.lua", "a player's own");
  // Kept to show at the end that the script put back in place of the link is the published one,
  // byte for byte.
  const Bytes main = ReadFile(data / "Main.lua");
  fs::remove(data / "Main.lua");
  fs::create_directory_symlink(folder / "linked", data / "Main.lua");
  const std::string link = fmt::format(
      "the link {} stands where the installed package Main.lua.zip puts a file, and leads to a folder that "
      "holds files, so the package cannot be installed again while it is there: remove that link",
      (data / "Main.lua").string());
  failsNaming(link);
  // This configuration reads scripts from bundles. The link no longer stops them, so the starts
  // succeed with the bundled "says shipped", but the link is still reported.
  PutFile(app / "StreamingAssets/config.txt", ConfigText(site.Config()));
  for (int start = 0; start < 2; ++start) {
    EXPECT_THAT(Play(), AllOf(HasSubstr(link), HasSubstr("says shipped"), Not(HasSubstr("damaged"))));
    EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());
  }
  PutFile(app / "StreamingAssets/config.txt", ConfigText(config));
  EXPECT_EQ(ReadFile(folder / "linked/mine.lua"), "a player's own");
  // Removes the link and leaves the folder it leads to alone.
  fs::remove(data / "Main.lua");
  EXPECT_THAT(Play(), AllOf(HasSubstr("Main.lua is missing"), HasSubstr(whole)));
  EXPECT_EQ(ReadFile(data / "Main.lua"), main);

  // A package with two faults, one of them a folder of files: the folder decides.
  Install(user, "words.lua.zip", {{"words.lua", words}, {"zones.txt", "as shipped"}});
  fs::resize_file(data / "words.lua", 13);
  PutFile(data / "zones.txt/mine.txt", "a player's own");
  for (int start = 0; start < 2; ++start) {
    // The cut script could be healed from the zip, but unzipping would meet the folder, so the
    // package is left as it is until the folder goes. "says" without " loose" shows that the
    // script was not touched.
    EXPECT_THAT(Play(), AllOf(HasSubstr(fmt::format("the folder {} stands where the installed package "
                                                    "words.lua.zip {}: remove that folder",
                                                    (data / "zones.txt").string(), blocking)),
                              HasSubstr("says\tas shipped"), Not(HasSubstr("not whole")),
                              Not(HasSubstr("Decompress"))));
    EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());
  }
  fs::remove_all(data / "zones.txt");
  EXPECT_THAT(Play(), AllOf(HasSubstr("words.lua.zip is not whole, so it is installed again from its zip"),
                            HasSubstr(whole)));
  // Both faults are healed by the one unzip.
  EXPECT_EQ(ReadFile(data / "zones.txt"), "as shipped");

  // Two installed packages write words.lua, and the later one's stands: a start that fails for a reason of
  // its own takes only that reason's package off the list.
  Install(user, "older.zip", {{"words.lua", "return 'older'"}});
  Bytes broken = "error('mine')";
  // Keeps the file's size, so the damage is not found before the script fails.
  broken.resize(fs::file_size(data / "Main.lua"), ' ');
  WriteFile(data / "Main.lua", broken);
  Program failed(Game());
  EXPECT_EQ(failed.Wait(), 1);
  EXPECT_THAT(failed.Output(), AllOf(HasSubstr("the installed file Main.lua is damaged, so its package "
                                               "Main.lua.zip is installed again at the next update check"),
                                     Not(HasSubstr("words.lua is damaged")), Not(HasSubstr("older.zip"))));
  // Its entry must have survived the failing start, which took Main.lua.zip off the list.
  EXPECT_THAT(ReadFile(data / "version.txt"), HasSubstr("older.zip"));
  EXPECT_THAT(Play(), HasSubstr(whole));
  EXPECT_THAT(site.TakeFetched(), ElementsAre("Main.lua.zip"));
  EXPECT_EQ(ReadFile(data / "words.lua"), words);

  // Without their kept zips, scripts that cannot start count as differing, and are fetched once.
  fs::remove(user / "Zips/words.lua.zip");
  // Ten bytes leave `return 'sa`, a string without an end, so the script does not compile and the
  // start fails. Without the zip there is nothing to compare the file with, hence the log's "may
  // be".
  fs::resize_file(data / "words.lua", 10);
  Program cut(Game());
  EXPECT_EQ(cut.Wait(), 1);
  EXPECT_THAT(cut.Output(), HasSubstr("the installed file words.lua may be damaged, and its package "
                                      "words.lua.zip is without a zip in Zips to compare it with, so it is "
                                      "fetched again at the next update check: "));
  EXPECT_THAT(Play(), HasSubstr(whole));
  EXPECT_THAT(site.TakeFetched(), ElementsAre("words.lua.zip"));
  fs::remove_all(user / "Zips");
  // An empty script compiles, and the start fails for want of a function Main.
  WriteFile(data / "Main.lua", "");
  Program emptied(Game());
  EXPECT_EQ(emptied.Wait(), 1);
  EXPECT_THAT(emptied.Output(), AllOf(HasSubstr("defines no global function Main"),
                                      HasSubstr("its package Main.lua.zip is without a zip in Zips")));
  EXPECT_THAT(Play(), HasSubstr(whole));
  // With the whole Zips folder gone, other scripts may count as differing and be fetched too, so
  // this asks for Main.lua.zip among them. The start after it must fetch nothing.
  EXPECT_THAT(site.TakeFetched(), testing::Contains("Main.lua.zip"));
  EXPECT_THAT(Play(), HasSubstr(whole));
  EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());
}

TEST_F(Publishing, AFolderInAListsPlaceOrAGamesOwnAsideFileNeverWedgesAStart) {
  site.Ship(app / "StreamingAssets", {"prefabs_*", "arts_boot"});
  site.Publish();
  EXPECT_THAT(Play(), HasSubstr("says shipped"));
  site.TakeFetched();
  const fs::path data = user / "StreamingAssets";
  // Starts at the requests made so far, so the first count leaves out the list that the first
  // start fetched.
  size_t seen = site.server.Requests().size();
  auto listsFetched = [&] {
    std::vector<ServedRequest> requests = site.server.Requests();
    return std::count_if(requests.begin() + std::exchange(seen, requests.size()), requests.end(),
                         [](const ServedRequest& request) { return request.path.ends_with("/version.txt"); });
  };

  // A game's own files that only end as a killed write's would, beside one that a killed write left.
  const fs::path games[] = {data / "save.part~", user / "Zips/mine.part~"};
  for (const fs::path& own : games) PutFile(own, "the game's");
  PutFile(data / "version.txt.part~", "what a killed write left");
  EXPECT_THAT(Play(), HasSubstr("says shipped"));
  for (const fs::path& own : games) EXPECT_EQ(ReadFile(own), "the game's") << own;
  EXPECT_FALSE(fs::exists(data / "version.txt.part~"));

  // An empty folder in a list's place is replaced; one that holds files is named, and nothing is fetched.
  for (const char* list : {"version_num.txt", "version.txt"}) {
    SCOPED_TRACE(list);
    fs::remove(data / list);
    fs::create_directory(data / list);
    EXPECT_THAT(Play(),
                AllOf(HasSubstr(fmt::format("an empty folder stood where {} goes, and is removed", list)),
                      HasSubstr("says shipped"), Not(HasSubstr("cannot replace"))));
    // The start that replaced the folder may have asked for the list or for packages. Those
    // requests are dropped, as it is the next start that must do without any.
    listsFetched();
    site.TakeFetched();
    // Both messages about a folder contain " where ", so its absence shows that neither was
    // printed.
    EXPECT_THAT(Play(), AllOf(HasSubstr("says shipped"), Not(HasSubstr(" where "))));
    EXPECT_EQ(listsFetched(), 0);
    EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());
  }
  // Put back at the end. With the same list in its place, the last start finds the install current
  // and fetches nothing.
  const Bytes installed = ReadFile(data / "version.txt");
  fs::remove(data / "version.txt");
  PutFile(data / "version.txt/mine.txt", "a player's own");
  // The scripts run from what is installed, so the player can still play while the folder stands
  // there.
  for (int start = 0; start < 2; ++start) {
    EXPECT_THAT(Play(),
                AllOf(HasSubstr(fmt::format("the folder {} stands where the hot update keeps version.txt, "
                                            "and holds files, so no update is fetched while it is there: "
                                            "remove that folder",
                                            (data / "version.txt").string())),
                      HasSubstr("says shipped")));
    EXPECT_EQ(listsFetched(), 0);
    EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());
  }
  EXPECT_EQ(ReadFile(data / "version.txt/mine.txt"), "a player's own");
  fs::remove_all(data / "version.txt");
  PutFile(data / "version.txt", installed);
  EXPECT_THAT(Play(), AllOf(HasSubstr("says shipped"), Not(HasSubstr(" where "))));
  EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());
}

TEST_F(Publishing, ANewEditionOfAPackageThatAFolderBlocksWaitsForTheFolderToGo) {
  // Changes one bundle and one loose file, so that both kinds of package have a new edition
  // waiting behind a folder.
  auto edition = [&](int number) {
    site.Put("assets/Arts/Reef/map.txt", fmt::format("coral {}", number));
    site.looseFiles["notes.txt"] = fmt::format("notes {}", number);
  };
  edition(1);
  site.Put("lua/Main.lua", R"(function Main()
      local map = LuaHelper.GetResourceManager():LoadText('Arts/Reef', 'map')
      print(require 'Game/words', map and map.text, Util.LoadData('notes.txt'))
      LuaHelper.GetGameManager():QuitGame()
    end)");
  site.Ship(app / "StreamingAssets", {"prefabs_*", "arts_boot"});
  site.Publish();
  EXPECT_THAT(Play(), HasSubstr("says shipped\tcoral 1\tnotes 1"));
  const fs::path data = user / "StreamingAssets";
  // Names of the files in the data folder; their packages have the same names with ".zip" added.
  const char* blocked[] = {"arts_reef", "notes.txt"};
  for (const char* file : blocked) {
    fs::remove(data / file);
    PutFile(data / file / "mine.txt", "a player's own");
  }
  edition(2);
  Say("mended");
  site.Publish();
  site.TakeFetched();
  // The rest of the update is installed; the blocked packages are named at every start, by the comparison
  // and then by the start's check, and nothing fails at an unzip.
  for (int start = 0; start < 2; ++start) {
    const std::string output = Play();
    // Both blocked files read as nil. The words are the new ones, which shows that the rest of the
    // update was not held up.
    EXPECT_THAT(output, AllOf(HasSubstr("says mended\tnil\tnil"), Not(HasSubstr("cannot replace"))));
    for (const char* file : blocked) {
      EXPECT_THAT(output,
                  AllOf(HasSubstr(fmt::format("the folder {} stands where the ", (data / file).string())),
                        HasSubstr(fmt::format("package {}.zip", file))));
    }
    // The first start fetches the one package that can be installed. The blocked ones are not
    // fetched at either start, as they could not be put in place.
    EXPECT_EQ(site.TakeFetched(),
              start == 0 ? std::vector<std::string>{"lua_game.zip"} : std::vector<std::string>{});
  }
  for (const char* file : blocked) {
    EXPECT_EQ(ReadFile(data / file / "mine.txt"), "a player's own");
    fs::remove_all(data / file);
  }
  // Edition 2 arrives at once. Edition 1 could have come from the kept zips but is out of date.
  EXPECT_THAT(Play(), HasSubstr("says mended\tcoral 2\tnotes 2"));
  EXPECT_THAT(site.TakeFetched(), ElementsAre("arts_reef.zip", "notes.txt.zip"));
}

TEST_F(Publishing, InBundleModeAScriptThatDoesNotCompileIsNoDamageToALooseOne) {
  // The bundled script lacks a parenthesis and stops each start. A loose Main.lua lies in the data
  // folder too, but in bundle mode it is not the script that runs.
  site.Put("lua/Main.lua", "function Main() print('says' end");
  // Published beside the bundles, and then changed at its size.
  site.looseFiles["Main.lua"] = "function Main() end";
  site.Ship(app / "StreamingAssets", {"prefabs_*", "arts_boot"});
  site.Publish();
  Program first(Game());
  EXPECT_EQ(first.Wait(), 1);
  // As long as the published text, 19 bytes, but different, so it really differs from its package.
  // Blaming it for the failed start would fetch a package that cannot help.
  WriteFile(user / "StreamingAssets/Main.lua", "function Mine() end");
  site.TakeFetched();
  Program game(Game());
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(game.Output(), AllOf(HasSubstr("Main.lua:1:"), Not(HasSubstr("damaged"))));
  EXPECT_THAT(site.TakeFetched(), testing::IsEmpty());
}

TEST_F(Publishing, HeadlessAFailedUpdateEndsWithTheTextOfItsDialog) {
  site.Ship(app / "StreamingAssets", {"prefabs_*", "arts_boot"});
  site.Publish();
  // Publishes again with each zip broken and listed under its own MD5, so the packages pass the
  // check of the download and fail later, which the dialog's text shows.
  site.Break(Fault::DamagedZip);
  // Once without a limit and once with a large number of frames: the dialog must end the start in
  // both, with the same status.
  for (const std::vector<std::string>& more : {std::vector<std::string>{}, {"--frames", "100000"}}) {
    std::vector<std::string> arguments = Game();
    arguments.insert(arguments.end(), more.begin(), more.end());
    Program game(arguments);
    // Gives up after a minute, so a game that waits for an answer without end fails the test here
    // instead of blocking it in Wait.
    ASSERT_TRUE(game.WaitForOutput("headless nobody can give it")) << game.Output();
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Output(),
                AllOf(HasSubstr("the start-up waits for an answer to the dialog \"更新异常，请重试\""),
                      Not(HasSubstr("says shipped"))));
  }

  // Once the scripts run, a dialog is the game's own, which it may leave open.
  site.Heal();
  // The script leaves its own dialog open and quits ten frames later. The rule for dialogs of the
  // start-up must not end it before that.
  site.Put("lua/Main.lua", R"(function Main()
      Abonormal.Show('Play again?')
      Engine.StartRoutine(function()
        for _ = 1, 10 do Engine.WaitFrame() end
        print(require 'Game/words')
        LuaHelper.GetGameManager():QuitGame()
      end)
    end)");
  site.Publish();
  EXPECT_THAT(Play(), AllOf(HasSubstr("says shipped"), Not(HasSubstr("headless nobody"))));
}

// A game's check that counts frames must not pass a start that never reached the scripts.
TEST_F(Publishing, FramesThatRunOutBeforeTheScriptsStartEndWithTheStageOfTheStart) {
  site.Ship(app / "StreamingAssets", {"prefabs_*", "arts_boot"});
  site.Publish();
  site.Break(Fault::Stalled);
  // With a fixed step a frame takes no time, so how far a number of them gets depends on how soon the
  // services answer: each run has more, until one has asked for a package, which the site then holds.
  for (int64_t frames = 1000;; frames *= 4) {
    // The runs get 1000, 4000, 16,000 frames and so on. The tenth, with 262,144,000, is the last
    // one below this bound.
    ASSERT_LT(frames, 1'000'000'000) << "the start never asked for a package";
    std::vector<std::string> arguments = Game();
    arguments.insert(arguments.end(), {"--frames", std::to_string(frames)});
    Program game(arguments);
    EXPECT_EQ(game.Wait(), 1);
    const std::string output = game.Output();
    EXPECT_THAT(output, AllOf(HasSubstr(fmt::format("error: --frames {} ran out before the scripts started: "
                                                    "the start was still ",
                                                    frames)),
                              Not(HasSubstr("says shipped"))));
    // The run ended before it asked for a package, so its last stage is an earlier one that
    // depends on timing. Just the first part of the message is checked for it.
    if (site.TakeFetched().empty()) continue;
    EXPECT_THAT(output, HasSubstr("the start was still downloading the update's packages\n"));
    break;
  }
}

TEST_F(Publishing, PackingIsRepeatableAndKeepsModulesOutOfTheApplication) {
  site.Put("assets/Arts/Reef/map.txt", "coral");
  // The same sources are packed twice into separate folders, whose digests are then compared,
  // names and contents alike.
  for (const fs::path& out : {folder / "first", folder / "second"}) {
    ASSERT_EQ(Pack({"--out", out / "app", "--site", out / "site", "--module", "2=arts_reef", "--module",
                    "4=*_ree?"}),
              0);
  }
  EXPECT_EQ(DigestsOf(folder / "first"), DigestsOf(folder / "second"));
  // arts_reef belongs to a module, so neither this list nor the application's folder has it, while
  // the site does.
  EXPECT_EQ(ReadFile(folder / "first/app/init.txt"),
            "StreamingAssets\r\narts_boot\r\nlua\r\nlua_game\r\nprefabs_loading_loadingpanel\r\nprefabs_"
            "update_abnormalpanel\r\n");
  EXPECT_FALSE(FileExists(folder / "first/app/arts_reef"));

  const fs::path published = folder / "first/site";
  Bytes combined = ReadFile(published / "res_bundle_data.dat");
  for (const auto& entry : DecodeFileList(ReadFile(published / "version.txt"))) {
    // Both --module rules match arts_reef, and their numbers add up: 2 and 4 make 6. Packages that
    // no rule matches have 0.
    EXPECT_EQ(entry->module, entry->fileName == "arts_reef.zip" ? 6 : 0);
    EXPECT_EQ(Md5HexOfFile(published / entry->fileName), entry->md5);
    // A package can be had as its own file or as a range of the combined one, and both must give
    // the listed MD5. The end position is inclusive, hence the + 1.
    EXPECT_EQ(Md5Hex(combined.substr(entry->startPos, entry->endPos - entry->startPos + 1)), entry->md5);
  }
  // A rule for Lua bundles, a rule that matches no bundle and a rule without a number are refused
  // alike.
  for (const char* rule : {"2=lua*", "2=nothing", "arts_reef"})
    EXPECT_EQ(Pack({"--site", published, "--module", rule}), 1) << rule;

  // A later edition into the same folder removes the zips that the earlier list named and the new one does
  // not. It leaves a zip of the studio's at the top, what is not a zip, and what lies in a subfolder, which
  // no list can name.
  PutFile(published / "index.html", "studio");
  PutFile(published / "studio_installer.zip", "the studio's");
  PutFile(published / "apk/game.zip", "the application");
  // Without this source the new list no longer names arts_reef.zip, which makes it the one zip to
  // be removed.
  fs::remove_all(site.Folder().parent_path() / "assets/Arts/Reef");
  Program packer(PackCommand({"--site", published}));
  EXPECT_EQ(packer.Wait(), 0);
  EXPECT_THAT(
      packer.Output(),
      HasSubstr(fmt::format("6 packages in {}\nremoved arts_reef.zip that the earlier list named and "
                            "the new one does not\nleft studio_installer.zip, which the site's earlier "
                            "list did not name, as it was\n",
                            published.string())));
  // What the top of the site must hold: the zips of the new list and the studio's own, no more and
  // no fewer. Names under "apk/" are left out, as they were never the packer's.
  std::set<std::string> expected = {"studio_installer.zip"};
  for (const auto& entry : DecodeFileList(ReadFile(published / "version.txt")))
    expected.insert(entry->fileName);
  std::set<std::string> zips;
  for (const std::string& name : ListFiles(published))
    if (name.ends_with(".zip") && !name.starts_with("apk/")) zips.insert(name);
  EXPECT_EQ(zips, expected);
  EXPECT_EQ(ReadFile(published / "studio_installer.zip"), "the studio's");
  EXPECT_TRUE(FileExists(published / "index.html"));
  EXPECT_EQ(ReadFile(published / "apk/game.zip"), "the application");

  // An earlier list that cannot be read vouches for no zip.
  PutFile(published / "version.txt", "\xFB\xFF\xFF\xFF");
  PutFile(published / "arts_reef.zip", "an old package");
  Program again(PackCommand({"--site", published}));
  EXPECT_EQ(again.Wait(), 0);
  EXPECT_THAT(again.Output(),
              AllOf(HasSubstr(fmt::format("the earlier list {} cannot be read (",
                                          (published / "version.txt").string())),
                    HasSubstr("), so no zip was removed\nleft arts_reef.zip and studio_installer.zip, which "
                              "the new list does not name, as they were\n"),
                    Not(HasSubstr("removed "))));
  EXPECT_EQ(ReadFile(published / "arts_reef.zip"), "an old package");
  // Nor does a list that is not there.
  fs::remove(published / "version.txt");
  // arts_reef.zip is still there from the run before, and again has to be left, with a message for
  // a site that had no list.
  Program first(PackCommand({"--site", published}));
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_THAT(first.Output(),
              AllOf(HasSubstr("\nleft arts_reef.zip and studio_installer.zip, which no earlier "
                              "list of the site named, as they were\n"),
                    Not(HasSubstr("removed ")), Not(HasSubstr("cannot be read"))));
  EXPECT_EQ(ReadFile(published / "arts_reef.zip"), "an old package");
}

TEST_F(Publishing, APatternThatMatchesNoBundleNamesTheBundlesThatAreThere) {
  // A file directly in Arts gives that folder a bundle "arts" of its own, beside those of its
  // subfolders.
  site.Put("assets/Arts/map.txt", "sea");
  site.Put("assets/Arts/Fish/shark.txt", "fin");
  const std::string all =
      "the bundles are \"arts\", \"arts_boot\", \"arts_fish\", \"prefabs_loading_loadingpanel\" and "
      "\"prefabs_update_abnormalpanel\"; a folder's bundle is named "
      "after its path, as \"Arts/Fish\" is \"arts_fish\"";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--site", folder / "site", "--out", app / "StreamingAssets", "--ship", "artz*"},
       "no bundle matches \"artz*\": " + all},
      {{"--site", folder / "site", "--module", "1=nomatch*"}, "no bundle matches \"nomatch*\": " + all},
  };
  for (const auto& [options, error] : cases) {
    // Made without --lua, so the bundles in the message are those of the assets alone.
    std::vector<std::string> command = {BuiltProgram("fenmo-pack"), "--assets",
                                        site.Folder().parent_path() / "assets"};
    command.insert(command.end(), options.begin(), options.end());
    Program packer(command);
    EXPECT_EQ(packer.Wait(), 1);
    EXPECT_THAT(packer.Output(), AllOf(HasSubstr(error), Not(HasSubstr("Reef"))));
    // A wrong pattern must be found before anything is written, so the site's folder does not even
    // exist.
    EXPECT_FALSE(FolderExists(folder / "site"));
  }

  // Eight are still few enough to name them all; among more, the nearest are named.
  for (int i = 0; i < 3; ++i) site.Put(fmt::format("assets/Sea/Deep{}/a.txt", i), "");
  // Three more folders bring the five bundles to eight, and the message still lists them in full.
  Program eight({BuiltProgram("fenmo-pack"), "--assets", site.Folder().parent_path() / "assets", "--out",
                 app / "StreamingAssets", "--ship", "artz*"});
  EXPECT_EQ(eight.Wait(), 1);
  EXPECT_THAT(eight.Output(),
              HasSubstr("no bundle matches \"artz*\": the bundles are \"arts\", \"arts_boot\", "
                        "\"arts_fish\", \"prefabs_loading_loadingpanel\", "
                        "\"prefabs_update_abnormalpanel\", \"sea_deep0\", \"sea_deep1\" and "
                        "\"sea_deep2\"; a folder's"));
  // The ninth bundle is one too many, and the message turns to the names that resemble the
  // pattern.
  site.Put("assets/Sea/Deep3/a.txt", "");
  Program packer({BuiltProgram("fenmo-pack"), "--assets", site.Folder().parent_path() / "assets", "--out",
                  app / "StreamingAssets", "--ship", "artz*"});
  EXPECT_EQ(packer.Wait(), 1);
  EXPECT_THAT(packer.Output(),
              HasSubstr("no bundle matches \"artz*\": the nearest are \"arts\", \"arts_boot\" "
                        "and \"arts_fish\"; a folder's"));
}

TEST_F(Publishing, PackingRefusesScriptsThatTheGameCannotStartFrom) {
  const fs::path sources = site.Folder().parent_path();
  // The second line has the error, so the message must point to broken.lua:2.
  site.Put("lua/Game/broken.lua", "local a = 1\nlocal b = = 2\n");
  PutFile(sources / "cased/main.lua", "function Main() end");
  // Candidates below the sources' folder: the nearest is named, though a deeper one comes first.
  PutFile(sources / "archive/2023/Main.lua", "function Main() end");
  // A folder to give as --lua and the message that it must lead to. The last folder is the right
  // one, but one of its scripts does not compile.
  const std::pair<fs::path, std::string> cases[] = {
      {sources / "cased",
       "holds \"main.lua\" but no Main.lua, which the game starts from: names differ in case, so rename it "
       "Main.lua"},
      {sources,
       fmt::format("\"{}\" holds no Main.lua, which the game starts from; \"{}\" below it does: give "
                   "that folder as --lua",
                   sources.string(), (sources / "lua").string())},
      {sources / "assets",
       "holds no Main.lua, which the game starts from: give as --lua the scripts' folder"},
      {sources / "lua", fmt::format("{}:2: unexpected symbol near '='; the game could not run this script",
                                    (sources / "lua/Game/broken.lua").string())},
  };
  // Nothing is written, the reply that would send players to the site least of all.
  for (const auto& [lua, error] : cases) {
    // Asks for all three outputs at once, so that whichever was written before the scripts were
    // checked would show below.
    Program packer({BuiltProgram("fenmo-pack"), "--lua", lua, "--out", app / "StreamingAssets", "--site",
                    folder / "site", "--reply", folder / "reply.json", "--site-url",
                    "https://cdn.example.com/hotres", "--app-version", "1.0.0_TEST"});
    EXPECT_EQ(packer.Wait(), 1) << lua;
    EXPECT_THAT(packer.Output(), AllOf(HasSubstr("fenmo-pack: "), HasSubstr(error),
                                       Not(HasSubstr("packaged")), Not(HasSubstr("version reply"))));
    EXPECT_FALSE(FileExists(app / "StreamingAssets/lua"));
    EXPECT_FALSE(FolderExists(folder / "site"));
    EXPECT_FALSE(FileExists(folder / "reply.json"));
  }
}

TEST_F(Publishing, AReplyIsRefusedWithoutTheSiteAddressOrTheApplicationVersion) {
  const fs::path reply = folder / "reply.json";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--reply", reply}, "--reply requires --site-url"},
      {{"--reply", reply, "--app-version", "1.0.0_TEST"}, "--reply requires --site-url"},
      {{"--reply", reply, "--site-url", "https://cdn.example.com/hotres"}, "--reply requires --app-version"},
  };
  for (const auto& [options, error] : cases) {
    Program packer(PackCommand(options));
    // A fault in the options ends with 2, where the refused sources and patterns in the tests
    // above end with 1.
    EXPECT_EQ(packer.Wait(), 2) << error;
    EXPECT_THAT(packer.Output(), HasSubstr(error));
    EXPECT_FALSE(FileExists(reply));
  }
}

TEST_F(Publishing, APlainStaticServerUpdatesAPlayerWithTheRepliesThatThePackerWrites) {
  const fs::path served = folder / "served";
  // Started before the site exists, because the configuration and the reply both need its address.
  Nginx nginx(served);
  StringMap<std::string> config = site.Config();
  config["UpdateUrl"] = nginx.Url() + "/reply.json";
  config["CheckStopServerUrl"] = nginx.Url() + "/notice.json";
  PutFile(app / "StreamingAssets/config.txt", ConfigText(config));
  PutFile(served / "notice.json", R"({"error_code": 1, "stop_notify": []})");
  // The application is packed while the word is still "shipped". The site is packed after the
  // change, so "from nginx" in the output can have come by the update alone.
  ASSERT_EQ(Pack({"--out", app / "StreamingAssets"}), 0);
  Say("from nginx");
  ASSERT_EQ(Pack({"--site", served / "hotres", "--reply", served / "reply.json", "--site-url",
                  nginx.Url() + "/hotres", "--app-version", "1.2.11.260625_TEST"}),
            0);
  EXPECT_THAT(Play(), AllOf(HasSubstr("says from nginx"), Not(HasSubstr("error: "))));
  // Shows that the packages came as ranges of the combined file from a server that just hands out
  // files.
  EXPECT_THAT(nginx.AccessLog(), HasSubstr("/hotres/res_bundle_data.dat bytes="));
}

TEST_F(Publishing, TheDevelopmentServerUpdatesAPlayerOverHttps) {
  ASSERT_EQ(Pack({"--out", app / "StreamingAssets"}), 0);
  Say("served");
  ASSERT_EQ(Pack({"--site", folder / "site"}), 0);

  // Runs in the background until `server` goes out of scope, which kills it.
  Program server(
      {BuiltProgram("fenmo-devserver"), "--site", folder / "site", "--certificate", folder / "trust.pem"});
  // The server prints this with the port it has taken, so it also tells when players can connect.
  ASSERT_TRUE(server.WaitForOutput(" game="));
  std::string ready = server.Output();
  std::string url = fmt::format("https://127.0.0.1:{}/game_manager/GMServlet",
                                std::stoi(ready.substr(ready.find('=') + 1)));
  StringMap<std::string> config = site.Config();
  // The development server answers for the version and for the notice at one address.
  config["UpdateUrl"] = config["CheckStopServerUrl"] = url;
  PutFile(app / "StreamingAssets/config.txt", ConfigText(config));

  // The test does not write trust.pem itself: the server was given its path, and SSL_CERT_FILE
  // makes the game accept the certificate in it.
  EXPECT_THAT(Play({"SSL_CERT_FILE=" + (folder / "trust.pem").string()}),
              AllOf(HasSubstr("says served"), Not(HasSubstr("error: "))));
}

}  // namespace
}  // namespace fenmo
