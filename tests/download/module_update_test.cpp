/*
 * Installs a module of the game from a local update site, once through the ResDownloadComp
 * component and once through the loading scene, with three download engines. The Lua text below
 * wires the callbacks to a global list of events, and the tests compare that list after each run.
 * Modules boots a game with two pending packages; its subclasses add an engine, or an engine and a
 * stage at which to interrupt. UpdateManager holds the list of pending packages, so a repeat run
 * has to call Uninstall first to make them pending again.
 */
#include "base/json.h"
#include "crypto/des_encrypt.h"
#include "download/download_task.h"
#include "download/request.h"
#include "download/res_download_comp.h"
#include "download/sequential_engine.h"
#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "host/app_const.h"
#include "host/util/data_paths.h"
#include "support/update_fixture.h"
#include "update/update_manager.h"

namespace fenmo {
namespace {

using testing::EndsWith;
using testing::IsEmpty;

// The Lua text writes this number out as 4, in NeedUpdate, hotres and StartDownload, so the two
// must change together.
constexpr int reef = 4;

// Every report goes to `events`, and then to the function of its name in `after`.
constexpr const char* scripts = R"lua(
  function Main() end
  events, after = {}, {}
  local function Report(name, detail)
    return function(...)
      events[#events + 1] = detail and name .. "(" .. tostring(detail(...)) .. ")" or name
      if after[name] then after[name](...) end
    end
  end
  local function Count(list) return list and #list end

  function NewComponent()
    local former = Engine.SceneObject.Find("Modules")
    if former then Engine.DestroyImmediate(former) end
    comp = ResDownloadComp.ResDownload(Engine.SceneObject.New("Modules"))
    comp.onStartDownload = Report("download", function(count) return count end)
    comp.onDownloadFailed = Report("downloadFailed", Count)
    comp.onStartCompress = Report("verify")
    comp.onVerifyFailed = Report("verifyFailed", Count)
    comp.onCompressFailed = Report("unzipFailed")
    comp.onFinished = Report("finished")
    return comp
  end

  LoadingCtrl, LoadingView = {LoadPanel = Report("LoadPanel"), UpdateFailure = Report("UpdateFailure")}, {}
  for _, name in ipairs{"InitSlider", "StartDownload", "StartDecompress", "FinishedDownload", "StartLoadingRes"} do
    LoadingView[name] = Report(name)
  end
  function after.InitSlider(bar) slider = bar end
  function after.StartLoadingRes(operation)
    load = operation
    if not UpdateManager.Instance:NeedUpdate(4) then
      map = LuaHelper.GetResourceManager():LoadAsset("Arts/Reef", "map")
    end
  end
  function EnterReef()
    AsynLoadSceneGlobe.nextSceneIndex, AsynLoadSceneGlobe.hotres = 2, 4
    Engine.LoadScene("Loading")
  end
)lua";

// A started game whose module "reef" is pending: a small package with its scene, and one that is large
// enough for two ranges.
class Modules : public UpdateTest {
 protected:
  void SetUp() override {
    // Content, settings and server addresses have to be in place before Boot, as the game reads
    // them while it starts and compares its files with the published ones.
    site.Put("lua/Main.lua", scripts);
    site.Put("assets/Arts/Reef/map.txt", "coral");
    site.Put("assets/Arts/Reef/Reef.scene.json", R"({"children": [{"name": "Coral"}]})");
    // Noise does not compress, so the zip stays above the 2,097,152 bytes from which the segmented
    // engine uses two ranges.
    site.Put("assets/Arts/ReefMusic/song.bytes", Noise(2'200'000, 1));
    // The pattern takes in both the Reef and the ReefMusic bundle, hence two packages.
    site.modules = {{reef, "arts_reef*"}};
    // The order gives the scene numbers: Start is 0, Loading 1 and Reef 2, the index that
    // EnterReef sets.
    PutAppFile("Builtin/settings.json", R"({"scenes": ["Start", "Loading", "Reef"]})");
    PutAppFile("Builtin/Loading.scene.json", R"({"children": [{"name": "Screen", "rect": {},
      "components": [{"type": "Slider"}, {"type": "AsynLoadScene", "loadingSlider": "."}]}]})");
    // Turns on the reporting of progress points, which go to the telemetry server and let a test
    // count the failures reported.
    config["isGameDotEnable"] = "true";
    telemetry.Trust();
    telemetry.HandleOthers([](const ServedRequest&) { return HttpReply{R"({"error_code": 0})"}; });
    config["WebIp"] = telemetry.Host();
    Ship();
    site.Publish();
    Boot();
    packages = UpdateManager::Instance().GetModuleFileEntity(reef);
    ASSERT_EQ(packages.size(), 2) << Log();
  }

  static void Choose(DownloadType engine) { Lua(fmt::format("AppConst.UseDownloadType = {}", int(engine))); }
  static bool IsPending() { return UpdateManager::Instance().NeedUpdate(reef); }
  static std::string Events() { return Lua("return table.concat(events, ' ')"); }

  static std::string TakeEvents() {
    std::string events = Events();
    // Report looks up the global "events" on each call, so the callbacks go on writing to the new
    // list.
    Lua("events = {}");
    return events;
  }

  // Takes the events up to one that ends a run.
  static std::string Outcome() {
    EXPECT_TRUE(RunUntil([] {
      std::string events = Events();
      // "Fail" covers downloadFailed, verifyFailed, unzipFailed and UpdateFailure alike.
      return Contains(events, "Fail") || Contains(events, "finished") || Contains(events, "StartLoadingRes");
    }));
    // A few more frames, so that an event wrongly following the end of a run is caught too.
    RunFrames(3);
    return TakeEvents();
  }

  bool IsUnzipped() const {
    return std::ranges::all_of(packages, [&](const auto& package) {
      return FileExists(DataFolder() / ReplaceAll(package->fileName, ".zip", ""));
    });
  }

  void Uninstall() const {
    // Three things make a package installed: its zip, its unpacked bundle and its absence from the
    // pending list. All three are undone.
    fs::remove_all(Util::DataZipPath());
    for (const auto& package : packages) {
      fs::remove(DataFolder() / ReplaceAll(package->fileName, ".zip", ""));
      UpdateManager::Instance().InsertUpdateBundle(package->fileName, package);
    }
  }

  void PutInPackageFolder(const FileEntity& package) const {
    // Copies a served package to the place where a download would have left it.
    PutFile(package.filePath, ReadFile(site.Folder() / package.fileName));
  }

  // As a new comparison would, for a fault that changes the list.
  void ListPackagesAnew() {
    // Reads the MD5s of what the site holds now. With them a damaged zip passes verification and
    // the fault reaches the unzip; with the old ones it would stop at the check.
    auto listed = UpdateManager::ParseVersion(ReadFile(site.Folder() / "version.txt"), site.Url());
    for (auto& package : packages) {
      package = listed->Get(package->fileName);
      UpdateManager::Instance().InsertUpdateBundle(package->fileName, package);
    }
  }

  // A reply stops after a million bytes, which only the large package has.
  void StallInLargePackage() {
    site.server.HandleOthers([folder = site.Folder()](const ServedRequest& request) {
      return HttpReply{.body = ReadFile(folder / fs::path(request.path).filename()), .stallAfter = 1'000'000};
    });
    // The sequential engine's progress moves between packages, and it takes the last one first.
    UpdateManager::Instance().ClearUpdateFiles();
    // Clearing the list, sorting by falling size and inserting again puts the large package first
    // and the small one last.
    std::ranges::sort(packages, std::greater(), &FileEntity::size);
    Uninstall();
  }

  [[nodiscard]] bool AwaitFailurePoints(int count) const {
    return RunUntil([&] {
      // Counts the points of type "3" received so far; it waits for exactly this number, not for
      // at least as many.
      return count == std::ranges::count_if(telemetry.Requests(), [](const ServedRequest& point) {
               return Json::Parse(point.fields.at("param"), "param")["type"].AsString() == "3";
             });
    });
  }

  HttpServer telemetry{HttpServer::Scheme::Https};
  FileEntities packages;
};

