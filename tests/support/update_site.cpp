/*
 * Packs a temporary folder of sources, publishes the packages into a folder beside them, and
 * answers a client's requests from there with at most one fault in force. The constructor copies
 * the sample's templates, sets up the two services and ends with Heal, which installs Answer for
 * the remaining paths. Answer reads the site's files at each request, so a new Publish shows at
 * once. TakeFetched compares requests with the list that is on the site when it is called, so take
 * them before publishing another edition.
 */
#include "support/update_site.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "base/json.h"
#include "crypto/des_encrypt.h"
#include "engine/platform/platform.h"
#include "host/app_const.h"
#include "pack/bundles.h"
#include "support/program.h"
#include "update/file_list_format.h"

namespace fenmo {
namespace {

constexpr std::string_view sitePath = "/hotres/";

FileEntities ListOn(const fs::path& site) { return DecodeFileList(ReadFile(site / AppConst::HotresVersion)); }

// One byte in the middle of each package.
void FlipBytes(Bytes& content, const fs::path& file) {
  if (file.extension() == ".zip") {
    content[content.size() / 2] ^= 1;
    return;
  }
  // The file is the combined one, and the list beside it tells where its packages lie: one of 40
  // bytes at 100 has byte 120 changed. Sizes stay as they were.
  for (const auto& entry : ListOn(file.parent_path())) content[entry->startPos + entry->size / 2] ^= 1;
}

HttpReply Answer(const fs::path& site, Fault fault, const std::string& refusingUrl,
                 const ServedRequest& request) {
  auto file = request.path.starts_with(sitePath) ? ResolveUnder(site, request.path.substr(sitePath.size()))
                                                 : std::nullopt;
  if (!file || !FileExists(*file)) return {"not found", 404};
  if (fault == Fault::WebPageForList && file->filename() == AppConst::HotresVersion) {
    return {"<!DOCTYPE html><html><body>Please sign in to use this network.</body></html>"};
  }
  HttpReply reply{ReadFile(*file)};
  if (fault == Fault::NegativeCount && file->filename() == AppConst::HotresVersion) {
    reply.body.replace(0, sizeof(int32_t), "\xFB\xFF\xFF\xFF");
  }
  // The list and the tag are text files and leave here, so the faults below strike packages and
  // their combined file.
  if (file->extension() == ".txt") return reply;

  // The redirect leads to a port where no one listens, so the client's next connection is refused.
  if (fault == Fault::Refused) return {"", 307, {{"Location", refusingUrl}}};
  if (fault == Fault::NotFound) return {"not found", 404};
  if (fault == Fault::ServerError) return {"out of order", 500};
  if (fault == Fault::Stalled) reply.stallAfter = 10;
  if (fault == Fault::Cut) reply.cutAfter = 10;
  if (fault == Fault::FlippedByte) FlipBytes(reply.body, *file);
  reply.ignoreRange = fault == Fault::IgnoredRange;
  return reply;
}

// Asked before the configuration is read, Util::DataZipPath would not know of update mode yet.
fs::path PackageFolder() { return Platform().persistentDataPath / AppConst::ZipDirName; }

}  // namespace

UpdateSite::UpdateSite() {
  for (const fs::path part : {"Arts/Boot", "Prefabs/Loading", "Prefabs/Update"}) {
    CreateFolder(folder_ / "assets" / part);
    for (const std::string& file : ListFiles(SourcePath("sample/assets") / part)) {
      bool isOtherTemplate =
          part != "Arts/Boot" && !file.starts_with("LoadingPanel") && !file.starts_with("AbnormalPanel");
      // Arts/Boot is copied whole; from the other two folders come the two boot templates alone.
      if (!isOtherTemplate) Put("assets" / part / file, ReadFile(SourcePath("sample/assets") / part / file));
    }
  }
  Put("lua/Main.lua", "function Main() end");
  server.Serve("/notice", {R"({"error_code": 1, "stop_notify": []})"});
  OfferVersion();
  Heal();
}

pack::Packages UpdateSite::Pack() const {
  StringMap<Bytes> files = pack::BuildBundles({folder_ / "lua", folder_ / "assets"});
  // insert does not replace, so a bundle wins over a loose file of the same name.
  files.insert(looseFiles.begin(), looseFiles.end());
  return pack::MakePackages(files, modules);
}

void UpdateSite::Ship(const fs::path& streamingAssets, const std::vector<std::string>& only) const {
  pack::WritePackagedData(Pack(), streamingAssets, only);
}

void UpdateSite::Publish() const {
  pack::Packages packages = Pack();
  if (fault_ == Fault::DamagedZip) {
    for (pack::Package& package : packages) package.archive[package.archive.size() / 2] ^= 1;
  }
  pack::WriteSite(packages, Folder());
}

StringMap<std::string> UpdateSite::Config() const {
  return {{"UpdateMode", "true"},
          {"UpdateCheck", "true"},
          {"LuaBundleMode", "true"},
          {"UpdateUrl", server.Url("/version")},
          {"CheckStopServerUrl", server.Url("/notice")}};
}

void UpdateSite::OfferVersion(StringMap<std::string> changes) {
  changes.insert({{"url", Url()}, {"apkurl", Url() + "/game.apk"}, {"size", "52428800"}});
  std::string members;
  for (const auto& [key, value] : changes) {
    // "url" and "apkurl" both contain "url" and are enciphered; "size" goes out as it is.
    members += fmt::format(", \"{}\": {}", key,
                           QuoteJson(Contains(key, "url") ? DESEncrypt::encrypt(value) : value));
  }
  // Without a "version" among the changes, the reply repeats the one that the client sent, which
  // makes the client current. With one, it is in `members` already, and "other" takes the first
  // place so that the comma before each member still fits.
  server.Handle(
      "/version", [members, isCurrent = !changes.contains("version")](const ServedRequest& request) {
        std::string first =
            isCurrent ? "\"version\": " + QuoteJson(request.fields.at("version")) : "\"other\": 0";
        return HttpReply{fmt::format(R"({{"error_code": 0, "version": [{{{}{}}}]}})", first, members)};
      });
}

void UpdateSite::Break(Fault fault) {
  Fault former = std::exchange(fault_, fault);
  // The former fault is undone before the new one is set up: stalled replies are let go, and the
  // file in the way is removed.
  if (former == Fault::Stalled) server.Release();
  if (former == Fault::UnwritableFolder) fs::remove(PackageFolder());
  if (fault == Fault::UnwritableFolder) {
    fs::remove_all(PackageFolder());
    PutFile(PackageFolder(), "in the way");
  }
  // This damage lies in the published files rather than in the replies, so the site is written
  // again both when it begins and when it ends.
  if (former == Fault::DamagedZip || fault == Fault::DamagedZip) Publish();
  server.HandleOthers(
      std::bind_front(Answer, Folder(), fault, fmt::format("http://127.0.0.1:{}/", RefusingPort())));
}

std::vector<std::string> UpdateSite::TakeFetched() {
  std::vector<std::string> names;
  std::vector<ServedRequest> requests = server.Requests();
  const FileEntities listed = ListOn(Folder());
  for (; requestsSeen_ < requests.size(); ++requestsSeen_) {
    ServedRequest& request = requests[requestsSeen_];
    for (const auto& entry : listed) {
      bool byRange = request.path.ends_with(AppConst::BundleDataName) &&
                     request.headers["range"] == fmt::format("bytes={}-{}", entry->startPos, entry->endPos);
      // The slash keeps "lua.zip" from matching a request for "/hotres/my_lua.zip".
      if (byRange || request.path.ends_with("/" + entry->fileName)) names.push_back(entry->fileName);
    }
  }
  std::ranges::sort(names);
  return names;
}

Bytes Noise(size_t size, unsigned seed) {
  std::mt19937_64 random(seed);
  Bytes bytes(size, '\0');
  for (size_t at = 0; at < size; at += sizeof(uint64_t)) {
    uint64_t word = random();
    // The last word is cut to what is left: 10 bytes take 8 of the first word and 2 of the second.
    std::memcpy(&bytes[at], &word, std::min(sizeof word, size - at));
  }
  return bytes;
}

}  // namespace fenmo
