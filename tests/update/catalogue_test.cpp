#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include "crypto/digest.h"
#include "engine/assets/zip.h"
#include "engine/core/log.h"
#include "host/app_const.h"
#include "host/bundle_files.h"
#include "host/util/data_paths.h"
#include "support/fixture.h"
#include "support/http_server.h"
#include "support/update_site.h"
#include "update/file_list_format.h"
#include "update/get_update_files_task.h"
#include "update/installed_packages.h"
#include "update/update_manager.h"
#include "update/zipwell_helper.h"

namespace fenmo {
namespace {

using namespace std::string_literals;

struct Listed {
  std::string name;
  std::string check;
  int module = 0;
  // The package's own, where its file is made; else that of its name.
  std::string md5;
  int64_t size = 100;
};

// Each package's file holds its name, unless its MD5 is given.
Bytes ListOf(const std::vector<Listed>& packages) {
  FileEntities entries;
  for (const Listed& package : packages) {
    FileEntity& entry = *entries.emplace_back(std::make_shared<FileEntity>());
    entry.fileName = package.name;
    entry.check = package.check;
    entry.module = package.module;
    entry.md5 = package.md5.empty() ? Md5Hex(package.name) : package.md5;
    entry.size = package.size;
  }
  return EncodeFileList(entries);
}

// What a package unzips into the data folder: the header and an archive.
Bytes WholeBundle() { return AppConst::binKey + MakeZip({{"map.txt", "coral"}}); }

std::string Summary(const FileEntities& entries) {
  std::string text;
  for (const auto& entry : entries)
    text += fmt::format("{}{}:{}", text.empty() ? "" : " ", entry->fileName, entry->check);
  return text;
}

TEST(FileListFormat, ReadsAndWritesTheDocumentedBytes) {
  const Bytes list = "\1\0\0\0"s + "\7鱼.zip" + "\2ab" + "\1\2\0\0\1\0\0\0"s + "\xAC\2" +
                     std::string(300, 'c') + "\6\0\0\0"s + "\x10\0\0\0"s + "\xFF\xFF\xFF\xFF";
  FileEntities entries = DecodeFileList(list + "ignored");
  ASSERT_EQ(entries.size(), 1);
  const FileEntity& entry = *entries[0];
  EXPECT_EQ(std::tuple(entry.fileName, entry.md5, entry.size, entry.check.size(), entry.module,
                       entry.startPos, entry.endPos),
            std::tuple("鱼.zip", "ab", 0x100000201, 300, 6, 16, 0xFFFFFFFF));
  EXPECT_EQ(EncodeFileList(entries), list);

  for (size_t size = 0; size < list.size(); ++size)
    EXPECT_ANY_THROW(DecodeFileList(list.substr(0, size))) << size;
  EXPECT_TRUE(DecodeFileList("\0\0\0\0"s).empty());
  EXPECT_THAT(ErrorOf([&] { DecodeFileList("\xFB\xFF\xFF\xFF" + list.substr(4)); }),
              HasSubstr("a count of -5"));
  EXPECT_ANY_THROW(DecodeFileList("\xFF\xFF\xFF\x7F\xFF\xFF\xFF\xFF\x0F"));
  for (const char* name : {"/etc/a.zip", "../a.zip", "b\\..\\..\\a.zip", "C:a.zip", ""}) {
    EXPECT_THAT(ErrorOf([&] { DecodeFileList(ListOf({{name}})); }), HasSubstr("not a name within")) << name;
  }
}

class Catalogue : public EngineTest {
 protected:
  void SetUp() override {
    StartEngine();
    AppConst::UpdateMode = true;
    data = Util::DataPath();
    CreateFolder(data);
  }

  std::shared_ptr<GetUpdateFilesTask> Compare(const std::string& tag) {
    auto task = std::make_shared<GetUpdateFilesTask>(server.Url(), Util::DataZipPath(), tag);
    int completions = 0;
    task->OnCompelete = [&](const auto& error) { completions += error == task->error; };
    SceneObject::Create("Runner").GetTransform().StartRoutine(task->Completion());
    EXPECT_TRUE(RunUntil([&] { return task->isFinish; }));
    EXPECT_EQ(completions, 1);
    return task;
  }

  std::string Installed() const { return Summary(DecodeFileList(ReadFile(data / "version.txt"))); }

  // The check that a start makes before the scripts run.
  static bool CheckTheInstall();

  // A package as the list names it, with its zip where a finished update leaves it.
  static Listed Zipped(const std::string& name, const StringMap<Bytes>& files, int module = 0) {
    Bytes zip = MakeZip(files);
    PutFile(Util::DataZipPath() / name, zip);
    return Listed{name, "1", module, Md5Hex(zip), std::ssize(zip)};
  }

