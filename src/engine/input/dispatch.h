#pragma once

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

// How an event finds its handlers.
namespace fenmo {

template <class Handler>
Handler* AsActiveHandler(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// `object` or its nearest ancestor that has an active Handler.
template <class Handler>
SceneObject* FindHandler(const Handle<SceneObject>& object) {
  for (Transform* node = object ? &object->GetTransform() : nullptr; node; node = node->Parent()) {
    for (const auto& component : node->Owner().Components()) {
      if (AsActiveHandler<Handler>(*component)) return &node->Owner();
    }
  }
  return nullptr;
}

// Calls `event` on each active handler of the object, if that is still there. An error is logged.
template <class Handler, class... Args>
void Deliver(const Handle<SceneObject>& object, void (Handler::*event)(Args&...), Args&... args) {
  if (!object) return;
  // A copy, since a handler may add and remove components.
  for (const auto& component : std::vector(object->Components())) {
    if (Handler* handler = AsActiveHandler<Handler>(*component)) Guarded([&] { (handler->*event)(args...); });
  }
}

}  // namespace fenmo
