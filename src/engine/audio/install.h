#pragma once

namespace fenmo {

// Registers audio sources and clips. The sound device opens when it is first needed.
void InstallAudio();

}  // namespace fenmo
