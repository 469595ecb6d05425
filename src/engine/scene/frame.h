#pragma once

#include <algorithm>
#include <functional>

#include "base/enum_names.h"

// One frame of the engine. Main thread only.
namespace fenmo {

// The whole frame, in its order: each slot runs one system. The scene fills Clocks, Jobs, Destruction and
// the slots of hooks, repeats and routines itself; every other slot is filled by the one folder whose
// Install… names it. "A frame" in docs/architecture.md is this list, and a test holds the two together, so
// a new system is a new slot in both. Each slot of hooks first starts the components that are waiting to
// start, including those that the starts enable.
enum class FrameSlot {
  Clocks,              // The frame's times and deltas, and the counts of errors that came again.
  SceneLoads,          // The steps of a scene that loads.
  Transfers,           // Finished web requests deliver.
  WindowEvents,        // The window's events, then pointers and keys, then the event system.
  FixedSteps,          // OnFixedStep, for every step that is due.
  Jobs,                // What other threads posted to the main thread.
  FrameHooks,          // OnFrame.
  Repeats,             // Repeating calls that are due.
  Routines,            // Routines that wait for the next frame, a time or a condition.
  Tweens,              // Tweens advance.
  Contacts,            // Colliders that touch.
  LateFrameHooks,      // OnLateFrame, animators included.
  Overlays,            // The debug overlays' GUI.
  Canvases,            // Layouts, and canvases rebuilt where dirty.
  StoredSettings,      // Settings that changed are saved.
  UnseenRenderers,     // A warning for each renderer that no camera draws.
  StrayGraphics,       // A warning for each graphic outside every canvas.
  Drawing,             // The window is drawn.
  EndOfFrameRoutines,  // Routines that wait for the end of the frame.
  Destruction,         // What was destroyed during the frame is freed.
};
FENMO_ENUM_NAMES(FrameSlot, Clocks, SceneLoads, Transfers, WindowEvents, FixedSteps, Jobs, FrameHooks,
                 Repeats, Routines, Tweens, Contacts, LateFrameHooks, Overlays, Canvases, StoredSettings,
                 UnseenRenderers, StrayGraphics, Drawing, EndOfFrameRoutines, Destruction)

// Not defined: a slot whose check calls it does not compile.
void FrameSlotMissingFromItsNamesList();

// A slot that the names list holds. The frame has a place for each listed slot alone, so the conversion is
// checked as the program compiles: a slot that the enumeration gains without its name is refused there,
// rather than written past the end of the frame.
class ListedSlot {
 public:
  consteval ListedSlot(FrameSlot slot) : slot_(slot) {
    if (std::ranges::count(ValuesOf(slot), slot) == 0) FrameSlotMissingFromItsNamesList();
  }
  FrameSlot Slot() const { return slot_; }
  // Its place in the frame, which is its value.
  size_t Place() const { return static_cast<size_t>(slot_); }

 private:
  FrameSlot slot_;
};

// Raises an Error that names the slot when it is filled already. An error in the system is logged and the
// frame goes on.
void FillFrameSlot(ListedSlot slot, std::function<void()> system);

// Shutdown steps run after the scene is gone, last added first.
void AddShutdownStep(std::function<void()> step);

void RunFrame();

// Tell the components that have the matching hook.
void BroadcastPause(bool paused);
void BroadcastFocus(bool focused);
void BroadcastSceneLoaded(int index);

// Destroys every object, newest root first, joins the workers and runs the shutdown steps.
void ShutDownEngine();

}  // namespace fenmo
