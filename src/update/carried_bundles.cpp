#include "update/carried_bundles.h"

#include <ranges>

#include "base/error.h"
#include "engine/platform/platform.h"
#include "host/app_const.h"
#include "host/util/data_paths.h"
#include "update/file_list_format.h"

namespace fenmo {
namespace {

// As a list is read, the last entry of a name stands. Nothing where the list cannot be read, as a list that
// is not there holds nothing. Read at each load that the copy would serve, so without a word for repeats.
std::shared_ptr<FileEntity> EntryIn(const fs::path& listFile, std::string_view package) {
  try {
    FileEntities entries = DecodeFileList(ReadFile(listFile));
    auto last = std::ranges::find(entries | std::views::reverse, package, &FileEntity::fileName);
    return last == entries.rend() ? nullptr : *last;
  } catch (const Error&) {
    return nullptr;
  }
}

}  // namespace

std::optional<std::string> WhyNotCarried(std::string_view bundleName) {
  // A bundle's package is named after it.
  const std::string package = fmt::format("{}.zip", bundleName);
  std::shared_ptr<FileEntity> installed = EntryIn(Util::DataPath() / AppConst::HotresVersion, package);
  if (!installed) return std::nullopt;
  std::shared_ptr<FileEntity> carried =
      EntryIn(Platform().StreamingAssetsPath() / AppConst::HotresVersion, package);
  if (carried && carried->check == installed->check) return std::nullopt;
  return fmt::format(
      "the installed package {} is of another edition than the one that the application carries", package);
}

}  // namespace fenmo
