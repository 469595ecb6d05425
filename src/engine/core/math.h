#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

#include <optional>
#include <string_view>

// Space is left-handed: x right, y up, z forward into the screen. Angles are in degrees.
namespace fenmo {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

constexpr float degreesPerRadian = 57.29578f;

// Channels from 0 to 1, alpha not premultiplied. White unless told otherwise.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  bool operator==(const Color&) const = default;
};

// From "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

// (x, y) is the bottom-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return Min() + Size() * 0.5f; }
  bool Contains(Vector2 point) const {
    return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
  }

  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vector3 origin;
  Vector3 direction;
};

// `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

inline Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// NaN gives 0.
inline float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// Zero for a vector too short to have a direction.
Vector3 Normalized(Vector3 vector);

// The unsigned angle, 0 to 180; 0 when either vector is zero.
float AngleBetween(Vector3 from, Vector3 to);

// Turns about Z, then X, then Y.
Quaternion FromEuler(Vector3 degrees);
// Each angle from 0 up to 360.
Vector3 ToEuler(Quaternion rotation);

// Turns +Z to `forward`, keeping +Y as near to `up` as it can. No turn when `forward` is zero.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});

// By the shorter way round; `t` is clamped to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float t);

}  // namespace fenmo
