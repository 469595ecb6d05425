#pragma once

#include "engine/scene/scene_object.h"

// Finding objects and clearing containers. A subnode is a child's name, or names joined with "/".
namespace fenmo::Util {

SceneObject* Child(Transform& go, std::string_view subnode);
// The same under the parent, if there is one.
SceneObject* Peer(Transform& go, std::string_view subnode);
// The children go at the end of the frame.
void ClearChild(Transform* go);

// A fresh T in place of those that the object has.
template <class T>
T* Add(SceneObject* go) {
  if (!go) return nullptr;
  for (T* former : go->GetComponents<T>()) Destroy(*former);
  return &go->AddComponent<T>();
}

template <class T>
T* Add(Transform* go) {
  return Add<T>(go ? &go->Owner() : nullptr);
}

// The T of a subnode of an object, a transform or any other component.
template <class T, class Start>
T* Get(Start* go, std::string_view subnode) {
  SceneObject* child = go ? Child(go->GetTransform(), subnode) : nullptr;
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace fenmo::Util
