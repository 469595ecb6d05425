#include "download/install.h"
#include "download/plexa_download_comp.h"
#include "download/res_download_comp.h"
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

  lua::Class<ResDownloadComp, Component>("ResDownloadComp")
      .Function("ResDownload", &ResDownloadComp::ResDownload)
      .Field("updateting", &ResDownloadComp::updateting)
      .Field("needUpdate", &ResDownloadComp::needUpdate)
      .Field("decompressing", &ResDownloadComp::decompressing)
      .Field("onStartDownload", &ResDownloadComp::onStartDownload)
      .Field("onDownloadFailed", &ResDownloadComp::onDownloadFailed)
      .Field("onStartCompress", &ResDownloadComp::onStartCompress)
      .Field("onVerifyFailed", &ResDownloadComp::onVerifyFailed)
      .Field("onCompressFailed", &ResDownloadComp::onCompressFailed)
      .Field("onFinished", &ResDownloadComp::onFinished)
      .Method("StartDownload", &ResDownloadComp::StartDownload)
      .Method("DownloadWithFiles", &ResDownloadComp::DownloadWithFiles)
      .Method("DownloadWithArray", &ResDownloadComp::DownloadWithFiles)
      .Method("GetProgress", &ResDownloadComp::GetProgress)
      .Method("Stop", &ResDownloadComp::Stop);

  lua::Class<PackageDownload>("PackageDownload")
      .ReadOnly("url", &PackageDownload::url)
      .ReadOnly("path", &PackageDownload::path)
      .ReadOnly("error", &PackageDownload::error);
}

}  // namespace fenmo
