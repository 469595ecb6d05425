#pragma once

namespace fenmo {

void InstallDownload();
void BindDownload();

}  // namespace fenmo
