#pragma once

#include <string>

namespace fenmo {

// Asks an X window to close, as a window manager does for its close button. Apart from the tests because
// the X headers define macros with everyday names.
void RequestClose(const std::string& displayName, unsigned long window);

}  // namespace fenmo
