#pragma once

#include <string>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

// The ways to start a tween. Each runs from the value that it finds to `end`, in `duration` seconds of
// scaled time. Those that are given an object have it as their target.
namespace fenmo {

class Transform;

// T is int, float, double, Vector2, Vector3 or Color. The last value set is exactly `end`.
template <class T>
Tween& TweenValue(std::type_identity_t<std::function<T()>> get,
                  std::type_identity_t<std::function<void(T)>> set, T end, double duration);

// A number that lives nowhere but in the tween. `set` may be empty.
Tween& TweenNumber(double start, double end, double duration, std::function<void(double)> set);

// A property of an object, by its getter and setter.
template <class Target, class T, class Getter, class Setter>
Tween& TweenProperty(Target& target, Getter get, Setter set, T end, double duration) {
  auto read = [&target, get] { return std::invoke(get, target); };
  auto write = [&target, set](T value) { std::invoke(set, target, value); };
  return TweenValue<T>(read, write, end, duration).SetTarget(target);
}

Tween& TweenPosition(Transform& transform, Vector3 end, double duration);
Tween& TweenAnchoredPosition(Transform& transform, Vector2 end, double duration);
Tween& TweenSizeDelta(Transform& transform, Vector2 end, double duration);
Tween& TweenScale(Transform& transform, Vector3 end, double duration);

namespace detail {

template <class Target>
Color ColorOf(Target& target) {
  if constexpr (requires { target.GetColor(); }) {
    return target.GetColor();
  } else {
    return target.color;
  }
}

template <class Target>
void Paint(Target& target, Color color) {
  if constexpr (requires { target.SetColor(color); }) {
    target.SetColor(color);
  } else {
    target.color = color;
  }
}

}  // namespace detail

// For whatever has a colour: graphics, sprite renderers, materials.
template <class Target>
Tween& TweenColor(Target& target, Color end, double duration) {
  return TweenProperty(target, &detail::ColorOf<Target>, &detail::Paint<Target>, end, duration);
}

// The same for the alpha alone, or for the alpha of a canvas group.
template <class Target>
Tween& TweenAlpha(Target& target, float end, double duration) {
  if constexpr (requires { target.SetAlpha(end); }) {
    return TweenProperty(target, &Target::Alpha, &Target::SetAlpha, end, duration);
  } else {
    auto set = [](Target& it, float alpha) {
      Color color = detail::ColorOf(it);
      color.a = alpha;
      detail::Paint(it, color);
    };
    return TweenProperty(
        target, [](Target& it) { return detail::ColorOf(it).a; }, set, end, duration);
  }
}

template <class Image>
Tween& TweenFillAmount(Image& image, float end, double duration) {
  return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, end, duration);
}

// Takes the colour `from` at once, even while an earlier flash is still fading.
template <class Target>
Tween& FlashColor(Target& target, Color from, Color to, double duration) {
  detail::Paint(target, from);
  return TweenColor(target, to, duration).Restart();
}

}  // namespace fenmo
