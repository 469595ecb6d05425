/*
 * Computes rubber banding, spring steps and drag speeds from its arguments alone, keeping no state
 * between frames.
 */
#include "engine/toolkit/scroll_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace fenmo {

float RubberDelta(float overStretching, float viewSize) {
  if (!(viewSize > 0)) return 0;
  // In a view of 100, a pull of 100 shows as about 35.5.
  return std::copysign((1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize,
                       overStretching);
}

float SmoothDamp(float position, float target, float& velocity, float smoothTime, float deltaTime) {
  float frequency = 2 / std::max(smoothTime, 1e-4f);
  float gap = position - target;
  // This is the exact solution for a critically damped spring, so long frames stay stable.
  float drift = (velocity + frequency * gap) * deltaTime;
  float decay = std::exp(-frequency * deltaTime);
  float nextGap = (gap + drift) * decay;
  // The spring alone would creep on for ever.
  if (gap * nextGap <= 0 || std::abs(nextGap) < 0.01f) {
    velocity = 0;
    return target;
  }
  velocity = (velocity - frequency * drift) * decay;
  return target + nextGap;
}

float TrackedSpeed(float speed, float moved, float deltaTime) {
  // A frame of 0.02 s moves the speed a fifth of the way to the newest one.
  return deltaTime > 0 ? Lerp(speed, moved / deltaTime, Clamp01(deltaTime * 10)) : speed;
}

float CoastedSpeed(float speed, float keptPerSecond, float deltaTime) {
  // The power makes the decay independent of how time is split into frames.
  speed *= std::pow(Clamp01(keptPerSecond), deltaTime);
  return std::abs(speed) >= 1 ? speed : 0;
}

}  // namespace fenmo
