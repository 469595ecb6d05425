#pragma once

#include "engine/render/camera.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "engine/tween/tween_path.h"

// Setting up the game scene's effects: paths, body effects, lightning, shadows and the countdown's text.
namespace fenmo::Util {

// Turned half round about Z; the order stays.
std::vector<Vector3> ReversePath(std::vector<Vector3> points);
// Moves the waypoints in x and y, and returns them.
std::vector<Vector3> OffsetPath(TweenPath& path, Vector3 offset);

// Puts the effect at that x and y, facing the camera and rolled by the pitch of `body`.
void BodyEffect(SceneObject& effect, Vector3 position, const Camera& camera, const SceneObject& body);

// Stretches the lightning picture between two objects.
void ShandianLian(const SceneObject& target, const SceneObject& from, SceneObject& lightning);

// The child "shade" of `parent`. When there is none, makes it as a dark copy of the fish that follows its
// frames, shifted up by the fish's width divided by `offset`.
SceneObject& AddFinshShade(Image& fish, Transform& parent, float offset, float alpha);

// Writes one second less than `second` as minutes and seconds.
void Timer(int second, Text& text);

}  // namespace fenmo::Util
