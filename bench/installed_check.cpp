#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "base/error.h"
#include "engine/assets/zip.h"
#include "host/app_const.h"
#include "seconds.h"
#include "support/temp_folder.h"
#include "support/update_site.h"
#include "update/installed_packages.h"

namespace fenmo {
namespace {

constexpr int packageCount = 100;
constexpr size_t filesInBundle = 8;
constexpr size_t fileSize = (2 << 20) / filesInBundle;

double SecondsOf(const std::function<void()>& work) {
  Clock::time_point start = Clock::now();
  work();
  return SecondsSince(start);
}

// The check that each start makes of what is installed, against reading the installed bytes once. The check
// reads directories and sizes, so it should cost a small part of the read, and it does not grow with the
// packages' sizes.
void InstalledCheck(benchmark::State& state) {
  TempFolder folder;
  FileList packages;
  for (int i = 0; i < packageCount; ++i) {
    StringMap<Bytes> files;
    for (size_t file = 0; file < filesInBundle; ++file)
      files[fmt::format("Arts/file{}.bytes", file)] = Noise(fileSize, i * filesInBundle + file);
    const std::string name = fmt::format("arts_set{}", i);
    Bytes bundle = AppConst::binKey + MakeZip(files, Compression::None);
    PutFile(folder / "data" / name, bundle);
    Bytes zip = MakeZip({{name, bundle}}, Compression::None);
    PutFile(folder / "zips" / (name + ".zip"), zip);
    auto entry = std::make_shared<FileEntity>();
    FileEntity& package = *entry;
    packages.Set(name + ".zip", entry);
    package.fileName = name + ".zip";
    package.size = std::ssize(zip);
    package.filePath = folder / "zips" / package.fileName;
    package.savePath = folder / "data";
  }

  double checking = 0;
  double reading = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    // Each start is a new process, which reads each kept zip's directory once: a new edition of the zips
    // has them read again.
    for (const auto& package : packages.Values())
      fs::last_write_time(package->filePath, fs::file_time_type::clock::now());
    reading += SecondsOf([&] {
      for (const auto& package : packages.Values()) bytes += ReadFile(*UnpackedFileOf(*package)).size();
    });
    double seconds = SecondsOf([&] {
      std::vector<Unwhole> unwhole = FindUnwhole(packages);
      if (!unwhole.empty()) throw Error("{} counts as damaged", unwhole[0].package->fileName);
    });
    checking += seconds;
    state.SetIterationTime(seconds);
  }
  benchmark::DoNotOptimize(bytes);
  state.counters["read_ms"] = reading * 1000 / state.iterations();
  state.counters["of_the_read"] = checking / reading;
}
BENCHMARK(InstalledCheck)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fenmo
