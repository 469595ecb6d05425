#pragma once

#include <string>

#include "engine/input/input.h"

// A player's hand. Each gesture posts input and runs the frames that it takes. Points are screen
// pixels from the bottom left.
namespace fenmo {

class SceneObject;

// Gives the scene an event system unless it has one. Every gesture does so itself.
void EnsureEventSystem();

// The middle of an object's rectangle on an overlay canvas.
Vector2 CenterOf(const SceneObject& object);

void MoveMouse(Vector2 point);
void PressAt(Vector2 point, MouseButton button = MouseButton::Left);
void ReleaseMouse(MouseButton button = MouseButton::Left);
void Click(Vector2 point);
void Click(const SceneObject& object);
// Presses, moves in equal steps of a frame each, and releases in the frame after the last.
void Drag(Vector2 from, Vector2 to, int steps = 4);

void TapKey(Key key);
void TypeText(std::string text);

}  // namespace fenmo
