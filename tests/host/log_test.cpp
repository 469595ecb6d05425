/*
 * Writes through LOG and the engine's own log calls and reads the resulting file, including what
 * happens when it cannot be written or created. RegLogHander starts the writing and OnDestory ends
 * it.
 */
#include "host/log.h"

#include <thread>

#include "host/app_const.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

class LogTest : public SandboxTest {
 protected:
  const fs::path file = platform.persistentDataPath / "Log/output_log.txt";
};

TEST_F(LogTest, EachLineOfThisRunIsWrittenOnceFromAnyThread) {
  PutFile(file, "the last run\n");
  StartEngine();
  LOG::RegLogHander(true);
  // The arguments are placed by number, so "{1} {0}" gives "of 5". The text without arguments
  // below keeps its braces.
  std::thread([] { LOG::Warn("worker {1} {0}", 5, "of"); }).join();
  LOG::Log("as {0} stands");
  LOG::Assert(true, "holds");
  // In PROD the line from LOG::Error is dropped, while the engine's own line is still written.
  AppConst::Environment = "PROD";
  LOG::Error("silent");
  LogInfo("engine");
  LOG::OnDestory();
  LogInfo("too late");

  std::string stamp = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}: ";
  EXPECT_THAT(ReadFile(file), testing::MatchesRegex(stamp + "worker of 5\n" + stamp + "as \\{0} stands\n" +
                                                    stamp + "engine\n"));
}

TEST_F(LogTest, AFailedWriteIsReportedOnceAndTriedAgain) {
  CreateFolder(file.parent_path());
  // This device opens normally and refuses each write for lack of space, so the two lines give two
  // reports.
  fs::create_symlink("/dev/full", file);
  StartEngine();
  LOG::RegLogHander(true);
  LogInfo("one");
  LogInfo("two");
  LOG::OnDestory();
  EXPECT_THAT(TakeErrors(),
              testing::MatchesRegex("(writeLogToFile errormsg:[^\n]*No space left[^\n]*\n){2}"));
}

TEST_F(LogTest, TheGameGoesOnWithoutALogFile) {
  PutFile(file.parent_path(), "a file in the folder's place");
  StartHost();
  EXPECT_THAT(TakeErrors(), testing::StartsWith("initLogFile errormsg:"));
}

}  // namespace
}  // namespace fenmo
