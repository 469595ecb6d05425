/*
 * Moves a value from what its getter returns at the start to a fixed end, and hands each step to a
 * setter. Begin reads the start, Apply blends and may round, and Release drops both closures. The
 * functions for transforms and plain numbers only choose a getter and a setter, and end up in
 * TweenValue.
 */
#include "engine/tween/value_tweens.h"

#include <glm/common.hpp>

#include "base/numbers.h"
#include "engine/scene/transform.h"

namespace fenmo {
namespace {

template <class T>
T Between(const T& from, const T& to, double t) {
  // Integers are blended as doubles and rounded last: from 0 to 10 at 0.26 gives 2.6, then 3.
  if constexpr (std::is_integral_v<T>) {
    return Saturate<T>(std::round(Between<double>(from, to, t)));
  } else if constexpr (std::is_same_v<T, double>) {
    return from + (to - from) * t;
  } else {
    return Lerp(from, to, static_cast<float>(t));
  }
}

template <class T>
T Snapped(const T& value) {
  // A colour passes unrounded, since rounding would leave its channels nothing but whole numbers.
  if constexpr (std::is_integral_v<T> || std::is_same_v<T, Color>) {
    return value;
  } else {
    return glm::round(value);
  }
}

template <class T>
class ValueTween final : public Tween {
 public:
  ValueTween(std::function<T()> get, std::function<void(T)> set, T end, double duration)
      : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

 private:
  // Read here and not in the constructor, so that the tween departs from the value found when it
  // begins.
  void Begin() override { start_ = get_(); }

  void Apply(double progress) override {
    // The blend could miss the end by a rounding error, so at 1 the stored end is used. Snapping
    // still applies to it: 2.6 arrives as 3.
    T value = progress == 1 ? end_ : Between(start_, end_, progress);
    if (set_) set_(Snaps() ? Snapped(value) : value);
  }

  void Release() override {
    Tween::Release();
    get_ = nullptr;
    set_ = nullptr;
  }

  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{};
  T end_;
};

}  // namespace

// T is deduced from `end` alone, which lets callers pass plain lambdas for the two functions.
template <class T>
Tween& TweenValue(std::type_identity_t<std::function<T()>> get,
                  std::type_identity_t<std::function<void(T)>> set, T end, double duration) {
  return Tween::Start<ValueTween<T>>(std::move(get), std::move(set), end, duration);
}

// The template's body is visible only here, so a type without a line below compiles elsewhere but
// does not link.
template Tween& TweenValue(std::function<int()>, std::function<void(int)>, int, double);
template Tween& TweenValue(std::function<float()>, std::function<void(float)>, float, double);
template Tween& TweenValue(std::function<double()>, std::function<void(double)>, double, double);
template Tween& TweenValue(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, double);
template Tween& TweenValue(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, double);
template Tween& TweenValue(std::function<Color()>, std::function<void(Color)>, Color, double);

Tween& TweenNumber(double start, double end, double duration, std::function<void(double)> set) {
  return TweenValue([start] { return start; }, std::move(set), end, duration);
}

Tween& TweenPosition(Transform& transform, Vector3 end, double duration) {
  return TweenProperty<&Transform::Position, &Transform::SetPosition>(transform, end, duration);
}

Tween& TweenAnchoredPosition(Transform& transform, Vector2 end, double duration) {
  return TweenProperty<&Transform::AnchoredPosition, &Transform::SetAnchoredPosition>(transform, end,
                                                                                      duration);
}

Tween& TweenSizeDelta(Transform& transform, Vector2 end, double duration) {
  return TweenProperty<&Transform::SizeDelta, &Transform::SetSizeDelta>(transform, end, duration);
}

Tween& TweenScale(Transform& transform, Vector3 end, double duration) {
  return TweenProperty<&Transform::LocalScale, &Transform::SetLocalScale>(transform, end, duration);
}

}  // namespace fenmo
