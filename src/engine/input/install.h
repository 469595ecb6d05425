#pragma once

namespace fenmo {

// Makes every frame begin with the window's events and the event system's work.
void InstallInput();

}  // namespace fenmo
