#pragma once

// Draws nothing, but tells a newcomer why a text or image does not show.
namespace fenmo {

// Warns of a graphic that draws something but has no canvas on or above its object, once in the process
// for each name of its object and of the topmost one. It looks at the graphics enabled since its last call,
// so one that leaves its canvas later goes unseen. Called once a frame, headless too. Main thread only.
void WarnOfStrayGraphics();

// From now on, the graphics that are enabled are kept for the next call.
void WatchEnabledGraphics();

}  // namespace fenmo
