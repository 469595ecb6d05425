#pragma once

#include "engine/scene/scene_object.h"
#include "engine/web/web_request.h"
#include "lua/function.h"

namespace fenmo {

// Fetches one URL into memory. Set `url` and the callbacks, then call CreateWebRequest and Download.
// Main thread only.
class PlexaDownloadComp final : public Component {
 public:
  using OnCompeleteEvent = std::function<void(WebRequest& www)>;

  static PlexaDownloadComp& GetComp(SceneObject& go) { return go.GetOrAddComponent<PlexaDownloadComp>(); }
  // On a new object, which the caller removes.
  static PlexaDownloadComp& Get() { return GetComp(SceneObject::Create("PlexaDownloadComp")); }

  // Both get the request, whatever its outcome.
  lua::Function onFinished;
  OnCompeleteEvent onCompelete;
  std::string url;

  // The caller may adjust it before Download.
  std::shared_ptr<WebRequest> CreateWebRequest();
  // Raises an Error without a request that is still to be sent.
  void Download();

 private:
  Routine StartDownload(std::shared_ptr<WebRequest> request);

  std::shared_ptr<WebRequest> www;
};

}  // namespace fenmo
