/*
 * Parses hex colours and converts between Euler angles, directions and quaternions. ToEuler reads
 * the matrix cells that follow from the Y * X * Z product in FromEuler, so the two must change
 * together. Degenerate input gives a neutral value, such as a zero vector or no turn, instead of
 * NaN.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fenmo {
namespace {

// Whole turns are taken off, and what is within rounding of a whole degree becomes that degree: scripts
// compare angles that they have set with ==.
float TidyDegrees(double radians) {
  double degrees = glm::degrees(radians);
  if (std::abs(degrees - std::round(degrees)) < 1e-4) degrees = std::round(degrees);
  // Adding 360 first makes negatives positive: -90 becomes 270, while 359.99999 has been rounded
  // to 360 and ends as 0.
  return static_cast<float>(std::fmod(degrees + 360, 360));
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t packed = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so "#12345g" is refused here.
  if (std::from_chars(text.data() + 1, end, packed, 16).ptr != end) return std::nullopt;
  if (text.size() == 7) packed = packed << 8 | 0xFF;
  auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

Vector3 Normalized(Vector3 vector) {
  float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vector3();
}

float AngleBetween(Vector3 from, Vector3 to) {
  float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, where acos would give NaN.
  return std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * degreesPerRadian;
}

Quaternion FromEuler(Vector3 degrees) {
  Vector3 radians = glm::radians(degrees);
  Quaternion aboutZ = glm::angleAxis(radians.z, Vector3(0, 0, 1));
  if (degrees.x == 0 && degrees.y == 0) return aboutZ;
  return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) * aboutZ;
}

Vector3 ToEuler(Quaternion rotation) {
  glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Never negative, so X comes out within 90 degrees of level: (100, 0, 0) returns as (80, 180,
  // 180), the same rotation.
  double cosX = std::hypot(m[2][0], m[2][2]);
  float x = TidyDegrees(std::atan2(-m[2][1], cosX));
  // Looking straight up or down, Y and Z turn about the same axis; Y takes all of it.
  if (cosX < 1e-5) return {x, TidyDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {x, TidyDegrees(std::atan2(m[2][0], m[2][2])), TidyDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  Vector3 z = Normalized(forward);
  if (z == Vector3()) return {};
  Vector3 x = Normalized(glm::cross(up, z));
  // Zero when `up` is zero or parallel to `forward`. The substitute for a vertical `forward` keeps
  // x at +X.
  if (x == Vector3())
    x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? Vector3(0, 0, -z.y) : Vector3(0, 1, 0), z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

}  // namespace fenmo
