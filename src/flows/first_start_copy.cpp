#include "flows/first_start_copy.h"

#include "base/error.h"
#include "crypto/crypto_prefs.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/web/web_request.h"
#include "host/app_const.h"
#include "host/resource_manager.h"
#include "host/util/data_paths.h"

namespace fenmo {
namespace {

constexpr const char* localVersionKey = "LocalVersion";

// Names under the packaged folder and under the data folder.
struct Copy {
  std::string from;
  std::string to;
};

constexpr std::array<std::pair<const char*, const char*>, 3> versionFiles = {
    {{AppConst::HotresVersion, AppConst::HotresVersion},
     {AppConst::HotresVersionNum, AppConst::HotresVersionNum},
     {AppConst::HotresVersion, AppConst::HotresRemoteVersion}}};

bool Holds(const fs::path& folder, const fs::path& path) {
  return *fs::weakly_canonical(path).lexically_relative(fs::weakly_canonical(folder)).begin() != "..";
}

// True when the folder is new. Most PC editions keep what they have downloaded across versions.
bool PrepareFolder(const fs::path& folder) {
  bool keeps = Platform().kind == PlatformKind::Windows && !AppConst::ChannelCode.starts_with("QBPC");
  if (keeps && FolderExists(folder)) return false;
  fs::remove_all(folder);
  CreateFolder(folder);
  return true;
}

bool Missed(std::string_view reason) {
  LogError("a file was not copied: {}", reason);
  return false;
}

bool CopyVersionFilesDirectly(const fs::path& packaged, const fs::path& folder) {
  bool whole = true;
  for (auto [from, to] : versionFiles) {
    Bytes content;
    try {
      content = ReadFile(packaged / from);
    } catch (const Error& error) {
      whole = Missed(error.what());
      continue;
    }
    ReplaceFile(folder / to, content);
  }
  return whole;
}

// An Android package is an archive, which only the URL reader can look into.
RoutineOf<bool> CopyListedFilesByUrl(fs::path packaged, fs::path folder) {
  WebRequest list(packaged / AppConst::InitFile);
  co_await list;
  bool whole = !list.Failed() || Missed(list.ErrorText());

  const std::string names = list.Text();
  std::vector<Copy> copies;
  for (std::string_view name : Split(names, "\r\n", EmptyPieces::Drop))
    copies.push_back({std::string(name), std::string(name)});
  for (auto [from, to] : versionFiles) copies.push_back({from, to});

  for (const Copy& copy : copies) {
    std::optional<fs::path> target = ResolveUnder(folder, copy.to);
    if (!target) {
      whole = Missed(fmt::format("\"{}\" is not a name within a folder", copy.to));
      continue;
    }
    CreateFolder(target->parent_path());
    bool copied = co_await CopyByUrl(*ResolveUnder(packaged, copy.from), *target);
    whole = whole && copied;
  }
  co_return whole;
}

}  // namespace

std::string StoredLocalVersion() {
  try {
    return CryptoPrefs::GetString(localVersionKey, "");
  } catch (const Error& error) {
    LogWarning("{} cannot be read: {}", localVersionKey, error.what());
    return "";
  }
}

Routine CopyPackagedData() {
  const fs::path packaged = Platform().StreamingAssetsPath();
  const fs::path folder = Util::DataPath();
  if (Holds(folder, packaged)) co_return;

  bool isNew = PrepareFolder(folder);
  RequireManager<ResourceManager>().UpdateMainifest();
  LogInfo("application init : {}", NamesOf(Platform().kind).NameOf(static_cast<int>(Platform().kind)));
  if (!isNew) co_return;

  bool whole = false;
  if (Platform().kind == PlatformKind::Android) {
    whole = co_await CopyListedFilesByUrl(packaged, folder);
  } else {
    whole = CopyVersionFilesDirectly(packaged, folder);
  }
  if (!whole) co_return;
  CryptoPrefs::SetString(localVersionKey, AppConst::AppVersion());
  CryptoPrefs::Save();
}

RoutineOf<bool> CopyByUrl(std::string source, fs::path target) {
  WebRequest read(std::move(source));
  co_await read;
  if (read.Failed()) co_return Missed(fmt::format("{}: {}", read.url, read.ErrorText()));
  ReplaceFile(target, read.Body());
  co_return true;
}

}  // namespace fenmo
