#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "base/error.h"
#include "seconds.h"
#include "support/nginx.h"
#include "support/sandbox.h"
#include "support/update_site.h"

namespace fenmo {
namespace {

struct Start {
  // From the version reply to the start of the scripts.
  double seconds;
  double peakMiB;
};

// The real program, at its own 30 frames a second.
Start Play(const fs::path& app, const fs::path& user) {
  Program game({BuiltProgram("fenmo"), app, "--headless", "--user-dir", user});
  bool began = game.WaitForOutput("hotresUpdateUrl");
  Clock::time_point start = Clock::now();
  if (!began || !game.WaitForOutput("oninitialize")) throw Error("the update failed:\n{}", game.Output());
  double seconds = SecondsSince(start);
  std::string status = ReadFile(fmt::format("/proc/{}/status", game.Id()));
  return {seconds, std::stod(status.substr(status.find("VmHWM:") + 6)) / 1024};
}

// Each tool has 8 cores. Unlike the host, they do not flush what they install to the disk.
double TimeStandardTools(const std::string& url, int count) {
  TempFolder folder;
  std::string script = fmt::format(R"(
    cd "{}" && curl --silent --fail --parallel --remote-name-all "{}/set[1-{}].zip" &&
    ls | xargs -P 8 -n 4 md5sum && ls | xargs -P 8 -n 1 unzip -q)",
                                   folder.Path().string(), url, count);
  Clock::time_point start = Clock::now();
  Program tools({"sh", "-c", script});
  if (tools.Wait() != 0) throw Error("the standard tools failed:\n{}", tools.Output());
  return SecondsSince(start);
}

// Installs that many packages of 4 MiB from nginx. The time should be at most twice that of curl, md5sum
// and unzip, and the memory within 200 MiB of a start that has nothing to install.
void HotUpdateFromNginx(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  UpdateSite site;
  TempFolder app;
  site.Ship(app / "StreamingAssets");
  PutFile(app / "StreamingAssets/config.txt", ConfigText(site.Config()));
  pack::Packages packages;
  for (int i = 1; i <= count; ++i) {
    packages.push_back(pack::MakePackages({{fmt::format("set{}", i), Noise(4 << 20, i)}}).front());
  }
  pack::WriteSite(std::exchange(packages, {}), site.Folder());
  Nginx nginx(site.Folder());
  site.OfferVersion({{"url", nginx.Url()}});

  double host = 0;
  double tools = 0;
  double extraMiB = 0;
  for (auto _ : state) {
    tools += TimeStandardTools(nginx.Url(), count);
    TempFolder user;
    Start updating = Play(app.Path(), user.Path());
    if (!FileExists(user / "StreamingAssets/set1")) throw Error("nothing was installed");
    extraMiB = std::max(extraMiB, updating.peakMiB - Play(app.Path(), user.Path()).peakMiB);
    host += updating.seconds;
    state.SetIterationTime(updating.seconds);
  }
  state.counters["times_the_tools"] = host / tools;
  state.counters["MiB_over_idle"] = extraMiB;
}
BENCHMARK(HotUpdateFromNginx)
    ->Arg(64)
    ->Arg(256)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fenmo
