#include "ui/install.h"

#include "ui/effects/install.h"
#include "ui/screen_adaptation.h"

namespace fenmo {

void InstallUi() {
  InstallEffects();
  // Screen adaptation.
  RegisterComponents<FixScreenRatio, FixScreenRatioShare, UIStretchAdaptater, GetCanvasSize>();
}

}  // namespace fenmo
