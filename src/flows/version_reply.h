#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/strings.h"

// Reading what the version service says. Every fault raises an Error. Main thread only.
namespace fenmo {

// The first element of a reply's "version" array, with its values as texts.
struct VersionElement {
  static constexpr std::array keys = {"version",        "clientIp",     "down_type", "url",
                                      "hotres_url_low", "force_update", "size",      "apkurl"};
  StringMap<std::string> values;
};

VersionElement ParseVersionReply(std::string_view reply);

// Stores the client's address and the download engine in the configuration, where the element has them.
void ApplyVersionSettings(const VersionElement& element);

// An application package that is newer than the running one.
struct NewApplication {
  bool mandatory = true;
  int64_t size = 0;
  std::string apkUrl;
};

// What an element means for this application on this device.
struct VersionOffer {
  // Without one the application is current, and its resources lie under `hotresUrl`.
  std::optional<NewApplication> newApplication;
  std::string hotresUrl;
};

VersionOffer ReadVersionOffer(const VersionElement& element);

// A notice of the stop-notice service, which answers in the same form.
struct StopNotice {
  std::string title;
  std::string content;
};

// Nothing when the service has no notice.
std::optional<StopNotice> ParseStopNotice(std::string_view reply);

}  // namespace fenmo
