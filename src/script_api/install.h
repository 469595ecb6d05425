#pragma once

namespace fenmo {

// The scripts' utility families: members of Util and all of UIUtility.
void BindScriptApi();

}  // namespace fenmo
