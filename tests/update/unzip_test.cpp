/*
 * Runs the unpacking and copying tasks on real files in a temporary folder and checks both the
 * reported error and what is left on disk. Tests step a task through Finish until MoveNext returns
 * false, and only then read its error. The cases cover broken archives, many packages writing one
 * file, and a folder copy that replaces its target.
 */
#include "engine/assets/zip.h"
#include "host/app_const.h"
#include "support/fixture.h"
#include "update/copy_task.h"
#include "update/decompress_task.h"
#include "update/update_manager.h"

namespace fenmo {
namespace {

class Unzip : public EngineTest {
 protected:
  static void Finish(BaseEnumerator& task) {
    ASSERT_TRUE(RunUntil([&] { return !task.MoveNext(); }));
  }

  // Writes the archives as 1.zip, 2.zip and so on, all unpacking into the same data folder.
  // Progress must reach 1 even when packages fail or the list is empty.
  std::optional<std::string> ErrorOfUnzipping(const std::vector<Bytes>& archives) {
    FileEntities packages;
    for (const Bytes& archive : archives) {
      // Refers to the entity and not to its slot in the list, so it stays valid as the list grows.
      FileEntity& package = *packages.emplace_back(std::make_shared<FileEntity>());
      package.filePath = folder / fmt::format("zips/{}.zip", packages.size());
      package.savePath = folder / "data";
      PutFile(package.filePath, archive);
    }
    DecompressTask task(packages);
    Finish(task);
    EXPECT_EQ(UpdateManager::Instance().decompressPercent, 1);
    return task.error;
  }

  TempFolder folder;
};

TEST_F(Unzip, ABadPackageFailsAloneAndLeavesInstalledFilesWhole) {
  PutFile(folder / "data/kept", "old");
  PutFile(folder / "data/鱼", "old and longer");
  // A folder that holds files where a file goes may be a player's: none of it is removed.
  PutFile(folder / "data/held/mine", "a player's own");
  // Stored without compression, the 200000 bytes of content lie in the archive as they are.
  // Changing byte 150000 therefore leaves the zip structure readable and only breaks the content's
  // checksum.
  Bytes damaged = MakeZip({{"kept", std::string(200'000, 'x')}}, Compression::None);
  damaged[150'000] = 'y';

  std::string error = ErrorOfUnzipping({MakeZip({{"鱼", "new"}, {"b", "2"}}), damaged, "not an archive",
                                        MakeZip({{"../escaped", ""}}), MakeZip({{"absent/c", ""}}),
                                        MakeZip({{"folder/", ""}}), MakeZip({{"held", "theirs"}})})
                          .value();
  // Each failure adds one line break before its message: six of the seven packages fail and only
  // the first succeeds.
  EXPECT_EQ(std::ranges::count(error, '\n'), 6) << error;
  EXPECT_THAT(error, testing::StartsWith("\n"));
  EXPECT_THAT(TakeErrors(), HasSubstr("解压失败:"));
  EXPECT_THAT(ListFiles(folder / "data"), ElementsAre("b", "held/mine", "kept", "鱼"));
  EXPECT_EQ(ReadFile(folder / "data/held/mine"), "a player's own");
  // "new" is shorter than the text it replaces, so leftover bytes of the old file would show here.
  EXPECT_EQ(ReadFile(folder / "data/kept") + ReadFile(folder / "data/鱼"), "oldnew");
  EXPECT_FALSE(FileExists(folder / "escaped"));
}

TEST_F(Unzip, MorePackagesThanThreadsMayAllHoldTheSameFile) {
  EXPECT_EQ(ErrorOfUnzipping({}), std::nullopt);
  PutFile(folder / "data", "a file in the folder's place");
  // Each archive fills the file with its own letter, from 'A' to 'h'. If two writers mixed their
  // output, fewer than 300000 bytes would match the first one.
  std::vector<Bytes> archives(40);
  for (char letter = 'A'; Bytes & archive : archives)
    archive = MakeZip({{"shared", std::string(300'000, letter++)}});
  EXPECT_EQ(ErrorOfUnzipping(archives), std::nullopt);
  Bytes content = ReadFile(folder / "data/shared");
  EXPECT_EQ(std::ranges::count(content, content[0]), 300'000);
}

TEST_F(Unzip, TheFolderCopyStartsAfreshAndReportsAFailure) {
  AppConst::UpdateMode = true;
  PutFile(folder / "from/deep/a", "1");
  // A leftover in the target must be gone after the copy, so merging the folders would fail the
  // test.
  PutFile(folder / "to/stale", "");
  FirstStartupLoadTask copy(folder / "from", folder / "to");
  Finish(copy);
  EXPECT_FALSE(copy.error);
  EXPECT_THAT(ListFiles(folder / "to"), ElementsAre("deep/a"));

  FirstStartupLoadTask failing(folder / "absent", folder / "to");
  Finish(failing);
  EXPECT_EQ(failing.error, "复制更新包失败，请退出重试");
  EXPECT_THAT(TakeErrors(), HasSubstr("copy error : "));
}

}  // namespace
}  // namespace fenmo
