#pragma once

namespace fenmo {

void InstallHost();
void BindHost();

}  // namespace fenmo
