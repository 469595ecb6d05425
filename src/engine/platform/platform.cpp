/*
 * Keeps the application's platform facts, screen size, frame pacing and exit status in plain
 * variables that the rest of the engine reads and sets. Quit only records a status for QuitStatus
 * to hand out; ending the run is up to the caller that asks for it.
 */
#include "engine/platform/platform.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace fenmo {
namespace {

PlatformFacts platform;
ScreenSize screen;
bool screenSleepAllowed = true;
int targetFrameRate = 60;
std::chrono::steady_clock::time_point frameDue;
std::optional<int> quitStatus;
std::optional<int> statusWhenAsked;

}  // namespace

const PlatformFacts& Platform() { return platform; }
void SetPlatform(PlatformFacts facts) { platform = std::move(facts); }

ScreenSize Screen() { return screen; }
void SetScreen(ScreenSize size) { screen = size; }

bool ScreenSleepAllowed() { return screenSleepAllowed; }

void AllowScreenSleep(bool allowed) {
  screenSleepAllowed = allowed;
  allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

int TargetFrameRate() { return targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

void WaitForNextFrame() {
  if (targetFrameRate <= 0 || Time::IsStepForced()) return;
  // Counted from the last deadline, so oversleeping does not add up; a late frame is not made up for.
  frameDue += std::chrono::nanoseconds(std::chrono::seconds(1)) / targetFrameRate;
  // The deadline starts at the clock's epoch, so the first call lifts it to now. At 60 frames per
  // second a step is about 16.7 ms; after a frame of 20 ms the deadline becomes now, without a
  // debt of 3.3 ms.
  frameDue = std::max(frameDue, std::chrono::steady_clock::now());
  std::this_thread::sleep_until(frameDue);
}

void Quit(int status) {
  if (status == 0) status = statusWhenAsked.value_or(0);
  // A stored 0 can still give way to a failure, but a failure stays: Quit(0), Quit(2), Quit(3)
  // leaves 2.
  if (quitStatus.value_or(0) == 0) quitStatus = status;
}

std::optional<int> QuitStatus() { return quitStatus; }

void QuitWhenAsked(int status) {
  if (statusWhenAsked.value_or(0) == 0) statusWhenAsked = status;
}

std::optional<int> StatusWhenAsked() { return statusWhenAsked; }

void OpenUrl(const std::string& url) {
  LogInfo("opening {}", url);
  if (!platform.headless && SDL_OpenURL(url.c_str()) != 0)
    LogError("cannot open {}: {}", url, SDL_GetError());
}

}  // namespace fenmo