class ModulesByEngine : public Modules, public testing::WithParamInterface<DownloadType> {
 protected:
  void SetUp() override {
    Modules::SetUp();
    // The engine is chosen through Lua, so the game must have been booted first.
    Choose(GetParam());
  }

  // True for NewDownload alone. RangewayDownload asks for ranges too, but reports its failures as
  // PlexaDownload does.
  static bool IsRangeEngine() { return GetParam() == DownloadType::NewDownload; }
};

const auto engines =
    testing::Values(DownloadType::NewDownload, DownloadType::PlexaDownload, DownloadType::RangewayDownload);
// The tests of ModulesByEngine run once per engine.
INSTANTIATE_TEST_SUITE_P(Each, ModulesByEngine, engines);

TEST_P(ModulesByEngine, TheComponentInstallsAModuleAndFetchesWhatItsEngineMust) {
  // One package is complete and the other has the wrong content, so a single one is left to
  // download.
  PutInPackageFolder(*packages[0]);
  PutFile(packages[1]->filePath, "half of it");
  site.TakeFetched();
  // The values are caught at the moment verification begins, when the download has just ended.
  Lua("function after.verify(bytes) fetched, progress = bytes, comp:GetProgress() end\n"
      "NewComponent():StartDownload(4)");
  EXPECT_EQ(Lua("return comp.needUpdate, comp.updateting, comp:GetProgress()"), "true, true, 0");

  EXPECT_EQ(Outcome(), "download(1) verify finished");
  EXPECT_EQ(Lua("return fetched, progress, comp.updateting"), fmt::format("{}, 1, false", packages[1]->size));
  // The range engine asks for the finished package once more, while the others go by its MD5; the
  // bool compares as 1 or 0.
  EXPECT_EQ(std::ranges::count(site.TakeFetched(), packages[0]->fileName), IsRangeEngine());
  EXPECT_THAT(Log(), HasSubstr("check md5 failed .." + packages[1]->filePath));
  EXPECT_TRUE(IsUnzipped());

  // Until the scripts record it, it is pending, with nothing left to fetch.
  Lua("comp:StartDownload(4)");
  EXPECT_EQ(Outcome(), "verify finished");
  Lua("UpdateManager.Instance:Complete(4) comp:StartDownload(4)");
  // Read without running a frame: with nothing pending, StartDownload reports the end at once.
  EXPECT_EQ(TakeEvents(), "finished");
  // Still the value from the second run, which verified without downloading; the third never
  // reached verification.
  EXPECT_EQ(Lua("return fetched"), "0");
  EXPECT_THAT(site.TakeFetched(), IsEmpty());
}

