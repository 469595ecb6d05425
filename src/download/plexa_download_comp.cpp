/*
 * Sends one request from a routine and hands it to a Lua and a C++ callback.
 */
#include "download/plexa_download_comp.h"

#include "engine/core/log.h"

namespace fenmo {

std::shared_ptr<WebRequest> PlexaDownloadComp::CreateWebRequest() {
  www = std::make_shared<WebRequest>();
  www->timeout = 20;
  return www;
}

void PlexaDownloadComp::Download() {
  if (!www || www->IsSent()) throw Error("call CreateWebRequest before each Download");
  www->url = url;
  StartRoutine(StartDownload(www));
}

Routine PlexaDownloadComp::StartDownload(std::shared_ptr<WebRequest> request) {
  // The routine holds its own pointer, so a callback may call CreateWebRequest without changing
  // the request being reported.
  co_await *request;
  if (request->Failed()) LogError("StartDownload = {0}", request->ErrorText());
  Guarded([&] { onFinished(request); });
  if (OnCompeleteEvent callback = onCompelete) callback(*request);
}

}  // namespace fenmo
