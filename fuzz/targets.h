#pragma once

#include "base/bytes.h"
#include "base/strings.h"

namespace fenmo {

// Feeds bytes from outside to one of the host's readers, and uses what comes out as the host would. The
// reader may refuse them with an Error; anything worse is a finding.
using FuzzTarget = void (*)(ByteView input);

// By name, which is also the folder of its saved inputs under fuzz/inputs. They need a running engine.
const StringMap<FuzzTarget>& FuzzTargets();

void Feed(FuzzTarget target, ByteView input);

}  // namespace fenmo
