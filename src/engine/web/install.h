#pragma once

namespace fenmo {

// Has web requests hear of their transfers at the beginning of each frame, and ends them at shutdown.
void InstallWeb();

}  // namespace fenmo
