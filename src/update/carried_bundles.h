#pragma once

#include <optional>
#include <string>
#include <string_view>

// Which of the application's own bundles may stand in for installed ones. Main thread only.
namespace fenmo {

// Why the application's copy of a bundle must not be read in place of the installed one, or nothing when it
// may be: while the installed list holds the bundle's package, the copy stands in only for the entry that
// the application's own list gives it, with the same check, so that two editions never run together. A
// package that is not on the installed list, as one that a start took off it, leaves the application's copy
// as all there is.
std::optional<std::string> WhyNotCarried(std::string_view bundleName);

}  // namespace fenmo
