#pragma once

#include "base/enum_names.h"

namespace fenmo {

// Scripts give an ease by its number, so the order is fixed.
// clang-format off
enum class Ease {
  Unset, Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,  // There, back and there again.
  Zero,                                  // At the end from the first moment.
  Custom,
};
// clang-format on
FENMO_ENUM_NAMES(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                 OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo,
                 OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack,
                 OutBack, InOutBack, InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash,
                 Zero, Custom)

// How far along a value is when the fraction `t` of its time has passed: exactly 1 from t = 1 on.
// Unset, Custom and any other number without a curve stand for OutQuad.
double Eased(Ease ease, double t);

}  // namespace fenmo
