#pragma once

namespace fenmo {

void InstallCrypto();
void BindCrypto();

}  // namespace fenmo
