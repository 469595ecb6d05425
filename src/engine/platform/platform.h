#pragma once

#include <optional>
#include <string>

#include "base/enum_names.h"
#include "base/files.h"

namespace fenmo {

// The platform that the host behaves as. It is a value, so every branch runs on every machine.
enum class PlatformKind { Linux, Android, Windows };
FENMO_ENUM_NAMES(PlatformKind, Linux, Android, Windows)

enum class Reachability { None, Mobile, Lan };
FENMO_ENUM_NAMES(Reachability, None, Mobile, Lan)

// Where and on what the application runs.
struct PlatformFacts {
  // Both absolute, without a trailing separator.
  fs::path applicationDataPath;
  fs::path persistentDataPath;
  PlatformKind kind = PlatformKind::Linux;
  Reachability network = Reachability::Lan;
  bool headless = true;
  // Whether the device reads ASTC 8x8 textures. Our renderer has no use for them.
  bool supportsAstc = false;

  // The packaged, read-only data.
  fs::path StreamingAssetsPath() const { return applicationDataPath / "StreamingAssets"; }
  bool IsMobile() const { return kind == PlatformKind::Android; }
};

// Any thread. Set before the first frame.
const PlatformFacts& Platform();
void SetPlatform(PlatformFacts facts);

// The rest is for the main thread.

struct ScreenSize {
  int width = 1280;
  int height = 720;

  bool operator==(const ScreenSize&) const = default;
};

// In pixels. The window keeps it up to date.
ScreenSize Screen();
void SetScreen(ScreenSize size);

bool ScreenSleepAllowed();
void AllowScreenSleep(bool allowed);

// 0 or less: as fast as frames go.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
// Sleeps until the next frame is due. With a forced step nothing waits.
void WaitForNextFrame();

// The application ends after this frame. The first failing status stands.
void Quit(int status = 0);
std::optional<int> QuitStatus();
// For a failure that the window shows: the application goes on until it is asked to quit, by the user or
// by Quit, and then ends with `status` whatever status it is asked to quit with.
void QuitWhenAsked(int status);
std::optional<int> StatusWhenAsked();

// Hands the URL to the desktop's opener; headless, only logs it.
void OpenUrl(const std::string& url);

}  // namespace fenmo
