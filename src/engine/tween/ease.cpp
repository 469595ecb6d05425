/*
 * Maps a fraction of time to a fraction of the way. An ease's place in its enumeration yields a
 * family and a form by division, so the orders of Ease, Family and Form must agree. Each family
 * supplies only its in-curve; the out and in-out forms are mirrored from it.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace fenmo {
namespace {

using std::numbers::pi;

// In the order of the enumeration, where each family has three entries.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };

double BounceOut(double t) {
  auto arc = [t](double middle, double height) { return 7.5625 * std::pow(t - middle / 2.75, 2) + height; };
  if (t < 1 / 2.75) return arc(0, 0);
  if (t < 2 / 2.75) return arc(1.5, 0.75);
  if (t < 2.5 / 2.75) return arc(2.25, 0.9375);
  return arc(2.625, 0.984375);
}

// The two families that swing do so more widely as halves of an in-out.
double In(Family family, double t, bool half) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * pi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / (half ? 0.45 : 0.3));
    case Family::Back:
      return t * t * (t + (t - 1) * 1.70158 * (half ? 1.525 : 1));
    case Family::Bounce:
      break;
  }
  // Bounce is written as an out-curve, so its in-curve is the mirror image.
  return 1 - BounceOut(1 - t);
}

double Curve(Family family, Form form, double t) {
  if (form == Form::In) return In(family, t, false);
  if (form == Form::Out) return 1 - In(family, 1 - t, false);
  // Two half-size copies meet at 0.5: Quad gives 0.125 at t = 0.25 and 0.875 at t = 0.75.
  return t < 0.5 ? In(family, 2 * t, true) / 2 : 1 - In(family, 2 - 2 * t, true) / 2;
}

int StepsFrom(Ease first, Ease ease) { return static_cast<int>(ease) - static_cast<int>(first); }

}  // namespace

double Eased(Ease ease, double t) {
  if (t >= 1 || ease == Ease::Zero) return 1;
  // Put this way round, the test also catches NaN.
  if (!(t > 0)) return 0;
  if (ease == Ease::Linear) return t;
  if (ease >= Ease::Flash && ease <= Ease::InOutFlash) {
    // Rises to 1 at t = 1/3, falls to 0 at 2/3 and climbs again.
    double leg = 1 - std::abs(std::fmod(3 * t, 2) - 1);
    return ease == Ease::Flash ? leg
                               : Curve(Family::Quad, static_cast<Form>(StepsFrom(Ease::InFlash, ease)), leg);
  }
  // OutQuad is 4 past InSine: 4 / 3 picks Quad and 4 % 3 picks Out.
  int index = StepsFrom(Ease::InSine, ease < Ease::InSine || ease > Ease::InOutBounce ? Ease::OutQuad : ease);
  return Curve(static_cast<Family>(index / 3), static_cast<Form>(index % 3), t);
}

}  // namespace fenmo
