#include "download/install.h"
#include "download/plexa_download_comp.h"
#include "lua/bind.h"

namespace fenmo {

void BindDownload() {
  lua::Class<PlexaDownloadComp, Component>("PlexaDownloadComp")
      .Function("GetComp", &PlexaDownloadComp::GetComp)
      .Function("Get", &PlexaDownloadComp::Get)
      // A script's function is a callback as it is.
      .Function("OnCompeleteEvent", [](lua::Function function) { return function; })
      .Field("url", &PlexaDownloadComp::url)
      .Field("onFinished", &PlexaDownloadComp::onFinished)
      .Field("onCompelete", &PlexaDownloadComp::onCompelete)
      .Method("CreateWebRequest", &PlexaDownloadComp::CreateWebRequest)
      .Method("Download", &PlexaDownloadComp::Download);
}

}  // namespace fenmo
