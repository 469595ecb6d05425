/*
 * Checks when a bundle is read from the application's StreamingAssets although the data folder
 * cannot supply it. The test writes an installed list and a carried list, both encoded by the same
 * helper, puts obstacles where installed bundles go, and then loads each bundle by name. Agreement
 * between the two lists on a package's check lets the carried copy be read, as does the package's
 * absence from the installed list; otherwise the load fails with an error that names the obstacle.
 * The later steps rewrite both lists between loads, so their order matters.
 */
#include "engine/assets/zip.h"
#include "host/app_const.h"
#include "host/bundle_files.h"
#include "host/util/data_paths.h"
#include "support/fixture.h"
#include "update/file_list_format.h"

namespace fenmo {
namespace {

// A list of one package at each check, by name.
Bytes ListOf(const std::vector<std::pair<std::string, std::string>>& packages) {
  FileEntities entries;
  for (const auto& [name, check] : packages) {
    // `emplace_back` returns the stored pointer, so the reference edits the entry already in the
    // list. Fields other than the name and the check keep their defaults.
    FileEntity& entry = *entries.emplace_back(std::make_shared<FileEntity>());
    entry.fileName = name;
    entry.check = check;
  }
  return EncodeFileList(entries);
}

class CarriedBundles : public EngineTest {
 protected:
  void SetUp() override {
    StartEngine();
    AppConst::UpdateMode = true;
    CreateFolder(Util::DataPath());
  }
};

TEST_F(CarriedBundles, TheApplicationsCopyStandsInOnlyForTheEditionThatItCarries) {
  // What stands at the bundle's path in the data folder before the load. None of these is a
  // readable bundle, so a load that succeeds must have used the carried copy.
  enum class InPlace { Nothing, FolderOfFiles, EmptyFolder, LinkToFolderOfFiles, DamagedFile };
  struct Case {
    const char* what;
    // The installed list's check for the bundle's package; nothing for none.
    std::optional<std::string> installed;
    // The carried list names the package at check "1" unless this is false. The carried bundle
    // file itself is written in either case.
    bool isInCarriedList = true;
    InPlace inPlace = InPlace::Nothing;
    // The error that names the refusal, or nothing when the carried copy is read.
    std::optional<std::string> refused;
  };
  // `{0}` is filled in later with the case's bundle name, so one text serves each refused case.
  const std::string otherEdition =
      "is not read in place of the installed one, as the installed package {0}.zip is of another edition "
      "than the one that the application carries; ";
  const fs::path data = Util::DataPath();
  const Case cases[] = {
      {"the carried edition, gone", "1"},
      {"the carried edition, under a folder", "1", true, InPlace::FolderOfFiles},
      {"not installed, as one taken off the list", std::nullopt},
      {"another edition, gone", "2", true, InPlace::Nothing,
       otherEdition + "there is no installed bundle \"" + (data / "{0}").string() + "\""},
      {"another edition, under a folder of files", "2", true, InPlace::FolderOfFiles,
       otherEdition + "the folder " + (data / "{0}").string() +
           " stands where the installed bundle goes: remove that folder"},
      {"another edition, under an empty folder", "2", true, InPlace::EmptyFolder,
       otherEdition + "the folder " + (data / "{0}").string() + " stands where the installed bundle goes\n"},
      {"another edition, under a link to a folder of files", "2", true, InPlace::LinkToFolderOfFiles,
       otherEdition + "the link " + (data / "{0}").string() +
           " stands where the installed bundle goes, and leads to a folder that holds files: remove that "
           "link"},
      // The open that fails takes its package off the installed list.
      {"another edition, damaged", "2", true, InPlace::DamagedFile},
      {"not in the application's list", "1", false, InPlace::FolderOfFiles,
       otherEdition + "the folder " + (data / "{0}").string()},
  };
  std::vector<std::pair<std::string, std::string>> installed;
  std::vector<std::pair<std::string, std::string>> carried;
  for (size_t index = 0; index < std::size(cases); ++index) {
    const Case& each = cases[index];
    // The index keeps the cases apart in one data folder: the fifth case is bundle reef4, from
    // package reef4.zip, and expects the folder at reef4 to be named.
    const std::string name = fmt::format("reef{}", index);
    if (each.installed) installed.emplace_back(name + ".zip", *each.installed);
    if (each.isInCarriedList) carried.emplace_back(name + ".zip", "1");
    PutAppFile("StreamingAssets/" + name, AppConst::binKey + MakeZip({{"map.txt", "carried coral"}}));
    const fs::path place = data / name;
    if (each.inPlace == InPlace::FolderOfFiles) PutFile(place / "mine.txt", "a player's own");
    if (each.inPlace == InPlace::EmptyFolder) CreateFolder(place);
    if (each.inPlace == InPlace::LinkToFolderOfFiles) {
      // The files lie under `linked`, so the bundle's own path holds nothing but the link, and the
      // message has to tell a link from a folder.
      PutFile(data / "linked" / name / "mine.txt", "a player's own");
      fs::create_directory_symlink(data / "linked" / name, place);
    }
    if (each.inPlace == InPlace::DamagedFile) PutFile(place, std::string(AppConst::binKey) + "not a zip");
  }
  PutFile(data / AppConst::HotresVersion, ListOf(installed));
  PutAppFile(fs::path("StreamingAssets") / AppConst::HotresVersion, ListOf(carried));
  // Drops whatever the preparation logged, so that the first case sees only its own errors.
  TakeErrors();

  for (size_t index = 0; index < std::size(cases); ++index) {
    const Case& each = cases[index];
    SCOPED_TRACE(each.what);
    const std::string name = fmt::format("reef{}", index);
    Handle<Bundle> bundle = LoadBundleNamed(name);
    // Taken on each pass, whether or not the load succeeded, so that no case is judged by the
    // errors of the one before.
    const std::string errors = TakeErrors();
    if (!each.refused) {
      ASSERT_TRUE(bundle) << errors;
      EXPECT_EQ(bundle->Load<TextAsset>("map")->Text(), "carried coral");
      // Other errors are allowed here, since the damaged file's failed open may log one before the
      // carried copy is read.
      EXPECT_THAT(errors, Not(HasSubstr("not read in place")));
      continue;
    }
    EXPECT_FALSE(bundle);
    // The refusal comes with the ordinary load failure, not instead of it. `fmt::runtime` is
    // needed because the pattern is chosen while the test runs.
    EXPECT_THAT(errors, AllOf(HasSubstr(fmt::format("the application's own copy of the bundle {} ", name) +
                                        fmt::format(fmt::runtime(*each.refused), name)),
                              HasSubstr(fmt::format("load fail {}", name))));
  }
  // A package of another name may unpack the bundle, as its kept zip says.
  const Bytes zip = MakeZip({{"kelp", AppConst::binKey + MakeZip({{"map.txt", "installed kelp"}})}});
  // The entry in the zip is named kelp while the package is plants, so only the zip's contents
  // connect the two.
  PutFile(Util::DataZipPath() / "plants.zip", zip);
  PutAppFile("StreamingAssets/kelp", AppConst::binKey + MakeZip({{"map.txt", "carried kelp"}}));
  FileEntity plants;
  plants.fileName = "plants.zip";
  plants.check = "2";
  plants.size = std::ssize(zip);
  // The lists may name a package twice, which no load repeats.
  PutFile(data / AppConst::HotresVersion,
          EncodeFileList({std::make_shared<FileEntity>(plants), std::make_shared<FileEntity>(plants)}));
  // The carried list still holds only reef packages, so plants.zip at check "2" has no counterpart
  // there and the copy is refused.
  EXPECT_FALSE(LoadBundleNamed("kelp"));
  EXPECT_THAT(TakeErrors(), HasSubstr("the application's own copy of the bundle kelp is not read in place of "
                                      "the installed one, as the installed package plants.zip is of another "
                                      "edition than the one that the application carries; there is no "
                                      "installed bundle"));
  // Now both lists give plants.zip check "2", and the same load succeeds with the bundle files
  // unchanged.
  PutAppFile(fs::path("StreamingAssets") / AppConst::HotresVersion,
             EncodeFileList({std::make_shared<FileEntity>(plants)}));
  ASSERT_TRUE(LoadBundleNamed("kelp"));
  EXPECT_EQ(LoadBundleNamed("kelp")->Load<TextAsset>("map")->Text(), "carried kelp");
  EXPECT_EQ(TakeErrors(), "");
  // One of the installed packages that unpack it is the edition that the application carries.
  FileEntity kelp;
  kelp.fileName = "kelp.zip";
  kelp.check = "1";
  // At "3" plants.zip no longer matches anything carried, which leaves kelp.zip at "1" as the sole
  // match. One matching package is enough.
  plants.check = "3";
  PutFile(data / AppConst::HotresVersion,
          EncodeFileList({std::make_shared<FileEntity>(plants), std::make_shared<FileEntity>(kelp)}));
  PutAppFile(fs::path("StreamingAssets") / AppConst::HotresVersion,
             EncodeFileList({std::make_shared<FileEntity>(kelp)}));
  EXPECT_TRUE(LoadBundleNamed("kelp"));

  // An application that does not carry the bundle, as a module's that is not installed yet, fails its load
  // as before: there is no copy to refuse.
  PutFile(data / AppConst::HotresVersion, ListOf({{"module.zip", "2"}}));
  // No StreamingAssets file was written for this name, so the differing edition goes unmentioned
  // and the plain missing-file error is expected.
  EXPECT_FALSE(LoadBundleNamed("module"));
  EXPECT_THAT(TakeErrors(), AllOf(HasSubstr("there is no bundle file"), Not(HasSubstr("not read in place"))));
}

}  // namespace
}  // namespace fenmo