  HttpServer server;
  fs::path data;
};

TEST_F(Catalogue, ScriptsReadListsAndAskWhatIsPending) {
  PutFile(data / "list", ListOf({{"a.zip", "1", 6}, {"A.zip", "1", 1}, {"a.zip", "2", 6}}));
  EXPECT_EQ(
      Lua(R"(
    list = UpdateManager.ParseVersion(Util.LoadData("list"), "http://site")
    local first = list.Values[1]
    return list.Count, first.check, first.fileUrl, first.filePath, first.savePath)"),
      fmt::format("2, 2, http://site/a.zip, {}/a.zip, {}", Util::DataZipPath().string(), data.string()));
  EXPECT_EQ(TakeErrors(), "ParseVersion fileName AlreadyExist = a.zip\n");

  EXPECT_EQ(Lua(R"(
    local catalogue = UpdateManager.Instance
    for _, name in ipairs(list.Keys) do catalogue:InsertUpdateBundle(name, list:Get(name)) end
    catalogue.percent = 0.5
    return catalogue:NeedUpdate(0), catalogue:NeedUpdate(4), catalogue:NeedUpdate(8),
           catalogue:GetUpdateModuleAssetsSize(3), #catalogue:GetModuleFileEntity(2), catalogue.percent)"),
            "false, true, false, 200, 1, 0");
  EXPECT_THAT(LuaError("UpdateManager.Instance:InsertUpdateBundle('b', nil)"),
              HasSubstr("needs a FileEntity"));

  PutFile(data / "version.txt", "precious");
  Lua("UpdateManager.Instance:Complete(0)");
  EXPECT_THAT(TakeErrors(), HasSubstr("run the version check first"));
  EXPECT_EQ(ReadFile(data / "version.txt"), "precious");
}

TEST_F(Catalogue, ComparisonSortsEveryKindOfPackageAndCompletionRecordsThem) {
  PutFile(data / "version.txt", ListOf({{"same.zip", "1"},
                                        {"changed.zip", "1"},
                                        {"waiting.zip", "1"},
                                        {"gone.zip", "1"},
                                        {"whole.zip", "1", 2},
                                        {"lost.zip", "1", 2},
                                        {"moved.zip", "1", 2}}));
  server.Serve("/version.txt", {ListOf({{"same.zip", "1"},
                                        {"changed.zip", "2"},
                                        {"waiting.zip", "2"},
                                        {"new.zip", "1"},
                                        {"whole.zip", "1", 2},
                                        {"lost.zip", "1", 2},
                                        {"moved.zip", "2", 4},
                                        {"fresh.zip", "1", 8}})});
  PutFile(data / "whole", WholeBundle());
  PutFile(Util::DataZipPath() / "changed.zip", "half a downl");
  for (const char* name : {"waiting.zip", "new.zip"}) PutFile(Util::DataZipPath() / name, name);

  auto task = Compare("tag");
  UpdateManager& catalogue = UpdateManager::Instance();
  EXPECT_EQ(Summary(task->updateFiles), "changed.zip:2 new.zip:1");
  EXPECT_EQ(Summary(task->needUncompressFiles), "changed.zip:2 waiting.zip:2 new.zip:1");
  EXPECT_EQ(task->totalSize, 200);
  EXPECT_EQ(Summary(catalogue.GetModuleFileEntity(-1)), "lost.zip:1 moved.zip:2 fresh.zip:1");

  const std::string base = "same.zip:1 changed.zip:2 waiting.zip:2 new.zip:1";
  catalogue.Complete(0);
  EXPECT_EQ(Installed(), "whole.zip:1 lost.zip:1 moved.zip:1 " + base);
  catalogue.Complete(4);
  EXPECT_EQ(Installed(), "whole.zip:1 lost.zip:1 " + base + " moved.zip:2");
  catalogue.Complete(8);
  EXPECT_EQ(Installed(), "whole.zip:1 lost.zip:1 moved.zip:2 " + base + " fresh.zip:1");
  EXPECT_EQ(Summary(catalogue.GetModuleFileEntity(-1)), "lost.zip:1");
}

Routine Flagging(Routine routine, bool& done) {
  co_await std::move(routine);
  done = true;
}

bool Catalogue::CheckTheInstall() {
  bool done = false;
  SceneObject::Create("Runner").GetTransform().StartRoutine(Flagging(CheckInstall(), done));
  return RunUntil([&] { return done; });
}

TEST_F(Catalogue, EachStartInstallsAgainWhatIsNotWholeAndNothingElse) {
  const Bytes bundle = WholeBundle();
  const Bytes otherBundle = AppConst::binKey + MakeZip({{"map.txt", "coral and kelp"}});
  const Bytes script = "function Main() end";
  // Two entries that the unzip writes to one bundle, the later one last.
  const Listed twice = Zipped("twice.zip", {{"./twice", otherBundle}, {"twice", bundle}});
  ZipwellHelper::Decompression(Util::DataZipPath() / "twice.zip", data);
  ASSERT_EQ(ReadFile(data / "twice"), bundle);
  // A zip whose MD5 is not the listed one, such as a download cut short.
  Listed unlisted = Zipped("unlisted.zip", {{"unlisted", bundle}});
  unlisted.md5 = Md5Hex("another download");
  // The listed one, as it was published, with a byte that its entry's checksum refuses.
  Bytes corruptZip = MakeZip({{"corrupt", bundle}}, Compression::None);
  corruptZip[corruptZip.find(AppConst::binKey) + bundle.size() / 2] ^= 1;
  PutFile(Util::DataZipPath() / "corrupt.zip", corruptZip);
  const Listed corrupt{"corrupt.zip", "1", 0, Md5Hex(corruptZip), std::ssize(corruptZip)};
  struct Case {
    Listed listed;
    // The file named after the package; nothing: there is none.
    std::optional<Bytes> installed;
    const char* outcome;
  };
  const Case cases[] = {
      // Without their zips, the file named after the package must be there, and a bundle must open.
      {{"whole.zip", "1"}, bundle, "up to date"},
      {{"Main.lua.zip", "1"}, script, "up to date"},
      {{"deleted.zip", "1"}, std::nullopt, "fetched"},
      {{"words.lua.zip", "1"}, std::nullopt, "fetched"},
      {{"short.zip", "1"}, bundle.substr(0, bundle.size() - 1), "fetched"},
      {{"spoiled.zip", "1"}, Noise(bundle.size(), 1), "fetched"},
      {{"headless.zip", "1"}, bundle.substr(std::strlen(AppConst::binKey)), "fetched"},
      {{"module.zip", "1", 2}, bundle, "up to date"},
      {{"broken.zip", "1", 2}, bundle.substr(0, bundle.size() / 2), "pending"},
      {{"vanished.zip", "1", 2}, std::nullopt, "pending"},
      // The application carries these, or lists them without carrying them, as modules are.
      {{"packaged.zip", "1"}, std::nullopt, "up to date"},
      {{"uncarried.zip", "1", 2}, std::nullopt, "listed"},
      {{"older.zip", "2"}, std::nullopt, "fetched"},
      // Only bundles are read from the package, and a base package is never left out of it.
      {{"carried.lua.zip", "1"}, std::nullopt, "fetched"},
      {{"unshipped.zip", "1"}, std::nullopt, "fetched"},
      // With them, every file that the zip holds must be there, and a bundle must have its size and open.
      {Zipped("loose.lua.zip", {{"loose.lua", script}}), script, "up to date"},
      {Zipped("notes.txt.zip", {{"notes.txt", "as shipped"}}), "as the game wrote it since", "up to date"},
      {Zipped("notes.zip", {{"notes", "no bundle, though its name has no extension"}}), "rewritten",
       "up to date"},
      {Zipped("kept.zip", {{"kept", bundle}}), bundle, "up to date"},
      {twice, bundle, "up to date"},
      // Both write the same two files; the later one's stand.
      {Zipped("first.zip", {{"shared", bundle}, {"shared.txt", "10 bytes.."}}), std::nullopt, "up to date"},
      {Zipped("second.zip", {{"shared", otherBundle}, {"shared.txt", "twenty bytes of text"}}), std::nullopt,
       "up to date"},
      {Zipped("gone.zip", {{"gone", bundle}}), std::nullopt, "unzipped"},
      {Zipped("cut.zip", {{"cut", bundle}}), bundle.substr(0, 20), "unzipped"},
      {Zipped("noise.zip", {{"noise", bundle}}), Noise(bundle.size(), 2), "unzipped"},
      {Zipped("pair.zip", {{"pair", bundle}, {"pair.lua", script}}), bundle, "unzipped"},
      // Published so: unzipping it again would not mend it.
      {Zipped("misbuilt.zip", {{"misbuilt", bundle.substr(0, 20)}}), bundle.substr(0, 20), "up to date"},
      {Zipped("moduled.zip", {{"moduled", bundle}}, 4), bundle.substr(0, 20), "pending"},
      {unlisted, bundle.substr(0, 20), "fetched"},
      {corrupt, std::nullopt, "fetched"},
      // A zip of another edition, as an older application leaves it, says nothing of what is installed.
      {{"stale.zip", "1", 0, Md5Hex("another edition")}, std::nullopt, "up to date"},
      {{"staler.zip", "1", 0, Md5Hex("another edition")}, bundle.substr(0, 20), "fetched"},
      {{"edition.zip", "1", 0, Md5Hex("another edition")}, bundle, "up to date"},
      {{"zeroed.zip", "1"}, bundle, "up to date"},
      // Carried as listed, its file is in the packaged data, whatever its zip holds.
      {Zipped("carried.zip", {{"carried", bundle}}), std::nullopt, "up to date"},
  };
  for (const char* name : {"stale", "staler"}) Zipped(fmt::format("{}.zip", name), {{name, bundle}});
  Zipped("edition.zip", {{"edition", otherBundle}});
  // At the listed size, as a lost write leaves it.
  PutFile(Util::DataZipPath() / "zeroed.zip", Bytes(100, '\0'));
  PutFile(data / "shared", otherBundle);
  PutFile(data / "shared.txt", "10 bytes..");
  // What the application carries: an older edition of one of them.
  PutAppFile("StreamingAssets/version.txt", ListOf({{"packaged.zip", "1"},
                                                    {"uncarried.zip", "1", 2},
                                                    {"older.zip", "1"},
                                                    {"stale.zip", "1"},
                                                    {"carried.lua.zip", "1"},
                                                    {"unshipped.zip", "1"},
                                                    {"carried.zip", "1"}}));
  for (const char* name : {"packaged", "older", "stale", "carried"})
    PutAppFile(fs::path("StreamingAssets") / name, bundle);
  PutAppFile("StreamingAssets/carried.lua", script);

  std::vector<Listed> listed;
  for (const Case& each : cases) {
    listed.push_back(each.listed);
    std::string file = ReplaceAll(each.listed.name, ".zip", "");
    if (each.installed) PutFile(data / file, *each.installed);
  }
  const Bytes list = ListOf(listed);
  PutFile(data / "version.txt", list);
  // A write in place would change the other name of the file too, as it would leave a cut list when killed.
  fs::create_hard_link(data / "version.txt", data / "version.before");

  auto checkInstall = &CheckTheInstall;
  ASSERT_TRUE(checkInstall());
  EXPECT_EQ(ReadFile(data / "version.before"), list);
  EXPECT_THAT(TakeErrors(), HasSubstr("corrupt"));

  std::string fetched, unzipped, pending;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.listed.name);
    auto add = [&](std::string& names) { names += (names.empty() ? "" : " ") + each.listed.name; };
    std::string_view outcome = each.outcome;
    if (outcome == "fetched") add(fetched);
    if (outcome == "pending" || outcome == "listed") add(pending);
    const std::string line = fmt::format("the installed package {} ", each.listed.name);
    EXPECT_EQ(Contains(Log(), line + "is not whole"), outcome == "fetched" || outcome == "unzipped");
    EXPECT_EQ(Contains(Log(), line + "of a module is not whole"), outcome == "pending");
    EXPECT_EQ(Contains(Installed(), each.listed.name + ":"),
              outcome == "up to date" || outcome == "listed" || outcome == "unzipped");
    if (outcome == "unzipped") {
      EXPECT_EQ(ReadFile(data / ReplaceAll(each.listed.name, ".zip", "")), bundle);
    }
  }
  EXPECT_THAT(Log(),
              AllOf(HasSubstr("the installed package gone.zip is not whole, so it is installed again from "
                              "its zip: gone is missing"),
                    HasSubstr("pair.lua is missing"), HasSubstr("cut has 20 bytes where its package has"),
                    HasSubstr("the installed package deleted.zip is not whole and its zip is not in "
                              "Zips, so it is fetched again at the next update check: deleted is missing"),
                    HasSubstr("unlisted.zip is not whole and its zip in Zips is not the listed one"),
                    HasSubstr("corrupt.zip is not whole and its zip did not unzip"),
                    HasSubstr("the installed package moduled.zip of a module is not whole, so it is "
                              "pending until its module is updated: moduled has 20 bytes")));
  // Only what was unzipped again can have failed to unzip.
  EXPECT_EQ(std::ranges::count_if(Split(Log(), "\n"),
                                  [](std::string_view line) { return Contains(line, "did not unzip"); }),
            1);
  // The next start finds it whole, and writes nothing but removes what killed writes left aside.
  auto written = fs::last_write_time(data / "version.txt");
  const fs::path asides[] = {data / "version.txt.part~", data / "version_num.txt.part~",
                             Util::DataZipPath() / "gone.zip.part~", data / "gone.part~",
                             data / "pair.lua.part~"};
  for (const fs::path& aside : asides) PutFile(aside, "what a killed write left");
  // A game's own: one whose name only begins like an aside file's, and ones beside no file of the host.
  const fs::path games[] = {data / "notes.part~1", data / "save.part~", Util::DataZipPath() / "mine.part~"};
  for (const fs::path& own : games) PutFile(own, "the game's");
  ForgetLog();
  ASSERT_TRUE(checkInstall());
  EXPECT_THAT(Log(), Not(HasSubstr("not whole")));
  EXPECT_EQ(fs::last_write_time(data / "version.txt"), written);
  for (const fs::path& aside : asides) EXPECT_FALSE(FileExists(aside)) << aside;
  for (const fs::path& own : games) EXPECT_EQ(ReadFile(own), "the game's") << own;

