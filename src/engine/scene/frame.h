#pragma once

#include <functional>

// One frame of the engine, and where its systems take part in it. Main thread only.
namespace fenmo {

// In the order of a frame. Components that are waiting to start do so before each run of hooks.
enum class Phase {
  Input,  // Window events, pointers and finished transfers.
          // Then OnFixedStep for every step that is due, OnFrame, repeating calls and routines.
  Animation,
  Physics,  // Then OnLateFrame.
  Layout,
  Draw,  // Then the routines that wait for the end of the frame, and destruction.
};

// Systems of one phase run in the order of their adding. An error is logged and the frame goes on.
void AddFrameSystem(Phase phase, std::function<void()> system);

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
