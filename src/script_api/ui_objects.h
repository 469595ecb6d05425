#pragma once

#include "engine/scene/scene_object.h"

// Finding and adjusting the objects of a screen.
namespace fenmo::UIUtility {

// By a child's name, or by names joined with "/".
SceneObject* FindGameObject(SceneObject* parent, std::string_view path);

// The first T on or below `parent`, active or not, whose object has that name.
template <class T>
T* FindNamed(SceneObject* parent, std::string_view name) {
  if (!parent) return nullptr;
  for (T* component : parent->GetComponentsInChildren<T>(Inactive::Include)) {
    if (component->Name() == name) return component;
  }
  return nullptr;
}

Component& GetOrAddComponent(Transform& transform, const ComponentType& type);

void SetTransformOffset(Transform& transform, Vector3 offset);
void SetLocalPositionOffset(Transform& transform, Vector3 offset);
// To where `reference` is, and from there by a world offset or by a local one.
void SetTransformRelativeOffset(Transform& transform, const Transform& reference, Vector3 offset);
void SetTransformRelativeLocalOffset(Transform& transform, const Transform& reference, Vector3 offset);

// Both multiply, for every particle system on and below the object. The second changes the particles'
// own size where that is set for each axis.
void ScaleParticles(SceneObject& object, float factor);
void ScaleParticlesWithSize(SceneObject& object, float x, float y, float z);

void ShowDebugTools(SceneObject& object);

}  // namespace fenmo::UIUtility
