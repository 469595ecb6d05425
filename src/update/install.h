#pragma once

namespace fenmo {

// Has a damaged file that the host reads from the data folder installed again at the next start, and the
// application's own bundles stand in only for the installed edition.
void InstallUpdate();
void BindUpdate();

}  // namespace fenmo
