/*
 * Drives the sequential and the segmented download engine against a local HTTP server, and the
 * segment writer directly. Offer makes a package and has the server hold its content; Run plays an
 * engine's routine on a scene object until it finishes and returns the errors of what failed. The
 * server's record of requests then shows what was asked, in which order and with which ranges, and
 * the folder shows what was kept. Retry counts and progress live in AppConst and UpdateManager,
 * outside the engines.
 */
#include <fstream>

#include "download/download_task.h"
#include "download/segmented_engine.h"
#include "download/sequential_engine.h"
#include "engine/core/clock.h"
#include "host/app_const.h"
#include "support/fixture.h"
#include "support/update_site.h"
#include "update/update_manager.h"

namespace fenmo {
namespace {

using testing::AllOf;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

class Engines : public EngineTest {
 protected:
  std::shared_ptr<FileEntity> Offer(const std::string& name, HttpReply reply) {
    auto package = std::make_shared<FileEntity>();
    package->fileUrl = server.Url("/" + name);
    package->filePath = folder / "zips" / name;
    package->size = std::ssize(reply.body);
    // Must follow the line that takes the size, since the reply and its body are moved from here.
    server.Serve("/" + name, std::move(reply));
    return package;
  }

  // Gives the errors of the packages that failed.
  static std::vector<std::string> Run(DownloadEngine&& engine) {
    // The engine may be a temporary: it lives until the end of the caller's expression, which
    // covers the whole run.
    SceneObject::Create("Runner").GetTransform().StartRoutine(engine.Completion());
    EXPECT_TRUE(RunUntil([&] { return engine.isFinish; }));
    std::vector<std::string> errors;
    // value() throws if a failed package carries no error, so a failure without a reason fails the
    // test too.
    for (const auto& failed : engine.failedList) errors.push_back(failed->error.value());
    return errors;
  }

  std::vector<std::string> AskedPaths() const {
    std::vector<std::string> paths;
    for (const ServedRequest& request : server.Requests()) paths.push_back(request.path);
    return paths;
  }

  std::vector<std::string> AskedRanges(const std::string& path) const {
    std::vector<std::string> ranges;
    for (ServedRequest& request : server.Requests()) {
      if (request.path == path && request.headers.contains("range"))
        ranges.push_back(request.headers["range"]);
    }
    return ranges;
  }

