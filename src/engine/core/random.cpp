/*
 * Draws random numbers from one generator, seeded at its first use.
 */
#include "engine/core/random.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace fenmo {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(std::random_device{}());
  return generator;
}

}  // namespace

int RandomInt(int min, int max) {
  if (min == max) return min;
  // The distribution includes both ends, so `max` is stepped past: (5, 2) draws 3 to 5.
  auto range =
      min < max ? std::uniform_int_distribution(min, max - 1) : std::uniform_int_distribution(max + 1, min);
  return range(Generator());
}

float RandomFloat(float min, float max) {
  return std::lerp(min, max, static_cast<float>(static_cast<double>(Generator()()) / UINT32_MAX));
}

}  // namespace fenmo
