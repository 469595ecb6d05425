#pragma once

namespace fenmo {

// Lets templates carry the developers' components. None is bound to the scripts.
void InstallDevtools();

}  // namespace fenmo
