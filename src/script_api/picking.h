#pragma once

#include "engine/physics/raycast.h"
#include "engine/render/camera.h"

// What is under the pointer, which is the first finger on a mobile platform and the mouse elsewhere.
namespace fenmo::Util {

// The name of the fish, or "0". Raises an Error without a main camera.
std::string GetColliderName();

// True also when there is no event system.
bool IsPointerOverUIObject();

// Where the pointer, or its last position, meets the canvas's plane; zero when it misses. Without a camera
// the canvas is an overlay.
Vector3 ScreenPointToWorldPointInRectangle(Transform& canvas, Camera* camera);

// What `camera3d` sees where `camera2d` sees `pos2d`: on the layer "3D", or on any when there is none such.
RaycastHit Check2DHit3D(Vector3 pos2d, Camera& camera2d, Camera& camera3d);

}  // namespace fenmo::Util
