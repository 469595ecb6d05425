#pragma once

namespace fenmo {

void InstallFlows();
void BindFlows();

}  // namespace fenmo
