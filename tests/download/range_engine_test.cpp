#include <atomic>
#include <chrono>
#include <thread>

#include "crypto/digest.h"
#include "download/downloader.h"
#include "download/http_request.h"
#include "engine/core/threads.h"
#include "engine/web/web_request.h"
#include "host/app_const.h"
#include "support/fixture.h"
#include "support/update_site.h"

namespace fenmo {
namespace {

class RangeEngine : public EngineTest {
 protected:
  // Packages "0", "1" and so on of `size` bytes each, end to end in "/all".
  DownloaderConfig Configure(int count, uint32_t size = 1000) {
    combined = Noise(size_t{size} * count, 1);
    server.Serve("/all", {combined});
    DownloaderConfig config(server.Url("/"), 3, std::vector<std::string>(count));
    config.integrationFileName = "all";
    for (uint32_t start = 0; start < combined.size(); start += size) {
      config.FileNames[start / size] = std::to_string(start / size);
      config.Md5s.emplace_back(ToHex(Md5(combined.substr(start, size)), LetterCase::Upper));
      config.startPositions.push_back(start);
      config.endPositions.push_back(start + size - 1);
    }
    return config;
  }

  void Start(DownloaderConfig config) {
    outcome.reset();
    reasons.clear();
    config.OnProgress.Add([this](int64_t size) { progress = size; });
    config.OnFileComplete.Add([this](auto&, ByteView buff, auto& name) { bodies[name] = buff; });
    config.OnFileError.Add([this](auto&, auto&, auto& reason, auto&) { reasons += reason; });
    config.OnComplete.Add([this](bool isSucces) { outcome = isSucces; });
    downloader.emplace(std::move(config)).Start();
  }

  // The frames run the jobs that the engine's threads post.
  bool PollUntil(const std::function<bool()>& condition) {
    return RunUntil([&] {
      downloader->Update();
      return condition();
    });
  }

  bool Succeeds(DownloaderConfig config) {
    Start(std::move(config));
    EXPECT_TRUE(PollUntil([this] { return outcome.has_value(); }));
    return outcome.value_or(false);
  }