TEST_P(ModulesByEngine, TheLoadingSceneInstallsAModuleAndHoldsItsScene) {
  StallInLargePackage();
  Lua("EnterReef()");
  // The small package has arrived and the large one is stalled, so the slider stands between 0 and
  // 1.
  ASSERT_TRUE(RunUntil([] { return Lua("return slider and slider.value > 0") == "true"; }));
  EXPECT_EQ(Lua("return slider.value < 1"), "true");
  EXPECT_EQ(TakeEvents(), "LoadPanel InitSlider StartDownload");

  // Neither ends the download or starts a second.
  Lua("AsynLoadSceneGlobe.StopAsynLoadSceneCoroutine() AsynLoadSceneGlobe.StartAsynLoadSceneCoroutine()");
  site.server.Release();
  EXPECT_EQ(Outcome(), "InitSlider StartDecompress FinishedDownload StartLoadingRes");
  EXPECT_FALSE(IsPending());
  // The local list must have the new MD5s, or the next start would find the module out of date
  // again.
  EXPECT_THAT(ReadFile(DataFolder() / "version.txt"), HasSubstr(packages[0]->md5));

  RunFrames(10);
  // The scene is loaded but held back until something lets it in.
  EXPECT_EQ(Lua("return Engine.sceneName, load.isDone, slider.value"), "Loading, false, 0");
  // There are two ways to let the scene in, allowing activation or stopping the routine; the
  // engine parameter merely picks one, so that both are covered.
  Lua(IsRangeEngine() ? "load.allowActivation = true" : "AsynLoadSceneGlobe.StopAsynLoadSceneCoroutine()");
  RunFrames(2);
  EXPECT_TRUE(SceneObject::Find("Coral"));
  EXPECT_EQ(Lua("return load.isDone, AsynLoadSceneGlobe.loadhandler"), "true, nil");
}

