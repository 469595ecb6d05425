/*
 * Registers the single-URL fetcher and the module updater as component types.
 */
#include "download/install.h"

#include "download/plexa_download_comp.h"
#include "download/res_download_comp.h"

namespace fenmo {

void InstallDownload() { RegisterComponents<PlexaDownloadComp, ResDownloadComp>(); }

}  // namespace fenmo
