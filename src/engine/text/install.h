#pragma once

namespace fenmo {

// Font assets.
void InstallText();

}  // namespace fenmo
