/*
 * Finds objects for the scripts and moves, scales or extends them in place. The position helpers
 * build on one another: a plain world offset is a relative one whose reference is the transform
 * itself, and the local variant places the transform first and shifts it afterwards. Both particle
 * functions multiply what is there, so their calls compound.
 */
#include "script_api/ui_objects.h"

#include "engine/render/particle_system.h"
#include "host/debug_tools.h"
#include "script_api/lookup.h"

namespace fenmo::UIUtility {
namespace {

void ScaleBy(Transform& transform, Vector3 factor) {
  transform.SetLocalScale(transform.LocalScale() * factor);
}

}  // namespace

SceneObject* FindGameObject(SceneObject* parent, std::string_view path) {
  return parent ? Util::Child(parent->GetTransform(), path) : nullptr;
}

Component& GetOrAddComponent(Transform& transform, const ComponentType& type) {
  Component* present = transform.Owner().GetComponent(type);
  return present ? *present : transform.Owner().AddComponent(type);
}

// As its own reference the transform starts from where it stands, so a second call with the same
// offset moves it on again.
void SetTransformOffset(Transform& transform, Vector3 offset) {
  SetTransformRelativeOffset(transform, transform, offset);
}

void SetLocalPositionOffset(Transform& transform, Vector3 offset) {
  transform.SetLocalPosition(transform.LocalPosition() + offset);
}

void SetTransformRelativeOffset(Transform& transform, const Transform& reference, Vector3 offset) {
  transform.SetPosition(reference.Position() + offset);
}

void SetTransformRelativeLocalOffset(Transform& transform, const Transform& reference, Vector3 offset) {
  // This has to come first: it changes the local position, to which the offset is then added.
  transform.SetPosition(reference.Position());
  SetLocalPositionOffset(transform, offset);
}

void ScaleParticles(SceneObject& object, float factor) {
  for (ParticleSystem* system : object.GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
    ScaleBy(system->GetTransform(), Vector3(factor));
  }
}

void ScaleParticlesWithSize(SceneObject& object, float x, float y, float z) {
  for (ParticleSystem* system : object.GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
    if (system->sizePerAxis) {
      // The transform stays as it is here, or the factors would count twice.
      system->startSizes *= Vector3(x, y, z);
    } else {
      ScaleBy(system->GetTransform(), {x, y, z});
    }
  }
}

void ShowDebugTools(SceneObject& object) { object.AddComponent<DebugTools>(); }

}  // namespace fenmo::UIUtility
