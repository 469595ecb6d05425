#pragma once

namespace fenmo {

void BindUpdate();

}  // namespace fenmo