TEST_P(ModulesByEngine, EachFaultIsReportedAndARetryInstalls) {
  // The range engine passes no list of failed packages, so Count gives nil; the others pass both.
  const std::string downloadFailed = IsRangeEngine() ? "downloadFailed(nil)" : "downloadFailed(2)";
  // The range engine checks MD5s as it downloads. Only the segmented engine's large package needs ranges.
  const std::pair<Fault, std::string> faults[] = {
      {Fault::Refused, downloadFailed},
      {Fault::Stalled, downloadFailed},
      {Fault::Cut, downloadFailed},
      {Fault::NotFound, downloadFailed},
      {Fault::ServerError, downloadFailed},
      {Fault::IgnoredRange, IsRangeEngine()                             ? downloadFailed
                            : GetParam() == DownloadType::PlexaDownload ? "verify finished"
                                                                        : "downloadFailed(1)"},
      {Fault::FlippedByte, IsRangeEngine() ? downloadFailed : "verify verifyFailed(1)"},
      {Fault::UnwritableFolder, downloadFailed},
      {Fault::DamagedZip, "verify unzipFailed"}};

  // Each engine has its own static timeout, so all three are set together. Only the stall gets the
  // short one; in the other cases a slow machine must not turn a good transfer into a timeout.
  auto setTimeouts = [](double seconds) {
    Request::TIMEOUT = PlexaDownloadTask::TIMEOUT = DownloadTask::StallTimeout = seconds;
  };
  Lua("NewComponent()");
  for (const auto& [fault, expected] : faults) {
    SCOPED_TRACE(NamesOf(fault).NameOf(static_cast<int>(fault)));
    Uninstall();
    site.Break(fault);
    // The pending entries take the MD5 of the damaged zip, without which the run would end in
    // verifyFailed.
    if (fault == Fault::DamagedZip) ListPackagesAnew();
    setTimeouts(fault == Fault::Stalled ? 0.05 : 60);
    const fs::path cachedTag = DataFolder() / "version_num.txt";
    WriteFile(cachedTag, "tag");
    Lua("comp:StartDownload(4)");
    EXPECT_EQ(Outcome(), "download(2) " + expected);
    // An ignored range does not disturb the sequential engine, so there is no failure to look at
    // and nothing to retry.
    if (expected.ends_with("finished")) continue;
    // The cached list may be what fails; a package that does not unzip says nothing of it.
    EXPECT_EQ(FileExists(cachedTag), expected.ends_with("unzipFailed"));
    // The component still counts as updating after a failure, yet a new StartDownload must be
    // accepted.
    EXPECT_EQ(Lua("return comp.updateting"), "true");
    EXPECT_TRUE(IsPending());
    EXPECT_FALSE(IsUnzipped());
    EXPECT_EQ(Contains(TakeErrors(), "fail file : "), !IsRangeEngine() && expected.starts_with("download"));

    site.Heal();
    // The good zip has another MD5 than the damaged one just listed.
    if (fault == Fault::DamagedZip) ListPackagesAnew();
    setTimeouts(60);
    Lua("comp:StartDownload(4)");
    // The number of packages fetched is left open, since those that arrived before the fault may
    // be kept.
    EXPECT_THAT(Outcome(), EndsWith(") verify finished"));
    EXPECT_TRUE(IsUnzipped());
  }
}

TEST_P(ModulesByEngine, TheScriptDrivenCheckDownloadsWithTheChosenEngine) {
  // Hall is outside the module, so it belongs to the general update that CheckUpdate makes.
  site.Put("assets/Arts/Hall/news.txt", "a new reef");
  site.Publish();
  site.Break(Fault::NotFound);
  // The doubled braces are fmt's way of writing the braces of the Lua table. The address goes in
  // enciphered, the form in which CheckUpdate expects it.
  Lua(fmt::format("LuaHelper.GetGameManager():CheckUpdate{{version = AppConst.AppVersion, url = '{}'}}",
                  DESEncrypt::encrypt(site.Url())));
  ASSERT_TRUE(RunUntil(Dialog));
  EXPECT_THAT(DialogTexts(), HasSubstr("网络不稳定，下载数据包失败，请重试？"));
  EXPECT_EQ(Contains(TakeErrors(), "fail file : "), !IsRangeEngine());
  EXPECT_EQ(site.server.Requests().back().path.ends_with(".zip"), !IsRangeEngine());

  site.Heal();
  // The game already logged "oninitialize" when it booted, so only the text after this point
  // counts.
  const size_t since = Log().size();
  Press("confirm");
  ASSERT_TRUE(RunUntil([&] { return Contains(Log().substr(since), "oninitialize"); }));
  EXPECT_THAT(ListFiles(DataFolder()), testing::Contains(testing::StartsWith("arts_hall")));
}

