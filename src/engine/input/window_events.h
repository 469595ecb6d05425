#pragma once

namespace fenmo {

// Takes what the window has to say: pointers and keys go to Input, focus and minimising to the
// components' hooks, a new size to the screen, and closing quits. Main thread only.
void PollWindowEvents();

}  // namespace fenmo