  // Before the server, whose threads read it until they are joined.
  Bytes combined;
  HttpServer server;
  std::optional<Downloader> downloader;
  StringMap<Bytes> bodies;
  std::string reasons;
  int64_t progress = 0;
  std::optional<bool> outcome;
};

TEST_F(RangeEngine, KeepsTenRequestsInFlightAndDeliversEveryRange) {
  DownloaderConfig config = Configure(25);
  server.Serve("/all", {.body = combined, .stallAfter = 100});
  Start(config);
  ASSERT_TRUE(PollUntil([this] { return progress == 1000; }));
  EXPECT_EQ(server.Requests().size(), 10);

  server.Release();
  ASSERT_TRUE(PollUntil([this] { return outcome.has_value(); }));
  EXPECT_TRUE(*outcome);
  EXPECT_EQ(progress, 25'000);
  for (size_t i = 0; i < 25; ++i)
    EXPECT_TRUE(bodies[std::to_string(i)] == combined.substr(i * 1000, 1000)) << i;
}

TEST_F(RangeEngine, ALargeBodyRecoversFromACutWithoutCountingItsBytesTwice) {
  DownloaderConfig config = Configure(1, 7 << 20);
  server.Handle("/all", [this](const ServedRequest& request) {
    bool isRetry = server.Requests().size() > 1;
    EXPECT_EQ(request.fields.empty(), !isRetry);
    return HttpReply{.body = combined, .cutAfter = isRetry ? std::nullopt : std::optional<size_t>(5000)};
  });
  EXPECT_TRUE(Succeeds(config));
  EXPECT_TRUE(bodies["0"] == combined);
  EXPECT_EQ(progress, 7 << 20);

  EXPECT_EQ(HttpRequest("host/", "all", 5, 5 + (2 << 20), "a").Timeout(), 60);
  EXPECT_EQ(HttpRequest("host/", "all", 5, 6 + (2 << 20), "a").Timeout(), 240);
}

TEST_F(RangeEngine, FailuresUseUpTheBudgetAndGiveTheirReasons) {
  const DownloaderConfig checked = Configure(1);
  std::atomic<int> attempt = 0;
  server.Handle("/all", [&](auto&) {
    return ++attempt == 2 ? HttpReply{"gone", 404} : HttpReply{Noise(1000, 2)};
  });
  EXPECT_FALSE(Succeeds(checked));
  EXPECT_EQ(reasons,
            "3: md5 check failed\n4: web request httperror error: 404HTTP status 404\n"
            "6: md5 check failed\n9: md5 check failed");

  // The first package is there in full, but so is the rest of the file.
  server.Serve("/all", {.body = combined + "more", .ignoreRange = true});
  EXPECT_FALSE(Succeeds(checked));
  EXPECT_THAT(reasons,
              testing::EndsWith("9: md5 check failed: the server ignored the byte range 0-999 and sent "
                                "more than its 1000 bytes; it must answer a range with status 206 and "
                                "those bytes alone"));

  // Without a range a package is its own file.
  DownloaderConfig plain(server.Url("/"), 3, {"own"});
  plain.integrationFileName = "all";
  const std::pair<HttpReply, const char*> cases[] = {
      {{"part", 206}, "response code 206"},
      {{"", 204}, "response code 204"},
      {{""}, "buff is null"},
      {{.body = "body", .cutAfter = 2},
       "web request error: 200; the body was cut short after 2 of 4 bytes (transfer closed with 2 bytes "
       "remaining to read)"}};
  for (const auto& [reply, reason] : cases) {
    server.Serve("/own", reply);
    EXPECT_FALSE(Succeeds(plain));
    EXPECT_EQ(reasons, fmt::format("1: {0}\n2: {0}\n3: {0}\n4: {0}\n5: {0}\n6: {0}", reason));
  }
  server.Serve("/own", {"body"});
  EXPECT_TRUE(Succeeds(plain));
  EXPECT_EQ(bodies["own"], "body");
}

// An attempt may take minutes, so its failure is logged when it fails, even when the next one succeeds,
// and in production too.
TEST_F(RangeEngine, EachFailedAttemptIsLoggedWithItsCause) {
  AppConst::Environment = "PROD";
  Request::TIMEOUT = 1;
  DownloaderConfig config = Configure(1);
  server.Handle("/all", [this](auto&) {
    bool isFirst = server.Requests().size() == 1;
    return HttpReply{.body = combined, .stallAfter = isFirst ? std::optional<size_t>(100) : std::nullopt};
  });
  EXPECT_TRUE(Succeeds(config));
  EXPECT_THAT(Log(), HasSubstr("download of 0 failed (1 of 9 failures allowed), trying again: web request "
                               "error: 206; Operation timed out after"));
  server.Release();
}

TEST_F(RangeEngine, ARunWithoutAHostOrWithoutPackagesStillCompletes) {
  EXPECT_FALSE(Succeeds({"", 3, {"a"}}));
  EXPECT_EQ(reasons, "https host is null or empty");
  EXPECT_TRUE(Succeeds({server.Url("/"), 3, {}}));
  EXPECT_THAT(TakeErrors(), HasSubstr("httpurl and fileNames can not be empty or null!"));
}

TEST_F(RangeEngine, AStoppedEngineIgnoresTheResultsThatWaitInTheQueue) {
  DownloaderConfig config = Configure(3);
  config.Md5s.clear();
  config.OnFileComplete.Add([this](auto&&...) { downloader->Stop(); });
  Start(config);
  // Only the transfers, without the frame's Jobs slot, which would deliver the results held back here.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (progress != 3000) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    WebRequest::DeliverAll();
    downloader->Update();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  EXPECT_TRUE(bodies.empty());
  ASSERT_TRUE(PollUntil([this] { return !bodies.empty(); }));
  DrainMainThreadJobs();
  EXPECT_EQ(bodies.size(), 1);
  EXPECT_FALSE(outcome);
}

TEST_F(RangeEngine, TheOneShotFetchHandsEveryOutcomeToBothCallbacks) {
  server.Serve("/tag", {"v7"});
  Lua(R"(
    heard = {}
    function fetch(url)
      local comp = PlexaDownloadComp.Get()
      comp.url = url
      comp.onFinished = function(www) heard[#heard + 1] = www.error or www.text end
      comp.onCompelete = function(www) heard[#heard + 1] = www.responseCode end
      assert(not pcall(comp.Download, comp) and comp:CreateWebRequest().timeout == 20)
      comp:Download()
    end)");
  for (const auto& [path, count] : {std::pair("/tag", "2"), {"/absent", "4"}}) {
    Lua(fmt::format("fetch('{}')", server.Url(path)));
    ASSERT_TRUE(RunUntil([&, expected = count] { return Lua("return #heard") == expected; }));
  }
  EXPECT_EQ(Lua("return unpack(heard)"), "v7, 200, HTTP status 404, 404");
  EXPECT_EQ(TakeErrors(), "StartDownload = HTTP status 404\n");
}

}  // namespace
}  // namespace fenmo
