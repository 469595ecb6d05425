#pragma once

#include "base/json.h"

// Reads JSON objects of strings into AppConst, key by key. At the first fault they raise an Error, and
// the keys before it keep their new values.
namespace fenmo {

// The keys of "config.txt".
void ApplyPackagedConfig(const Json& config);

// The keys that the stored override may replace, all optional.
void ApplyConfigOverride(const Json& config);

}  // namespace fenmo
