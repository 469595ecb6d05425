/*
 * Turns gestures into input events and runs frames so that the scene handles them. Perform posts
 * one event and runs one frame, and the longer gestures are chains of such steps.
 */
#include "support/gestures.h"

#include "engine/input/event_system.h"
#include "engine/scene/frame.h"

namespace fenmo {
namespace {

void Perform(Input::Event event) {
  EnsureEventSystem();
  Input::Post(std::move(event));
  RunFrame();
}

}  // namespace

void EnsureEventSystem() {
  if (!EventSystem::Current()) SceneObject::Create("EventSystem").AddComponent<EventSystem>();
}

Vector2 CenterOf(const SceneObject& object) {
  const Transform& rect = object.GetTransform();
  return rect.TransformPoint({rect.LocalRect().Center(), 0});
}

void MoveMouse(Vector2 point) { Perform(Input::MouseMoved{point}); }

void PressAt(Vector2 point, MouseButton button) {
  // The pointer arrives a frame before the button goes down, so an object is entered before it is
  // pressed.
  MoveMouse(point);
  Perform(Input::ButtonChanged{button, true});
}

void ReleaseMouse(MouseButton button) { Perform(Input::ButtonChanged{button, false}); }

void Click(Vector2 point) {
  PressAt(point);
  ReleaseMouse();
}

void Click(const SceneObject& object) {
  // A frame's layout may yet move it.
  RunFrame();
  Click(CenterOf(object));
}

void Drag(Vector2 from, Vector2 to, int steps) {
  PressAt(from);
  // The cast avoids integer division, and the last step lands on `to` itself.
  for (int step = 1; step <= steps; ++step) MoveMouse(Lerp(from, to, static_cast<float>(step) / steps));
  ReleaseMouse();
}

void TapKey(Key key) {
  // Both changes fall into the same frame.
  Input::Post(Input::KeyChanged{key, true});
  Perform(Input::KeyChanged{key, false});
}

void TypeText(std::string text) { Perform(Input::TextTyped{std::move(text)}); }

}  // namespace fenmo
