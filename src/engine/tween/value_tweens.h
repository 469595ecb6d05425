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

// A property of an object, by its getter and setter. As template arguments they keep the closures small
// enough to lie within the tween.
template <auto get, auto set, class Target, class T>
Tween& TweenProperty(Target& target, T end, double duration) {
  auto read = [&target] { return std::invoke(get, target); };
  auto write = [&target](T value) { std::invoke(set, target, value); };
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

template <class Target>
float AlphaOf(Target& target) {
  return ColorOf(target).a;
}

template <class Target>
void PaintAlpha(Target& target, float alpha) {
  Color color = ColorOf(target);
  color.a = alpha;
  Paint(target, color);
}

}  // namespace detail

// For whatever has a colour: graphics, sprite renderers, materials.
template <class Target>
Tween& TweenColor(Target& target, Color end, double duration) {
  return TweenProperty<&detail::ColorOf<Target>, &detail::Paint<Target>>(target, end, duration);
}

// The same for the alpha alone, or for the alpha of a canvas group.
template <class Target>
Tween& TweenAlpha(Target& target, float end, double duration) {
  if constexpr (requires { target.SetAlpha(end); }) {
    return TweenProperty<&Target::Alpha, &Target::SetAlpha>(target, end, duration);
  } else {
    return TweenProperty<&detail::AlphaOf<Target>, &detail::PaintAlpha<Target>>(target, end, duration);
  }
}

template <class Image>
Tween& TweenFillAmount(Image& image, float end, double duration) {
  return TweenProperty<&Image::FillAmount, &Image::SetFillAmount>(image, end, duration);
}

// Takes the colour `from` at once, even while an earlier flash is still fading.
template <class Target>
Tween& FlashColor(Target& target, Color from, Color to, double duration) {
  detail::Paint(target, from);
  return TweenColor(target, to, duration).Restart();
}

}  // namespace fenmo
