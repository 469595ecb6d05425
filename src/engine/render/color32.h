/*
 * Converts colours between floats and bytes, and mixes and multiplies them channel by channel.
 * Conversion and multiplication round to the nearest byte, while Lerp cuts off the fraction.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/scene/fields.h"

namespace fenmo {

// A colour as pixels and vertices store it. White unless told otherwise.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  bool operator==(const Color32&) const = default;
};

inline Color32 ToColor32(const Color& color) {
  // Clamping comes first, as a value above 1 would wrap around in the byte. 0.5 gives 127.5, which
  // rounds to 128.
  auto byte = [](float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

inline Color ToColor(Color32 color) {
  return {color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f};
}

// `t` is clamped, and each channel is truncated.
inline Color32 Lerp(const Color32& from, const Color32& to, float t) {
  // The difference is an int and may be negative: from 200 to 101 at 0.5 is 150.5, stored as 150.
  auto mix = [t = Clamp01(t)](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * t); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

inline Color32 operator*(Color32 left, Color32 right) {
  // Adding 127 rounds the division: 200 * 200 gives 157, not 156. Multiplying by 255 leaves a
  // channel unchanged.
  auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
  return {times(left.r, right.r), times(left.g, right.g), times(left.b, right.b), times(left.a, right.a)};
}

inline void LoadValue(Color32& value, const Json& json, LoadContext& context) {
  Color color;
  LoadValue(color, json, context);
  value = ToColor32(color);
}

}  // namespace fenmo
