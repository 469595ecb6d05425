#include "pack/packages.h"

#include <fnmatch.h>

#include <algorithm>
#include <set>

#include "base/error.h"
#include "base/json.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "crypto/digest.h"
#include "engine/assets/zip.h"
#include "host/app_const.h"
#include "update/file_list_format.h"

namespace fenmo::pack {
namespace {

bool Matches(const std::string& pattern, const Package& package) {
  return fnmatch(pattern.c_str(), package.bundle.c_str(), 0) == 0;
}

// What a pattern that matches nothing was probably meant for: every bundle when they are few, else those
// whose beginnings are nearest to the pattern's fixed beginning. The manifest is no choice of a pattern.
std::string BundlesNear(const std::string& pattern, const Packages& packages) {
  constexpr size_t few = 8;
  std::vector<std::string> names;
  for (const Package& package : packages) {
    if (package.bundle != AppConst::AssetDir) names.push_back(package.bundle);
  }
  std::string_view stem = std::string_view(pattern).substr(0, pattern.find_first_of("*?["));
  auto distance = [stem](std::string_view name) { return EditDistance(stem, name.substr(0, stem.size())); };
  const bool all = names.size() <= few;
  if (!all) {
    std::ranges::stable_sort(names, {}, distance);
    const size_t nearest = distance(names.front());
    std::erase_if(names, [&](const std::string& name) { return distance(name) > nearest; });
    names.resize(std::min(names.size(), few));
  }
  for (std::string& name : names) name = QuoteJson(name);
  const char* which = all                 ? "the bundles are"
                      : names.size() == 1 ? "the nearest bundle is"
                                          : "the nearest are";
  return fmt::format("{} {}; a folder's bundle is named after its path, as \"Arts/Fish\" is \"arts_fish\"",
                     which, Listed(names));
}

void RequireMatch(const std::string& pattern, const Packages& packages) {
  if (std::ranges::none_of(packages, std::bind_front(Matches, pattern))) {
    throw Error("no bundle matches \"{}\": {}", pattern, BundlesNear(pattern, packages));
  }
}

std::string FileNameOf(const Package& package) { return package.bundle + ".zip"; }

// The packages lie in the combined file end to end.
Bytes FileListOf(const Packages& packages) {
  FileEntities entries;
  uint64_t position = 0;
  for (const Package& package : packages) {
    FileEntity& entry = *entries.emplace_back(std::make_shared<FileEntity>());
    entry.fileName = FileNameOf(package);
    entry.md5 = Md5Hex(package.archive);
    entry.size = std::ssize(package.archive);
    entry.check = package.check;
    entry.module = package.module;
    entry.startPos = position;
    position += package.archive.size();
    if (position - 1 > UINT32_MAX) throw Error("the packages exceed the 4 GiB that a file list can address");
    entry.endPos = position - 1;
  }
  return EncodeFileList(entries);
}

// The tag goes last, so that it never announces what is not there yet.
void WriteListAndTag(ByteView list, const fs::path& folder) {
  ReplaceFile(folder / AppConst::HotresVersion, list);
  ReplaceFile(folder / AppConst::HotresVersionNum, Md5Hex(list));
}

}  // namespace

ModuleRule ModuleRule::Parse(std::string_view text) {
  size_t equals = text.find('=');
  int mask = ParseNumber<int>(text.substr(0, equals)).value_or(0);
  if (equals == text.npos || mask == 0)
    throw Error("\"{}\" is not MASK=PATTERN, such as \"4=arts_reef*\"", text);
  return {mask, std::string(text.substr(equals + 1))};
}

void RequireMatches(const std::vector<std::string>& patterns, const Packages& packages) {
  for (const std::string& pattern : patterns) RequireMatch(pattern, packages);
}

Packages MakePackages(const StringMap<Bytes>& bundles, const std::vector<ModuleRule>& rules) {
  Packages packages;
  for (const auto& [name, content] : bundles) {
    // A bundle is compressed already.
    Package& package =
        packages.emplace_back(Package{name, MakeZip({{name, content}}, Compression::None), Md5Hex(content)});
    for (const ModuleRule& rule : rules) package.module |= Matches(rule.pattern, package) ? rule.mask : 0;
    if (package.module != 0 && (name == AppConst::AssetDir || name == AppConst::InitLuaBundle)) {
      throw Error("start-up needs the bundle \"{}\", so no module's pattern may match it", name);
    }
  }
  for (const ModuleRule& rule : rules) RequireMatch(rule.pattern, packages);
  return packages;
}

SiteCleanup WriteSite(const Packages& packages, const fs::path& folder) {
  Bytes list = FileListOf(packages);
  SiteCleanup cleanup;
  // The zips that the packer wrote are those of the list that the new one replaces; any other zip at the
  // top is the studio's.
  std::set<std::string> written;
  const fs::path earlierList = folder / AppConst::HotresVersion;
  cleanup.hadEarlierList = FileExists(earlierList);
  if (cleanup.hadEarlierList) {
    try {
      for (const auto& entry : DecodeFileList(ReadFile(earlierList))) written.insert(entry->fileName);
    } catch (const Error& error) {
      cleanup.unreadableList = error.what();
    }
  }

  CreateFolder(folder);
  FileReplacement combined(folder / AppConst::BundleDataName);
  std::set<std::string> listed;
  for (const Package& package : packages) {
    ReplaceFile(folder / FileNameOf(package), package.archive);
    combined.Write(package.archive);
    listed.insert(FileNameOf(package));
  }
  combined.Commit();
  WriteListAndTag(list, folder);

  // Only after the tag: a player who fetched the list before it may still ask for them. Packages lie at the
  // top of the site, so a zip in a subfolder is something else that the studio serves beside them.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || entry.path().extension() != ".zip" || listed.contains(name)) continue;
    if (written.contains(name)) {
      fs::remove(entry.path());
      cleanup.removed.push_back(name);
    } else {
      cleanup.left.push_back(name);
    }
  }
  std::ranges::sort(cleanup.removed);
  std::ranges::sort(cleanup.left);
  return cleanup;
}

void WritePackagedData(Packages packages, const fs::path& folder, const std::vector<std::string>& only) {
  RequireMatches(only, packages);
  auto isLeftOut = [&](const Package& package) {
    auto matches = [&](const std::string& pattern) { return Matches(pattern, package); };
    return !only.empty() && package.bundle != AppConst::AssetDir && std::ranges::none_of(only, matches);
  };
  std::vector<std::string> leftOut;
  for (const Package& package : packages)
    if (isLeftOut(package)) leftOut.push_back(package.bundle);
  std::erase_if(packages, isLeftOut);
  // The modules stay listed: while the server has the same tag, this list stands for the server's.
  Bytes list = FileListOf(packages);

  CreateFolder(folder);
  for (const std::string& bundle : leftOut) fs::remove(folder / bundle);
  std::string names;
  for (const Package& package : packages) {
    if (package.module != 0) {
      fs::remove(folder / package.bundle);
    } else {
      ReplaceFile(folder / package.bundle, ZipReader(package.archive, FileNameOf(package)).Read(0));
      names += package.bundle + "\r\n";
    }
  }
  ReplaceFile(folder / AppConst::InitFile, names);
  WriteListAndTag(list, folder);
}

}  // namespace fenmo::pack
