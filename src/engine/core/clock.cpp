/*
 * Keeps the game's clocks, which stand still between calls of BeginFrame. Each call adds the
 * frame's scaled time to a debt, which NextFixedStep then pays off one step at a time until it
 * returns false.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>

#include "base/error.h"

namespace fenmo::Time {
namespace {

// After a stall the game slows down rather than leaps.
constexpr double longestFrame = 1.0 / 3;
constexpr double largestScale = 100;

const auto start = std::chrono::steady_clock::now();

std::optional<double> forcedStep;
double scale = 1;
double delta = 0;
double unscaledDelta = 0;
double now = 0;
double unscaled = 0;
double sceneLoadedAt = 0;
double fixedStepDebt = 0;
bool inFixedStep = false;
int64_t frameCount = 0;

}  // namespace

double Delta() { return inFixedStep ? fixedStep : delta; }
double UnscaledDelta() { return unscaledDelta; }
double Now() { return now; }
double Unscaled() { return unscaled; }
double SinceSceneLoad() { return now - sceneLoadedAt; }
int64_t FrameCount() { return frameCount; }
double Scale() { return scale; }

double Real() {
  if (forcedStep) return unscaled;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SetScale(double newScale) {
  // Written as a negation so that NaN is refused too.
  if (!(newScale >= 0 && newScale <= largestScale)) {
    throw Error("the time scale must be between 0 and {}, not {}", largestScale, newScale);
  }
  scale = newScale;
}

void ForceStep(std::optional<double> seconds) { forcedStep = seconds; }
bool IsStepForced() { return forcedStep.has_value(); }

void BeginFrame() {
  // Never negative: after forced steps have run ahead of the real clock, time waits for it to
  // catch up.
  unscaledDelta = forcedStep ? *forcedStep : std::max(0.0, Real() - unscaled);
  // A stall of 2 seconds at scale 1 moves the game by a third of a second, but unscaled time by
  // all 2.
  delta = (forcedStep ? unscaledDelta : std::min(unscaledDelta, longestFrame)) * scale;
  unscaled += unscaledDelta;
  now += delta;
  fixedStepDebt += delta;
  ++frameCount;
}

bool NextFixedStep() {
  // The final, false call also returns Delta to the frame's own.
  inFixedStep = fixedStepDebt + slack >= fixedStep;
  if (inFixedStep) fixedStepDebt -= fixedStep;
  return inFixedStep;
}

void MarkSceneLoad() { sceneLoadedAt = now; }

}  // namespace fenmo::Time
