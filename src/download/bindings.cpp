/*
 * Exposes two download components and the record of a download attempt to the scripts, in one
 * chain of calls for each class. A Doc text belongs to the entry before it, or to the class when
 * it comes first, so a new entry must not be slipped between the two. The quoted names are what
 * scripts look up: spellings such as "onCompelete" and "updateting" are part of that interface,
 * and changing one here breaks the scripts that use it.
 */
#include "download/install.h"
#include "download/plexa_download_comp.h"
#include "download/res_download_comp.h"
#include "lua/bind.h"

namespace fenmo {

void BindDownload() {
  // Both callbacks receive the same request, onFinished before onCompelete. Work that must not be
  // skipped belongs in the second, which is reached even when the first raises an error.
  // OnCompeleteEvent returns its argument unchanged, so a script may wrap its callback or assign
  // it directly with the same result.
  lua::Class<PlexaDownloadComp, Component>("PlexaDownloadComp")
      .Doc("Fetches one URL into memory: set url and the callbacks, then call CreateWebRequest and Download.")
      .Function("GetComp", &PlexaDownloadComp::GetComp)
      .Doc("the object's downloader, added when it has none")
      .Function("Get", &PlexaDownloadComp::Get)
      // A script's function is a callback as it is.
      .Doc("a downloader on a new object, which the caller removes")
      .Function("OnCompeleteEvent", [](lua::Function function) { return function; })
      .Doc("makes a callback for onCompelete; a script function already is one")
      .Field("url", &PlexaDownloadComp::url)
      .Field("onFinished", &PlexaDownloadComp::onFinished)
      .Doc("called with the request when it ends, whatever its outcome; a failure is logged first")
      .Field("onCompelete", &PlexaDownloadComp::onCompelete)
      .Doc("called with the request after onFinished, even when that raised an error")
      .Method("CreateWebRequest", &PlexaDownloadComp::CreateWebRequest)
      .Doc("a request for url, which the caller may adjust before Download")
      .Method("Download", &PlexaDownloadComp::Download)
      .Doc("sends the request; an error without one that is still to be sent");

  // A run that goes well passes through onStartDownload, onStartCompress and onFinished. Each of
  // the three failure callbacks ends it instead, so a script that waits for onFinished alone does
  // not hear of a failure. As a failure leaves updateting set, that flag cannot tell a failed run
  // from one under way. DownloadWithFiles and DownloadWithArray are bound to one method, so a
  // change to it reaches both names.
  lua::Class<ResDownloadComp, Component>("ResDownloadComp")
      .Doc(
          "Updates a module and tells the scripts of each stage: MD5 pre-test, download, verification and "
          "unzip. Recording the module as installed, with UpdateManager:Complete, is for the scripts.")
      .Function("ResDownload", &ResDownloadComp::ResDownload)
      .Doc("the object's component, added when it has none")
      .Field("updateting", &ResDownloadComp::updateting)
      .Doc("set when a run starts; a failure leaves it set")
      .Field("needUpdate", &ResDownloadComp::needUpdate)
      .Doc("whether the last run had packages to fetch; without them it calls onFinished at once")
      .Field("decompressing", &ResDownloadComp::decompressing)
      .Doc("the run has reached verification and unzip")
      .Field("onStartDownload", &ResDownloadComp::onStartDownload)
      .Doc("called with (count, packages) that must be downloaded")
      .Field("onDownloadFailed", &ResDownloadComp::onDownloadFailed)
      .Doc("called with the failed attempts, or nil from the range engine; the run ends")
      .Field("onStartCompress", &ResDownloadComp::onStartCompress)
      .Doc("called with the bytes downloaded, as verification begins")
      .Field("onVerifyFailed", &ResDownloadComp::onVerifyFailed)
      .Doc("called with the packages that failed verification; the run ends")
      .Field("onCompressFailed", &ResDownloadComp::onCompressFailed)
      .Doc("called with the error text of a failed unzip; the run ends")
      .Field("onFinished", &ResDownloadComp::onFinished)
      .Doc("called when the packages are unzipped, or at once when there are none")
      .Method("StartDownload", &ResDownloadComp::StartDownload)
      .Doc("stops an earlier run, and updates the pending packages of the modules in the mask")
      .Method("DownloadWithFiles", &ResDownloadComp::DownloadWithFiles)
      .Doc("stops an earlier run, and updates the packages given")
      .Method("DownloadWithArray", &ResDownloadComp::DownloadWithFiles)
      .Doc("the same as DownloadWithFiles")
      .Method("GetProgress", &ResDownloadComp::GetProgress)
      .Doc("of the present stage, from 0 to 1; 1 when no run is under way")
      .Method("Stop", &ResDownloadComp::Stop)
      .Doc("stops the run; an unzip that has begun goes on to its end, and still reports");

  // Scripts can read an attempt but not change it, since its entries are all read-only. The range
  // engine passes nil in place of a list of these, so a handler of onDownloadFailed must test for
  // that before it walks the list.
  lua::Class<PackageDownload>("PackageDownload")
      .Doc("One attempt to fetch a package from its own URL, as a failed download reports it.")
      .ReadOnly("url", &PackageDownload::url)
      .ReadOnly("path", &PackageDownload::path)
      .ReadOnly("error", &PackageDownload::error)
      .Doc("absent while all goes well");
}

}  // namespace fenmo