  TempFolder folder;
  HttpServer server;
};

TEST_F(Engines, SequentialRetriesOnlyWhatFailedAndNoMoreThanItMay) {
  FileEntities packages = {Offer("lost", {"12345678", 404}), Offer("good", {"1234", 203}),
                           Offer("late", {"late"})};
  // Fails once and then succeeds. The counter is shared so that copies of the handler count
  // together, and atomic because the server may call it on another thread.
  server.Handle("/late", [asked = std::make_shared<std::atomic<int>>()](const ServedRequest&) {
    return HttpReply{"late", ++*asked == 1 ? 500 : 200};
  });
  // The stale file has to disappear with the failed download, and the longer one must be replaced
  // rather than overwritten in part.
  PutFile(packages[0]->filePath, "stale");
  PutFile(packages[1]->filePath, "longer than the new one");

  double start = Time::Now();
  EXPECT_THAT(Run(PlexaDownloadFilesTask(packages)), ElementsAre("HTTP status 404"));
  // Three passes, the first and two retries: all three packages, then lost and late, then lost
  // alone. Success is any 2xx status, as the 203 of "good" shows.
  EXPECT_THAT(AskedPaths(), ElementsAre("/lost", "/good", "/late", "/lost", "/late", "/lost"));
  // The retries are spaced out, by at least a second in total.
  EXPECT_GE(Time::Now() - start, 1);
  EXPECT_THAT(Log(),
              AllOf(HasSubstr("retryTimes = 2failedCount2\n"), HasSubstr("retryTimes = 1failedCount1\n")));
  EXPECT_THAT(ListFiles(folder / "zips"), ElementsAre("good", "late"));
  EXPECT_EQ(ReadFile(packages[1]->filePath), "1234");
  // Progress goes by bytes: good and late bring 4 each of the 16 expected, and the 8 of lost never
  // arrive.
  EXPECT_EQ(UpdateManager::Instance().percent, 0.5f);

  // With no retries allowed there is one more request, the seventh.
  AppConst::dowloadRetryTimes = 0;
  EXPECT_EQ(Run(PlexaDownloadFilesTask({packages[0]})).size(), 1);
  EXPECT_EQ(AskedPaths().size(), 7);
  EXPECT_THAT(TakeErrors(), HasSubstr("PlexaDownloadTask = HTTP status 404, url = " + server.Url("/lost\n")));
}

TEST_F(Engines, SegmentedSplitsByLengthAndJoinsTheRanges) {
  // One range per whole MiB, at least one and at most five: 3,670,016 bytes are 3.5 MiB and give
  // three. The size is divided rounding down, here to 1,223,338, and the last range takes what is
  // left, 1,223,340.
  const std::map<size_t, std::vector<std::string>> ranges = {
      {1, {"bytes=0-0"}},
      {2'097'151, {"bytes=0-2097150"}},
      {2'097'152, {"bytes=0-1048575", "bytes=1048576-2097151"}},
      {3'670'016, {"bytes=0-1223337", "bytes=1223338-2446675", "bytes=2446676-3670015"}},
      {7'000'000,
       {"bytes=0-1399999", "bytes=1400000-2799999", "bytes=2800000-4199999", "bytes=4200000-5599999",
        "bytes=5600000-6999999"}}};
  FileEntities packages;
  for (const auto& [size, expected] : ranges)
    packages.push_back(Offer(std::to_string(size), {Noise(size, 1)}));
  // All of it is the range that was asked for.
  packages.push_back(Offer("whole", {.body = Noise(5000, 1), .ignoreRange = true}));

  EXPECT_THAT(Run(DownloadFilesTask(packages)), IsEmpty());
  for (const auto& [size, expected] : ranges) {
    // Ranges are fetched side by side, so their order of arrival is not fixed.
    EXPECT_THAT(AskedRanges("/" + std::to_string(size)), UnorderedElementsAreArray(expected));
  }
  // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes.
  for (const auto& package : packages) EXPECT_TRUE(ReadFile(package->filePath) == Noise(package->size, 1));
  EXPECT_EQ(UpdateManager::Instance().percent, 1);
}

TEST_F(Engines, SegmentedKeepsFivePackagesInFlight) {
  FileEntities packages;
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) {
    packages.push_back(Offer(name, {.body = "stalls", .stallAfter = 2}));
  }
  DownloadFilesTask engine(packages);
  SceneObject::Create("Runner").GetTransform().StartRoutine(engine.Completion());
  // Each package stalls after 2 bytes, so 10 bytes mean that five are under way and the other two
  // are waiting.
  ASSERT_TRUE(RunUntil([&] { return engine.currentSize == 10; }));
  EXPECT_THAT(AskedPaths(), Not(testing::Contains("/f")));
  server.Release();
  ASSERT_TRUE(RunUntil([&] { return engine.isFinish; }));
  EXPECT_EQ(ListFiles(folder / "zips").size(), 7);
}

TEST_F(Engines, SegmentedWritesNothingButTheRangeItAskedFor) {
  auto partial = [](Bytes body, const char* range) {
    return HttpReply{std::move(body), 206, {{"Content-Range", range}}};
  };
  const HttpReply probe = {"0123456789"};
  // Two MiB need two ranges. A reply with the whole content could pass for a single range that
  // spans the file, but not for the second of two.
  const HttpReply large = {.body = Noise(2 << 20, 1), .ignoreRange = true};
  struct Case {
    HttpReply probe;
    HttpReply range;
    std::string error;
  };
  // The probe is the request without a Range header, from which the engine learns the length.
  // Among the faults is a correct range 0-9 of an 11-byte file: the total differs from the 10
  // probed, so the content is no longer the same.
  const Case cases[] = {
      {{"gone", 404}, probe, "HTTP status 404"},
      {{.body = "0123456789", .chunked = true}, probe, "the server gave no length for " + server.Url("/zip")},
      {probe, {"0123456789", 503}, "HTTP status 503\n"},
      {probe, partial("0123456789", "bytes 1-10/11"), "the reply (status 206) is not the range 0-9\n"},
      {probe, partial("0123456789", "bytes 0-9/11"), "the reply (status 206) is not the range 0-9\n"},
      {probe, partial("0123456789ab", "bytes 0-9/10"), "the server sent more than 10 bytes\n"},
      {probe, partial("", "bytes 0-9/10"), "the server sent 0 of 10 bytes\n"},
      {large, large, "the reply (status 200) is not the range 1048576-2097151\n"}};

  auto package = Offer("zip", {});
  for (const Case& each : cases) {
    server.Handle("/zip", [each](const ServedRequest& request) {
      return request.headers.contains("range") ? each.range : each.probe;
    });
    EXPECT_THAT(Run(DownloadFilesTask({package})), ElementsAre(HasSubstr(each.error)));
    // No fault may leave a file under the package's name, where it could be taken for a finished
    // one.
    EXPECT_FALSE(FileExists(package->filePath)) << each.error;
  }
  EXPECT_THAT(TakeErrors(), HasSubstr("error = HTTP status 404, isStartSubTask = False"));
}

TEST_F(Engines, TheWriterReachesBeyondFourGibibytesAndGivesUpOnALockedFile) {
  // An offset of 5 GiB does not fit in 32 bits; cut down to them it would land at 1 GiB.
  constexpr int64_t far = int64_t{5} << 30;
  auto writer = std::make_shared<SegmentWriter>(folder / "sparse", far + 10);
  writer->Queue({far, "fish"});
  ASSERT_TRUE(RunUntil([&] { return writer->IsIdle(); }));
  std::ifstream file(folder / "sparse");
  file.seekg(far);
  // The file has its full length from the start, so the six bytes after the text read as zeros.
  EXPECT_EQ(Bytes(std::istreambuf_iterator(file), {}), Bytes("fish") + Bytes(6, '\0'));

  // The first writer is still alive and holds the file, so the second cannot open it.
  auto second = std::make_shared<SegmentWriter>(folder / "sparse", 4);
  second->Queue({0, "late"});
  ASSERT_TRUE(RunUntil([&] { return second->HasGivenUp(); }));
  EXPECT_EQ(second->WrittenBytes(), 0);
  // Splitting gives one piece more than there are markers, so this counts 201 logged failures
  // before the writer gives up.
  EXPECT_EQ(Split(TakeErrors(), "写入失败:").size() - 1, 201);
}

}  // namespace
}  // namespace fenmo
