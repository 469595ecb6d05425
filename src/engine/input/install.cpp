/*
 * Registers the input components and fills the window event slot, where polling and BeginFrame
 * come first because the event system reads their result.
 */
#include "engine/input/install.h"

#include "engine/input/event_system.h"
#include "engine/input/event_trigger.h"
#include "engine/input/window_events.h"
#include "engine/scene/frame.h"

namespace fenmo {

void InstallInput() {
  RegisterComponents<EventSystem, EventTrigger>();
  FillFrameSlot(FrameSlot::WindowEvents, [] {
    PollWindowEvents();
    Input::BeginFrame();
    if (EventSystem* system = EventSystem::Current()) system->Process();
  });
}

}  // namespace fenmo
