// Older lines here keep their log channels (see "Two log channels" in docs/architecture.md); a new line
// follows the rule there.

#include "download/hot_res_downloader.h"

#include "base/error.h"
#include "base/scope_exit.h"
#include "download/package_file.h"
#include "engine/core/clock.h"
#include "host/app_const.h"
#include "host/log.h"
#include "host/util/data_paths.h"
#include "update/download_progress.h"
#include "update/update_manager.h"

namespace fenmo {

HotResDownloader& HotResDownloader::Get() { return Get(SceneObject::Create("HotResDownloader")); }

RoutineOf<bool> HotResDownloader::Download(FileEntities packages) {
  // The object may be destroyed while the routine waits. The handle then tests false, which both
  // `remove` and DownloadWith rely on.
  Handle<HotResDownloader> downloader = Get();
  downloader->Owner().KeepAcrossScenes();
  ScopeExit remove([&] {
    if (!downloader) return;
    downloader->Stop();
    Destroy(downloader->Owner());
  });
  // The result is worked out before the locals are destroyed, so IsSuccess is read while the
  // component still exists.
  co_return co_await DownloadWith(downloader, std::move(packages));
}

RoutineOf<bool> HotResDownloader::DownloadWith(Handle<HotResDownloader> downloader, FileEntities packages) {
  downloader->SetDownloadFiles(std::move(packages), UpdateManager::Instance().hotresUpdateUrl,
                               Util::DataZipPath());
  co_await downloader->StartWithCor();
  // A component that was destroyed during the wait counts as a failure, and the handle is tested
  // before IsSuccess is read through it.
  co_return downloader && downloader->IsSuccess;
}

RoutineOf<DownloadOutcome> HotResDownloader::RunAsEngine(DownloadRun run) {
  DownloadOutcome outcome;
  if (run.rangeHost) {
    outcome.succeeded = co_await DownloadWith(Get(*run.rangeHost), std::move(run.all));
  } else {
    outcome.succeeded = co_await Download(std::move(run.all));
  }
  co_return outcome;
}

void HotResDownloader::SetDownloadFiles(FileEntities downloadFiles, std::string hotResUrl,
                                        fs::path saveFilePath) {
  m_downloadFiles = std::move(downloadFiles);
  m_hotResUrl = std::move(hotResUrl);
  // File names are joined straight onto the host, so a base that ends in "res" must become "res/".
  if (!m_hotResUrl.ends_with('/')) m_hotResUrl += '/';
  m_saveFilePath = std::move(saveFilePath);
  IsSuccess = false;
}

void HotResDownloader::InitDownload() {
  // m_downloader stays set after the run ends, so a later start throws here before it changes the
  // times or totals.
  if (m_downloader) throw Error("a HotResDownloader serves one run: make a new one");
  m_startTime = Time::Real();
  m_allSize = TotalSize(m_downloadFiles);
  try {
    CreateFolder(m_saveFilePath);
  } catch (const Error& error) {
    LogError("写入失败:{}", error.what());
    // The run completes inside this call: m_isDone is already set when StartWithCor first tests
    // it, and no downloader is made.
    return OnCompleteFun(false);
  }
  m_downloader.emplace(MakeConfig()).Start();
}

Routine HotResDownloader::StartWithCor() {
  // The routine is its caller's, and may outlive the component.
  Handle<HotResDownloader> self = *this;
  // Completion can happen within this call, and its callback may destroy the component, so the
  // loop tests `self` before it reads m_isDone.
  InitDownload();
  while (self && !self->m_isDone) co_await NextFrame();
}

void HotResDownloader::StartWithCB(OnCompleteEvent cb) {
  // Set before the start, because a folder that cannot be created calls it from within
  // InitDownload.
  OnComplete = std::move(cb);
  InitDownload();
}

void HotResDownloader::Stop() {
  // m_isDone is not set here, so a routine from StartWithCor waits on until the component is
  // destroyed.
  if (m_downloader) m_downloader->Stop();
}

void HotResDownloader::OnFrame() {
  if (m_downloader) m_downloader->Update();
}

DownloaderConfig HotResDownloader::MakeConfig() {
  std::vector<std::string> names;
  for (const auto& package : m_downloadFiles) names.push_back(package->fileName);
  DownloaderConfig config(m_hotResUrl, 3, std::move(names));
  // The ranges lie in this one remote file, so the names serve only to say where each package is
  // stored.
  config.integrationFileName = AppConst::BundleDataName;
  // Same order as the names above: element 2 of the MD5s and of both position lists must describe
  // the package of name 2.
  for (const auto& package : m_downloadFiles) {
    config.Md5s.emplace_back(package->md5);
    config.startPositions.push_back(package->startPos);
    config.endPositions.push_back(package->endPos);
  }

  config.OnProgress.Add([this](int64_t size) { UpdateProcess(size); });
  config.OnFileComplete.Add(
      [this](auto&, ByteView buff, auto& savePath) { OnFileCompleteFun(buff, savePath); });
  config.OnFileError.Add([](auto&... details) { LOG::Error("OnFileError {0}, {1}, {2}, {3}", details...); });
  // The downloader does not learn that a package could not be stored. If ten are fetched and one
  // fails to be written, it reports true, and storedAll_ turns that into false.
  config.OnComplete.Add([this](bool isSucces) { OnCompleteFun(isSucces && storedAll_); });
  return config;
}

void HotResDownloader::OnFileCompleteFun(ByteView buff, const std::string& savePath) {
  LOG::Log("OnFileComplete {0}", savePath);
  std::optional<fs::path> target = ResolveUnder(m_saveFilePath, savePath);
  if (!target) LogError("写入失败:\"{}\" is not a name within a folder", savePath);
  // StorePackage gives an error text, so a value means failure. It is not called without a target.
  // The flag is not set back, so one failure decides the whole run.
  if (!target || StorePackage(*target, buff).has_value()) storedAll_ = false;
}

void HotResDownloader::UpdateProcess(int64_t currentSize) {
  // The exchange stores the new size and gives the old one, so only a change is shown: sizes 0,
  // 500, 500 update the display once.
  if (std::exchange(m_currentSize, currentSize) != currentSize) ShowDownloadProgress(currentSize, m_allSize);
}

void HotResDownloader::OnCompleteFun(bool isSucces) {
  LOG::Log("OnComplete {0}, cost time {1}", isSucces ? "True" : "False",
           static_cast<float>(Time::Real() - m_startTime));
  IsSuccess = isSucces;
  m_isDone = true;
  // The state is final before the callback runs. Calling a copy keeps the function alive if it
  // replaces OnComplete or destroys the component, and no member is used afterwards.
  if (OnCompleteEvent callback = OnComplete) callback(isSucces);
}

}  // namespace fenmo
