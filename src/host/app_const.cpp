#include "host/app_const.h"

#include "engine/platform/platform.h"

namespace fenmo {

fs::path AppConst::FrameworkRoot() { return Platform().applicationDataPath / AppName; }

}  // namespace fenmo
