#pragma once

namespace fenmo {

// Registers the components, and has shutdown close every connection that is still up.
void InstallNet();
void BindNet();

}  // namespace fenmo
