#pragma once

// Random numbers for play, not for secrets. Main thread only.
namespace fenmo {

// From `min` up to but without `max`; `min` when they are equal.
int RandomInt(int min, int max);

// From `min` to `max`, both included.
float RandomFloat(float min, float max);

}  // namespace fenmo
