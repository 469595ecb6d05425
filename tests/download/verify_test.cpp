#include "download/verify_tasks.h"
#include "host/thread_manager.h"
#include "support/fixture.h"
#include "update/get_update_files_task.h"

namespace fenmo {
namespace {

using testing::UnorderedElementsAre;

class Verify : public EngineTest {
 protected:
  void Prepare(int count) {
    ThreadManager::MaxWorkerThreads = 4;
    for (int i = 0; i < count; ++i) {
      FileEntity& package = *comparison.updateFiles.emplace_back(std::make_shared<FileEntity>());
      package.fileName = std::to_string(i);
      package.filePath = folder / package.fileName;
      package.md5 = "900150983cd24fb0d6963f7d28e17f72";
      PutFile(package.filePath, "abc");
    }
  }

  static bool Passes(VerifyTask& task) {
    return RunUntil([&] { return !task.MoveNext(); }) && task.finish && task.verify;
  }

  TempFolder folder;
  GetUpdateFilesTask comparison{"", "", ""};
};

TEST_F(Verify, EachGroupReportsItsFirstBadPackage) {
  VerifyCompressFilesTask empty(comparison);
  EXPECT_TRUE(Passes(empty));
  // Groups of 5, 5, 5 and 8.
  Prepare(23);
  VerifyCompressFilesTask sound(comparison);
  EXPECT_TRUE(Passes(sound));

  const FileEntities& packages = comparison.updateFiles;
  fs::remove(folder / "4");
  packages[5]->md5 = "900150983CD24FB0D6963F7D28E17F72";
  for (const char* name : {"9", "15", "22"}) WriteFile(folder / name, "abd");
  VerifyCompressFilesTask spoiled(comparison);
  EXPECT_FALSE(Passes(spoiled));
  EXPECT_THAT(spoiled.failedList, UnorderedElementsAre(packages[4], packages[5], packages[15]));
  EXPECT_THAT(TakeErrors(), AllOf(HasSubstr("文件不存在:" + packages[4]->filePath),
                                  HasSubstr("VerifyLocalData 文件md5不同:local=")));
}

TEST_F(Verify, TheOlderVerifierListsTheGoodPackages) {
  VerifyFilesTask empty(comparison);
  EXPECT_TRUE(Passes(empty));
  Prepare(4);
  fs::remove(folder / "2");
  VerifyFilesTask task(comparison);
  EXPECT_FALSE(Passes(task));
  EXPECT_THAT(task.verifieds, ElementsAre("0", "1"));
}

}  // namespace
}  // namespace fenmo
