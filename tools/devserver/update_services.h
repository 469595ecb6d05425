#pragma once

#include <optional>

#include "base/files.h"
#include "devserver/web_server.h"

namespace fenmo {

// What the update services say.
struct UpdateServiceOptions {
  // What fenmo-pack has written with --site. It is read anew for every request. Empty for none.
  fs::path site;
  // The current application version; without one, whichever a client has.
  std::optional<std::string> appVersion;
  bool optionalUpdate = false;
  std::optional<int> downloadType;
  std::optional<std::string> notice;
};

// Serves the site under "/hotres", and the version and stop-notice services at "/game_manager/GMServlet".
// `origin` is how clients reach the server, such as "https://127.0.0.1:8443".
void AddUpdateServices(WebServer& server, const std::string& origin, const UpdateServiceOptions& options);

}  // namespace fenmo
