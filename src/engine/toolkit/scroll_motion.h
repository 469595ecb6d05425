#pragma once

// How scrolled content moves along one axis.
namespace fenmo {

// How far content shows past a bound when the finger has pulled it `overStretching` past: less and less
// the further it goes, and never a whole view.
float RubberDelta(float overStretching, float viewSize);

// One step of a critically damped spring, which gets near the target in `smoothTime` seconds and never
// passes it. Returns the new position and updates `velocity`.
float SmoothDamp(float position, float target, float& velocity, float smoothTime, float deltaTime);

// The speed of a drag, smoothed over about a tenth of a second. A frame of no length changes nothing.
float TrackedSpeed(float speed, float moved, float deltaTime);

// The speed after coasting, when `keptPerSecond` of it is left after a second. Below 1 it is 0.
float CoastedSpeed(float speed, float keptPerSecond, float deltaTime);

}  // namespace fenmo
