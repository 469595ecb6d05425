#pragma once

namespace fenmo {

// Has a damaged file that the host reads from the data folder installed again at the next start.
void InstallUpdate();
void BindUpdate();

}  // namespace fenmo
