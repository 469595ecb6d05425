/*
 * Compares the download engines with curl, in time and in memory. Publish lays generated packages
 * out for a local nginx; curl fetches them first to set the yardstick, its copies are removed, and
 * then a coroutine on a scene object runs the chosen engine while the benchmark drives the frames.
 * The engine and the server's address are passed through shared settings, so they are set before
 * the fetch begins.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "download/engine_choice.h"
#include "host/app_const.h"
#include "host/util/data_paths.h"
#include "host/util/files.h"
#include "support/nginx.h"
#include "support/sandbox.h"
#include "support/update_site.h"
#include "update/update_manager.h"

namespace fenmo {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int64_t mebibyte = 1 << 20;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A figure of /proc/self/status.
double Mebibytes(std::string_view name) {
  // The kernel gives these figures in kB: "VmRSS: 2048 kB" yields 2. A name that is not found
  // yields 0.
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != name) continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

// Each package under its own name and in the combined file. They are only fetched, so they need not be zips.
FileEntities Publish(const fs::path& site, const std::string& url, int count, int64_t size) {
  File combined(site / AppConst::BundleDataName, File::Mode::Overwrite);
  FileEntities packages;
  for (int index = 0; index < count; ++index) {
    // startPos and endPos mark the package's place in the combined file, both ends included: with
    // 4 MiB each, package 1 spans 4194304 to 8388607.
    FileEntity& package = *packages.emplace_back(std::make_shared<FileEntity>());
    Bytes content = Noise(size, index);
    package.fileName = fmt::format("{}.zip", index);
    WriteFile(site / package.fileName, content);
    combined.Write(content);
    package.fileUrl = url + "/" + package.fileName;
    package.filePath = Util::DataZipPath() / package.fileName;
    package.md5 = Util::md5file(site / package.fileName);
    package.size = size;
    package.startPos = index * size;
    package.endPos = package.startPos + size - 1;
  }
  return packages;
}

// Takes the packages by value, as the coroutine can outlive the call that starts it. What
// `succeeded` points to must live until it ends.
Routine Fetch(FileEntities packages, std::optional<bool>* succeeded) {
  DownloadRun run{packages, packages, nullptr};
  DownloadOutcome outcome = co_await DownloadWithChosenEngine(std::move(run));
  *succeeded = outcome.succeeded;
}

// An engine fetching from nginx at 30 frames a second, against curl on the same files.
void ModuleEngine(benchmark::State& state) {
  AppConst::UseDownloadType = DownloadType(state.range(0));
  TempFolder site;
  Nginx nginx(site.Path());
  UpdateManager::Instance().hotresUpdateUrl = nginx.Url();
  const FileEntities packages = Publish(site.Path(), nginx.Url(), state.range(1), state.range(2) * mebibyte);

  CreateFolder(Util::DataZipPath());
  std::vector<std::string> curl = {"curl", "--silent", "--fail", "--noproxy", "*", "--parallel"};
  for (const auto& package : packages) curl.insert(curl.end(), {"-o", package->filePath, package->fileUrl});
  Clock::time_point start = Clock::now();
  if (Program(curl).Wait() != 0) return state.SkipWithError("curl failed");
  const double curlSeconds = SecondsSince(start);
  // Otherwise curl's copies would already lie under the paths that the engine is to fill.
  fs::remove_all(Util::DataZipPath());

  // The peak starts afresh from what is in use now.
  malloc_trim(0);
  // On Linux, writing 5 here resets VmHWM to the present resident size.
  WriteFile("/proc/self/clear_refs", "5");
  const double idle = Mebibytes("VmRSS:");

  SceneObject& runner = SceneObject::Create("Runner");
  std::optional<bool> succeeded;
  start = Clock::now();
  for (auto _ : state) {
    runner.GetTransform().StartRoutine(Fetch(packages, &succeeded));
    // Stays empty until the routine has an outcome, good or bad. It is not emptied between
    // iterations, which suits the single one registered below.
    while (!succeeded) {
      Clock::time_point frameEnd = Clock::now() + std::chrono::microseconds(33'333);
      Sandbox::RunFrames();
      std::this_thread::sleep_until(frameEnd);
    }
  }
  state.counters["timesCurl"] = SecondsSince(start) / curlSeconds;
  state.counters["MiBOverIdle"] = Mebibytes("VmHWM:") - idle;

  // The check is given the download folder, so that is removed only afterwards.
  auto isIntact = [](const auto& package) { return IsDownloaded(*package, Util::DataZipPath()); };
  if (!*succeeded || !std::ranges::all_of(packages, isIntact)) state.SkipWithError("the download failed");
  DestroyImmediate(runner);
  fs::remove_all(Util::DataZipPath());
}
BENCHMARK(ModuleEngine)
    ->ArgNames({"engine", "packages", "MiB"})
    ->ArgsProduct({{1, 2, 3}, {1}, {512}})
    ->ArgsProduct({{1, 2, 3}, {32}, {4}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace fenmo
