/*
 * Pushes SDL window and finger events into SDL's queue, polls them once and checks what arrives at
 * components, screen, input and quit status. The polling has to come before Input::BeginFrame,
 * which makes the posted touch visible as the pointer.
 */
#include "engine/input/window_events.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

struct Watcher : Component {
  std::string heard;

  void OnFocus(bool focused) override { heard += focused ? "focus " : "blur "; }
  void OnPause(bool paused) override { heard += paused ? "pause " : "resume "; }
};

using WindowEventsTest = EngineTest;

TEST_F(WindowEventsTest, ReachTheHostAsFocusPauseSizeTouchAndQuit) {
  auto& watcher = SceneObject::Create("watcher").AddComponent<Watcher>();
  RunFrames();
  platform.headless = false;
  SetPlatform(platform);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);

  for (Uint8 kind : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                     SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_SIZE_CHANGED,
                     SDL_WINDOWEVENT_CLOSE}) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = kind, .data1 = 800, .data2 = 400}};
    SDL_PushEvent(&event);
  }
  SDL_Event touch{.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 7, .x = 0.25f, .y = 0.25f}};
  SDL_PushEvent(&touch);
  PollWindowEvents();
  Input::BeginFrame();

  EXPECT_EQ(watcher.heard, "blur pause resume focus ");
  EXPECT_EQ(Screen(), (ScreenSize{800, 400}));
  // SDL gives the finger as fractions from the top left, the engine in pixels from the bottom
  // left: 0.25 * 800 = 200 and 400 - 0.25 * 400 = 300. The size event came earlier in the queue,
  // so the new size applies.
  EXPECT_EQ(Input::PointerPosition(), Vector2(200, 300));
  EXPECT_EQ(QuitStatus(), 0);
}

}  // namespace
}  // namespace fenmo
