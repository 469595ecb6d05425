#include "ui/install.h"

#include "ui/screen_adaptation.h"

namespace fenmo {

void InstallUi() {
  // Screen adaptation.
  RegisterComponents<FixScreenRatio, FixScreenRatioShare, UIStretchAdaptater, GetCanvasSize>();
}

}  // namespace fenmo
