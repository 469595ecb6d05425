#pragma once

#include <cstdint>
#include <optional>

// The game's clocks, in seconds. Main thread only.
namespace fenmo::Time {

// How long the last frame took: scaled, and as it really was. Inside a fixed step, Delta is that step.
double Delta();
double UnscaledDelta();

// Scaled and unscaled time since start-up, as of the beginning of this frame.
double Now();
double Unscaled();

// Real time since start-up, which goes on within a frame unless the step is forced.
double Real();

// Scaled time since the active scene was loaded.
double SinceSceneLoad();

int64_t FrameCount();

double Scale();
void SetScale(double scale);

constexpr double fixedStep = 0.02;

// Added when a clock is compared with a deadline, so that ten frames of 0.1 are a whole second.
constexpr double slack = 1e-9;

// Makes every clock, real time included, advance by exactly `seconds` a frame.
void ForceStep(std::optional<double> seconds);
bool IsStepForced();

// The rest is for the frame loop.
void BeginFrame();
// True while a fixed step is due; each true consumes one.
bool NextFixedStep();
void MarkSceneLoad();

}  // namespace fenmo::Time
