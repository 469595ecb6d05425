#pragma once

#include "base/enum_names.h"
#include "pack/packages.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace fenmo {

// What can go wrong with an update. The first seven strike every request for a package, whether by its
// own name or as a range of the combined file.
enum class Fault {
  None,
  Refused,
  Stalled,
  Cut,
  NotFound,
  ServerError,
  IgnoredRange,
  FlippedByte,
  WebPageForList,
  NegativeCount,     // The list's count is -5, before its entries.
  DamagedZip,        // Every package is damaged before it is listed, so its MD5 is right.
  UnwritableFolder,  // A file stands where the downloaded-packages folder should be.
};
FENMO_ENUM_NAMES(Fault, None, Refused, Stalled, Cut, NotFound, ServerError, IgnoredRange, FlippedByte,
                 WebPageForList, NegativeCount, DamagedZip, UnwritableFolder)

// A studio's side of the hot update: a game's sources, the site published from them, and a scripted server
// for that site with the version and stop-notice services. The sources begin with the sample's two boot
// templates and an empty "Main.lua".
class UpdateSite {
 public:
  UpdateSite();

  // A source file, such as "lua/Main.lua" or "assets/Arts/Reef/map.txt".
  void Put(const fs::path& name, ByteView content) const { PutFile(folder_ / name, content); }
  std::vector<pack::ModuleRule> modules;
  // Files published as they are, each in a package of its own, as loose scripts are in folder mode.
  StringMap<Bytes> looseFiles;

  // Packs the sources as they are now into an application's "StreamingAssets", or onto the site.
  void Ship(const fs::path& streamingAssets, const std::vector<std::string>& only = {}) const;
  void Publish() const;
  fs::path Folder() const { return folder_ / "site"; }
  std::string Url() const { return server.Url("/hotres"); }

  // For Sandbox::config: update mode with checks and Lua bundles, against these services.
  StringMap<std::string> Config() const;
  // The version service says that the client is current and names Url(), but for these values. It
  // enciphers the URLs.
  void OfferVersion(StringMap<std::string> changes = {});

  // One fault at a time. UnwritableFolder needs the platform to be set.
  void Break(Fault fault);
  void Heal() { Break(Fault::None); }

  // The packages asked for since the last call, in either way, sorted and with their repeats.
  std::vector<std::string> TakeFetched();

  // "/version" and "/notice" are the services; the latter has no notice.
  HttpServer server;

 private:
  pack::Packages Pack() const;

  TempFolder folder_;
  Fault fault_ = Fault::None;
  size_t requestsSeen_ = 0;
};

// Bytes that do not compress, the same for the same seed.
Bytes Noise(size_t size, unsigned seed);

}  // namespace fenmo