TEST_P(ModulesByEngine, TheComponentCanRetryFromItsFailureReport) {
  site.Break(Fault::UnwritableFolder);
  // The callback clears "after" so that it runs once, removes the file that stands where the zip
  // folder should be, and starts again while the component is still reporting the failure.
  Lua(
      fmt::format("function after.downloadFailed() after = {{}} os.remove('{}') comp:StartDownload(4) end\n"
                  "NewComponent():StartDownload(4)",
                  Util::DataZipPath().string()));
  // The events of the failed run come first in the same list, so only the end is compared.
  EXPECT_TRUE(RunUntil([] { return Events().ends_with("download(2) verify finished"); })) << Events();
  EXPECT_THAT(TakeErrors(), HasSubstr("写入失败:"));
}

TEST_F(Modules, TheLoadingSceneReportsEachFailureOnceAndCanRetryFromTheReport) {
  site.Break(Fault::NotFound);
  Lua("EnterReef()");
  EXPECT_EQ(Outcome(), "LoadPanel InitSlider StartDownload UpdateFailure");
  // Both packages fail, which makes two points.
  EXPECT_TRUE(AwaitFailurePoints(2));

  auto retry = [] {
    EXPECT_TRUE(IsPending());
    Lua("AsynLoadSceneGlobe.StartAsynLoadSceneCoroutine()");
    return Outcome();
  };
  for (Fault fault : {Fault::FlippedByte, Fault::DamagedZip}) {
    Uninstall();
    site.Break(fault);
    ListPackagesAnew();
    EXPECT_EQ(retry(), "InitSlider StartDownload StartDecompress UpdateFailure");
  }

  site.Heal();
  ListPackagesAnew();
  const fs::path inTheWay = DataFolder() / "version.txt";
  fs::remove(inTheWay);
  // A folder in place of the list makes writing it fail after the packages are already unpacked,
  // the last step that can go wrong.
  CreateFolder(inTheWay);
  EXPECT_EQ(retry(), "InitSlider StartDownload StartDecompress FinishedDownload UpdateFailure");

  // On POSIX systems os.remove also deletes an empty folder, so the callback clears the way before
  // it restarts.
  Lua(
      fmt::format("function after.UpdateFailure() os.remove('{}') "
                  "AsynLoadSceneGlobe.StartAsynLoadSceneCoroutine() end",
                  inTheWay.string()));
  // Outcome stops at the first failure, but the restarted run may already have added events by
  // then. The two parts are therefore joined and compared without spaces, wherever the cut fell.
  std::string events = retry();
  ASSERT_TRUE(RunUntil([] { return !IsPending(); }));
  EXPECT_EQ(ReplaceAll(events + Events(), " ", ""),
            "InitSliderStartDecompressFinishedDownloadUpdateFailure"
            "InitSliderStartDecompressFinishedDownloadStartLoadingRes");
  EXPECT_EQ(UpdateManager::Instance().description, "0.1M/0.1M");
  // The two failed writes of the list may come within a second, which leaves a count to say.
  ReportRepeatedErrors(true);
  TakeErrors();
}

TEST_F(Modules, WithoutUpdateChecksTheLoadingSceneOnlyLoads) {
  // EnterReef sets scene 2, so the index is changed after it and before the loading scene reads
  // it. Scene 1 needs nothing from the module, which stays pending.
  Lua("AppConst.UpdateCheck = false EnterReef() AsynLoadSceneGlobe.nextSceneIndex = 1");
  EXPECT_EQ(Outcome(), "LoadPanel InitSlider StartLoadingRes");
  EXPECT_TRUE(IsPending());
}

TEST_F(Modules, ACallbackMayFailOrStopOrRestartOrDestroyItsComponent) {
  // Each callback interferes with the run that is calling it. After a stop or a destruction
  // nothing more may be reported, a restart replaces the old run, and an error in a script must
  // not end the download.
  const std::pair<const char*, const char*> cases[] = {
      {"function after.download() comp:Stop() end", "download(2)"},
      {"function after.download() Engine.DestroyImmediate(comp) end", "download(2)"},
      {"function after.verify() Engine.DestroyImmediate(comp.sceneObject) end", "download(2) verify"},
      {"function after.download(_, list) after = {} comp:DownloadWithArray(4, {list[1]}) end",
       "download(2) download(1) verify finished"},
      {"function after.download() error('a slip') end", "download(2) verify finished"}};
  Choose(DownloadType::NewDownload);
  for (const auto& [callback, events] : cases) {
    Uninstall();
    // The callback is an argument of the format, so its own braces need no doubling.
    Lua(fmt::format("after = {{}} {} NewComponent():StartDownload(4)", callback));
    // A copy, since not every compiler lets a lambda capture a structured binding.
    EXPECT_TRUE(RunUntil([&, events = events] { return Events() == events; })) << callback;
    // Gives a run that should be over the time to report something more.
    RunFrames(20);
    EXPECT_EQ(TakeEvents(), events);
  }
  EXPECT_THAT(TakeErrors(), HasSubstr("a slip"));
}