  // What is taken off the list, the comparison fetches, or leaves pending.
  server.Serve("/version.txt", {list});
  auto task = Compare("tag");
  auto names = [](const FileEntities& entries) {
    std::string text;
    for (const auto& entry : entries) text += (text.empty() ? "" : " ") + entry->fileName;
    return text;
  };
  UpdateManager& catalogue = UpdateManager::Instance();
  EXPECT_EQ(names(task->updateFiles), fetched);
  EXPECT_EQ(names(task->needUncompressFiles), fetched);
  EXPECT_EQ(names(catalogue.GetModuleFileEntity(-1)), pending);
  catalogue.Complete(0);
  EXPECT_THAT(Installed(),
              AllOf(HasSubstr("module.zip"), Not(HasSubstr("broken.zip")), Not(HasSubstr("moduled.zip")),
                    HasSubstr("gone.zip"), HasSubstr("deleted.zip"), HasSubstr("Main.lua.zip")));

  // Without update checks, a module's package waits for a start that has them.
  AppConst::UpdateCheck = false;
  fs::remove(data / "module");
  ASSERT_TRUE(checkInstall());
  EXPECT_THAT(Log(), HasSubstr("the installed package module.zip of a module is not whole, so it is pending "
                               "until its module is updated, which the next start with UpdateCheck \"true\" "
                               "allows: module is missing"));
  // The comparison recorded the corrupt one as fetched, and its zip fails again.
  EXPECT_THAT(TakeErrors(), HasSubstr("corrupt"));
}

TEST_F(Catalogue, DamageThatOnlyAReadFindsTakesItsPackageOffTheInstalledListOnce) {
  // Stored, so that a changed byte fails only the entry's checksum.
  const Bytes bundle = AppConst::binKey + MakeZip({{"map.txt", std::string(1000, 'c')}}, Compression::None);
  Bytes damaged = bundle;
  damaged[damaged.size() / 2] ^= 1;
  const Bytes sounds = MakeZip({{"arts", bundle}, {"sounds", bundle}});
  PutFile(Util::DataZipPath() / "sounds.zip", sounds);
  // Published damaged.
  const Bytes misbuilt = MakeZip({{"misbuilt", damaged}});
  PutFile(Util::DataZipPath() / "misbuilt.zip", misbuilt);
  std::vector<Listed> installed = {{"lua.zip", "1"},
                                   {"arts.zip", "1"},
                                   {"sounds.zip", "1", 0, Md5Hex(sounds), std::ssize(sounds)},
                                   {"words.lua.zip", "1"},
                                   {"misbuilt.zip", "1", 0, Md5Hex(misbuilt), std::ssize(misbuilt)}};
  const Bytes list = ListOf(installed);
  PutFile(data / "version.txt", list);
  // The catalogue holds both lists, as after the start's comparison.
  server.Serve("/version.txt", {list});
  Compare("tag");
  // The server's list as an earlier start kept it, with packages that that start took off the installed
  // list, one of them beside its zip, which holds the bundle as it now is.
  const Bytes kept = MakeZip({{"kept", damaged}});
  PutFile(Util::DataZipPath() / "kept.zip", kept);
  installed.push_back({"offered.zip", "1"});
  installed.push_back({"kept.zip", "1", 0, Md5Hex(kept), std::ssize(kept)});
  PutFile(data / AppConst::HotresRemoteVersion, ListOf(installed));
  // A write in place would change the other name of the file too, as it would leave a cut list when killed.
  fs::create_hard_link(data / "version.txt", data / "version.before");
  for (const char* name : {"arts", "stray", "misbuilt", "offered", "kept"}) PutFile(data / name, damaged);
  // The application's own, which no install heals.
  PutAppFile("StreamingAssets/carried", damaged);
  ASSERT_FALSE(BundleFault(data / "arts"));
  // A loose script, which a script may yet try to open as a bundle.
  PutFile(data / "words.lua", "return 'words'");

  // A failure of the system says nothing of the file. The sanitizers' runtime needs descriptors of its own.
#ifndef FENMO_SANITIZED
  rlimit files;
  getrlimit(RLIMIT_NOFILE, &files);
  rlimit none = files;
  // The lowest free descriptor, which every open takes.
  int lowestFree = open("/dev/null", O_RDONLY);
  close(lowestFree);
  none.rlim_cur = lowestFree;
  setrlimit(RLIMIT_NOFILE, &none);
  EXPECT_FALSE(LoadBundleNamed("arts"));
  setrlimit(RLIMIT_NOFILE, &files);
  EXPECT_THAT(TakeErrors(), HasSubstr("Too many open files"));
  EXPECT_THAT(Installed(), HasSubstr("arts.zip"));
#endif

  for (int read = 0; read < 2; ++read) {
    for (const char* name : {"arts", "stray", "misbuilt", "offered", "kept", "carried"}) {
      Handle<Bundle> opened = LoadBundleNamed(name);
      ASSERT_TRUE(opened);
      EXPECT_FALSE(opened->Load<TextAsset>("map"));
      opened->Unload(Bundle::Assets::Unload);
    }
    EXPECT_FALSE(LoadFromFile(data / "words.lua"));
  }
  EXPECT_EQ(Installed(), "lua.zip:1 words.lua.zip:1 misbuilt.zip:1");
  EXPECT_EQ(ReadFile(data / "version.before"), list);
  // A module that completes in the same run does not record them again.
  UpdateManager::Instance().Complete(2);
  EXPECT_EQ(Installed(), "lua.zip:1 words.lua.zip:1 misbuilt.zip:1");
  const std::string log = Log();
  // Once for each file, however often it is read.
  EXPECT_EQ(std::ranges::count(Split(log, "\n"), true,
                               [](std::string_view line) { return Contains(line, "bundle arts"); }),
            1);
  EXPECT_THAT(log,
              HasSubstr("the installed bundle arts is damaged, so its packages arts.zip and sounds.zip are "
                        "installed again at the next update check: cannot read \"map.txt\""));
  EXPECT_THAT(
      log,
      AllOf(HasSubstr("the bundle stray in the data folder is damaged, and no installed package holds it"),
            HasSubstr("the bundle misbuilt in the data folder is damaged as its package misbuilt.zip "
                      "holds it, so installing it again would not mend it: cannot read"),
            HasSubstr("the bundle offered in the data folder is damaged, and its package offered.zip "
                      "is not installed, so it is installed at the next update check: cannot read"),
            HasSubstr("the bundle kept in the data folder is damaged, and its package kept.zip is not "
                      "installed, so it is installed at the next update check: cannot read"),
            Not(HasSubstr("bundle carried")), Not(HasSubstr("words.lua in the data folder"))));
  EXPECT_EQ(log.find("the installed bundle arts"), log.rfind("the installed bundle arts"));
  ReportRepeatedErrors(true);
  TakeErrors();
}

TEST_F(Catalogue, TheCheckAndTheFailedStartsComparisonGiveEachScriptOneVerdict) {
  // Both write words.lua, and the later one stands.
  const Listed first = Zipped("first.zip", {{"words.lua", "return 'older'"}});
  const Listed second = Zipped("second.zip", {{"words.lua", "return 'words'"}});
  const Listed cut = Zipped("cut.lua.zip", {{"cut.lua", "return 1"}});
  const Listed blocked = Zipped("blocked.lua.zip", {{"blocked.lua", "return 2"}});
  const Listed linked = Zipped("linked.lua.zip", {{"linked.lua", "return 3"}});
  // Two faults, one of them a folder of files.
  const Listed pair = Zipped("pair.zip", {{"a.lua", "return 'a'"}, {"b.txt", "b"}});
  PutFile(data / "version.txt",
          ListOf({first, second, cut, blocked, linked, pair, {"bare.lua.zip", "1"}, {"notes.txt.zip", "1"}}));
  PutFile(data / "words.lua", "return 'words'");
  // Damaged at its size, which only a failed start looks for.
  PutFile(data / "cut.lua", "return 9");
  PutFile(data / "blocked.lua/mine.lua", "a player's own");
  PutFile(data.parent_path() / "elsewhere/theirs.txt", "a player's own");
  fs::create_directory_symlink(data.parent_path() / "elsewhere", data / "linked.lua");
  PutFile(data / "a.lua", "ret");
  PutFile(data / "b.txt/mine.txt", "a player's own");
  // Without their zips.
  PutFile(data / "bare.lua", "return 'bare'");
  PutFile(data / "notes.txt", "the game's");

  for (int start = 0; start < 2; ++start) {
    ForgetLog();
    ASSERT_TRUE(CheckTheInstall());
    const std::string blocking =
        "puts a file, and holds files, so the package cannot be installed again while it is there";
    EXPECT_THAT(
        Log(),
        AllOf(HasSubstr(fmt::format(
                  "the folder {} stands where the installed package blocked.lua.zip {}: remove that folder",
                  (data / "blocked.lua").string(), blocking)),
              HasSubstr(fmt::format("the link {} stands where the installed package linked.lua.zip puts a "
                                    "file, and leads to a folder that holds files, so the package cannot be "
                                    "installed again while it is there: remove that link",
                                    (data / "linked.lua").string())),
              HasSubstr(fmt::format(
                  "the folder {} stands where the installed package pair.zip {}: remove that folder",
                  (data / "b.txt").string(), blocking)),
              Not(HasSubstr("not whole")), Not(HasSubstr("Decompress"))));
    EXPECT_EQ(ReadFile(data / "a.lua"), "ret");
  }
  // As the loader reports a script that does not compile, before the start fails.
  ForgetDamagedFile(data / "bare.lua", "bare.lua:1: unexpected symbol");
  EXPECT_THAT(Installed(), HasSubstr("bare.lua.zip"));
  // Each replacement of the list creates its aside file and lands as a rename into the folder. The
  // creations keep the renames apart, which would otherwise be read as one.
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(inotify_add_watch(watch, data.c_str(), IN_CREATE | IN_MOVED_TO), 0);
  ForgetDamagedScripts("Main.lua defines no global function Main");
  int rewrites = 0;
  alignas(inotify_event) char events[4096];
  for (ssize_t size; (size = read(watch, events, sizeof events)) > 0;) {
    for (ssize_t at = 0; at < size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      rewrites += (event->mask & IN_MOVED_TO) && event->name == "version.txt"s;
      at += sizeof(inotify_event) + event->len;
    }
  }
  close(watch);
  EXPECT_EQ(rewrites, 1);
  EXPECT_EQ(Installed(),
            "first.zip:1 second.zip:1 blocked.lua.zip:1 linked.lua.zip:1 pair.zip:1 notes.txt.zip:1");
  const std::string log = Log();
  EXPECT_THAT(
      log,
      AllOf(
          HasSubstr("the installed file cut.lua is damaged, so its package cut.lua.zip is installed again at "
                    "the next update check: Main.lua defines no global function Main"),
          HasSubstr(
              "the installed file bare.lua may be damaged, and its package bare.lua.zip is without a zip in "
              "Zips to compare it with, so it is fetched again at the next update check: Main.lua defines"),
          Not(HasSubstr("words.lua is")), Not(HasSubstr("blocked.lua is")), Not(HasSubstr("linked.lua is")),
          Not(HasSubstr("a.lua is")), Not(HasSubstr("notes.txt is"))));
  for (const char* file : {"blocked.lua/mine.lua", "b.txt/mine.txt", "../elsewhere/theirs.txt"})
    EXPECT_EQ(ReadFile(data / file), "a player's own") << file;
}

TEST_F(Catalogue, AKeptZipThatAnUpdateReplacesIsReadAgainInTheSameRun) {
  // Two editions at one size, as an update of the same run installs the second.
  for (const char* script : {"return 1", "return 2"}) {
    SCOPED_TRACE(script);
    const Listed words = Zipped("words.lua.zip", {{"words.lua", script}});
    PutFile(data / "version.txt", ListOf({words}));
    PutFile(data / "words.lua", script);
    ForgetDamagedScripts("Main.lua defines no global function Main");
    EXPECT_EQ(Installed(), "words.lua.zip:1");
  }
  EXPECT_THAT(Log(), Not(HasSubstr("damaged")));
}

TEST_F(Catalogue, AFolderInAListsPlaceIsRemovedWhenEmptyAndNamedWhenItHoldsFiles) {
  const char* lists[] = {"version.txt", "version_remote.txt", "version_num.txt"};
  server.Serve("/version.txt", {ListOf({{"a.zip", "1"}})});
  for (const char* name : lists) fs::create_directory(data / name);
  ASSERT_TRUE(CheckTheInstall());
  EXPECT_THAT(Log(), HasSubstr("an empty folder stood where version_num.txt goes, and is removed"));
  EXPECT_EQ(Summary(Compare("tag")->updateFiles), "a.zip:1");
  UpdateManager::Instance().Complete(0);
  EXPECT_EQ(Installed(), "a.zip:1");

  for (const char* name : lists) {
    SCOPED_TRACE(name);
    const Bytes kept = ReadFile(data / name);
    fs::remove(data / name);
    PutFile(data / name / "mine.txt", "a player's own");
    ForgetLog();
    ASSERT_TRUE(CheckTheInstall());
    const std::string named = fmt::format(
        "the folder {} stands where the hot update keeps {}, and holds files", (data / name).string(), name);
    EXPECT_THAT(Log(), HasSubstr(named + ", so no update is fetched while it is there: remove that folder"));
    const size_t requests = server.Requests().size();
    EXPECT_EQ(Compare("another tag")->error, named + ": remove that folder");
    EXPECT_EQ(server.Requests().size(), requests);
    EXPECT_THAT(TakeErrors(), HasSubstr("GetUpdateFilesTask = " + named));
    EXPECT_EQ(ReadFile(data / name / "mine.txt"), "a player's own");
    fs::remove_all(data / name);
    PutFile(data / name, kept);
  }
}

// Its unzip would fail at every start while the folder stands.
TEST_F(Catalogue, TheComparisonLeavesOutAPackageThatAFolderOfFilesBlocks) {
  PutFile(data / "version.txt", ListOf({{"pair.zip", "1"}, {"free.zip", "1"}}));
  // A new edition, downloaded: only its zip names the second file.
  Listed pair = Zipped("pair.zip", {{"pair", WholeBundle()}, {"pair.txt", "new"}});
  pair.check = "2";
  // A module's package is left pending, for the module's own update to install.
  server.Serve(
      "/version.txt",
      {ListOf({pair, {"free.zip", "2"}, {"lone.zip", "1"}, {"linked.zip", "1"}, {"reef.zip", "1", 4}})});
  for (const char* blocked : {"pair.txt", "lone", "elsewhere", "reef"})
    PutFile(data / blocked / "mine.txt", "a player's own");
  fs::create_directory_symlink(data / "elsewhere", data / "linked");
  // An empty one loses nothing when the unzip replaces it.
  CreateFolder(data / "free");

  auto task = Compare("tag");
  EXPECT_EQ(Summary(task->needUncompressFiles), "free.zip:2");
  EXPECT_EQ(Summary(task->updateFiles), "free.zip:2");
  EXPECT_EQ(Summary(UpdateManager::Instance().GetModuleFileEntity(4)), "reef.zip:1");
  const std::string leftOut = "so it is neither fetched nor installed while it is there: remove that";
  EXPECT_THAT(Log(),
              AllOf(HasSubstr(fmt::format("the folder {} stands where the package pair.zip of the update "
                                          "puts a file, and holds files, {} folder",
                                          (data / "pair.txt").string(), leftOut)),
                    HasSubstr(fmt::format("the folder {} stands where the package lone.zip of the update "
                                          "puts a file, and holds files, {} folder",
                                          (data / "lone").string(), leftOut)),
                    HasSubstr(fmt::format("the link {} stands where the package linked.zip of the "
                                          "update puts a file, and leads to a folder that holds files, "
                                          "{} link",
                                          (data / "linked").string(), leftOut))));
  EXPECT_EQ(ReadFile(data / "pair.txt/mine.txt"), "a player's own");
}

TEST_F(Catalogue, TheCachedListServesOnlyWhileItIsWholeAndItsTagHolds) {
  const Bytes list = ListOf({{"a.zip", "1"}});
  server.Serve("/version.txt", {list});
  auto fetches = [&](const std::string& tag) {
    size_t before = server.Requests().size();
    EXPECT_EQ(Summary(Compare(tag)->updateFiles), "a.zip:1");
    return server.Requests().size() > before;
  };
  EXPECT_TRUE(fetches("1"));
  EXPECT_FALSE(fetches("1"));
  EXPECT_TRUE(fetches("1\n"));
  // A count of -5 before a whole entry.
  const Bytes negative = "\xFB\xFF\xFF\xFF" + list.substr(4);
  for (const char* file : {"version_remote.txt", "version_num.txt"}) {
    fs::remove(data / file);
    ForgetLog();
    EXPECT_TRUE(fetches("1\n")) << file;
    // A tag is removed on purpose, to have the list fetched again; a list under its tag is lost.
    EXPECT_EQ(Log().find("fetched again") != std::string::npos, file == "version_remote.txt"s) << Log();
    WriteFile(data / file, "??");
    EXPECT_TRUE(fetches("1\n")) << file;
  }
  WriteFile(data / "version_remote.txt", negative);
  EXPECT_TRUE(fetches("1\n"));
  for (const Bytes& damaged : {"??"s, negative}) {
    WriteFile(data / "version.txt", damaged);
    ForgetLog();
    EXPECT_FALSE(fetches("1\n"));
    EXPECT_THAT(Log(), HasSubstr("the installed file list counts as empty"));
  }
  // From the year 1 to 2020.
  EXPECT_GT(std::stoll(server.Requests()[0].fields["t"]), 637'000'000'000'000'000);

  // A damaged list is not kept, so each start asks for it again while the tag stays.
  const Bytes installed = ListOf({{"b.zip", "1"}});
  WriteFile(data / "version.txt", installed);
  for (const HttpReply& reply :
       {HttpReply{"<html>Sign in</html>"}, HttpReply{negative}, HttpReply{list, 500}}) {
    server.Serve("/version.txt", reply);
    for (int start = 0; start < 2; ++start) {
      size_t before = server.Requests().size();
      std::optional<std::string> error = Compare("2")->error;
      EXPECT_TRUE(error);
      EXPECT_EQ(server.Requests().size(), before + 1);
      std::string logged = TakeErrors();
      EXPECT_THAT(logged, HasSubstr("GetUpdateFilesTask = "));
      // The completion gets the request's text, and the log also names the address.
      if (reply.status == 500) {
        EXPECT_EQ(error, "HTTP status 500");
        EXPECT_THAT(logged,
                    HasSubstr("GetUpdateFilesTask = HTTP status 500, url = " + server.Url("/version.txt")));
      }
      EXPECT_EQ(ReadFile(data / "version_remote.txt") + ReadFile(data / "version_num.txt"), list + "1\n");
      EXPECT_EQ(ReadFile(data / "version.txt"), installed);
    }
  }
  server.Serve("/version.txt", {list});
  EXPECT_EQ(Summary(Compare("2")->updateFiles), "a.zip:1");
  EXPECT_EQ(ReadFile(data / "version_num.txt"), "2");
}

}  // namespace
}  // namespace fenmo
