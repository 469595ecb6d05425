#include "crypto/install.h"

#include "crypto/wang_ba_main.h"

namespace fenmo {

void InstallCrypto() { RegisterComponents<WangBaMain>(); }

}  // namespace fenmo