// The stages by the log line that begins them; the download has none.
constexpr std::string_view stageLines[] = {"", "校验压缩包", "DecompressWhenFinish-"};

class ModulesByStage : public Modules, public testing::WithParamInterface<std::tuple<DownloadType, int>> {
 protected:
  void SetUp() override {
    Modules::SetUp();
    Choose(std::get<0>(GetParam()));
    // Keeps the pool busy as the stage begins, so that the stage cannot pass within one frame.
    AddLogListener(LogThreads::Main, [line = StageLine()](const LogLine& logged) {
      // "awaited" is armed by StartAndReachStage and cleared here, so the line is caught once and
      // the later runs of the same test pass freely.
      if (logged.message != line || !std::exchange(awaited, false)) return;
      // Set before the work is queued, since a task that found it false would return at once and
      // leave its worker free.
      held = true;
      // One waiting task per worker, so what the stage queues has to wait behind them.
      for (int i = 0; i < WorkerLimit(); ++i) QueueWork([] { held.wait(true); });
    });
  }

  // The second parameter is an index into stageLines: 0 the download, 1 the verification, 2 the
  // unzip.
  static std::string_view StageLine() { return stageLines[std::get<1>(GetParam())]; }

  void StartAndReachStage() {
    // A download is held open by a reply that stalls; the later stages are caught by their log
    // line and need a download that completes.
    StageLine().empty() ? StallInLargePackage() : Uninstall();
    awaited = !StageLine().empty();
    Lua("NewComponent():StartDownload(4)");
    EXPECT_TRUE(
        RunUntil([] { return StageLine().empty() ? UpdateManager::Instance().percent > 0 : held.load(); }));
    // The store comes before the wake-up, because a waiting task looks at the value again and
    // would go back to sleep if it were still true.
    held = false;
    held.notify_all();
    // Drops what the run reported on its way here, so that the test sees only what follows the
    // interruption.
    TakeEvents();
  }

  // Static, so that the tasks in the pool can refer to them without holding on to the fixture.
  static inline bool awaited = false;
  static inline std::atomic<bool> held = false;
};

// Three engines by three stages make nine cases; the end of Range is not included.
INSTANTIATE_TEST_SUITE_P(Each, ModulesByStage, testing::Combine(engines, testing::Range(0, 3)));

TEST_P(ModulesByStage, ARunCanBeStoppedDestroyedReloadedAndQuit) {
  auto runAgain = [&] {
    site.Heal();
    // NewComponent destroys the former "Modules" object, so a new run starts on a fresh component.
    Lua("NewComponent():StartDownload(4)");
    EXPECT_THAT(Outcome(), EndsWith("verify finished"));
  };

  StartAndReachStage();
  Lua("comp:Stop()");
  RunFrames(10);
  // An unzip goes on to its end.
  const bool unzipping = StageLine() == stageLines[2];
  EXPECT_EQ(unzipping ? Outcome() : TakeEvents(), unzipping ? "finished" : "");
  runAgain();

  StartAndReachStage();
  Lua("Engine.DestroyImmediate(comp.sceneObject)");
  RunFrames(10);
  // Unlike Stop, destroying the object silences even an unzip that still goes on.
  EXPECT_EQ(TakeEvents(), "");
  runAgain();

  // The run goes on unheard.
  StartAndReachStage();
  Lua("LuaHelper.GetLuaManager():ReloadAll()");
  RunFrames(10);
  // The reload dropped the Lua global "comp", so the component is reached from its scene object.
  auto& unheard = ResDownloadComp::ResDownload(*SceneObject::Find("Modules"));
  ASSERT_TRUE(RunUntil([&] { return StageLine().empty() || !unheard.updateting; }));
  EXPECT_EQ(TakeEvents(), "");

  // A download is still stalled unheard, so quitting now quits in it: removing its packages for another
  // run would race its writes.
  if (!StageLine().empty()) StartAndReachStage();
  // Quits the engine while a stage is still under way, which has to end without a crash or a hang.
  Stop();
}

}  // namespace
}  // namespace fenmo
