#include "engine/assets/asset.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "lua/bind.h"
#include "lua/component_type.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {
namespace {

using Type = const ComponentType&;
using Flag = std::optional<bool>;

Inactive InactiveIf(Flag include) { return include.value_or(false) ? Inactive::Include : Inactive::Skip; }

SceneObject& ObjectOf(SceneObject& object) { return object; }
SceneObject& ObjectOf(Component& component) { return component.Owner(); }

std::vector<Component*> OfType(std::vector<Component*> components, Type type) {
  std::erase_if(components, [&](const Component* component) { return !type.is(*component); });
  return components;
}

std::vector<Component*> InChildren(SceneObject& object, Type type, Flag inactive) {
  return OfType(object.GetComponentsInChildren<Component>(InactiveIf(inactive)), type);
}

Component* FirstInChildren(SceneObject& object, Type type, Flag inactive) {
  std::vector<Component*> found = InChildren(object, type, inactive);
  return found.empty() ? nullptr : found.front();
}

Component* InParent(SceneObject& object, Type type) {
  for (Transform* node = &object.GetTransform(); node; node = node->Parent()) {
    if (Component* component = node->Owner().GetComponent(type)) return component;
  }
  return nullptr;
}

// What an object and its components both answer.
template <class T>
void BindShared(Class<T>& bound) {
  bound.Property("transform", &T::GetTransform)
      .Property("name", &T::Name, [](T& self, std::string name) { ObjectOf(self).SetName(std::move(name)); })
      .Property(
          "tag", [](T& self) { return ObjectOf(self).Tag(); },
          [](T& self, std::string tag) { ObjectOf(self).SetTag(std::move(tag)); })
      .Method("GetComponent", [](T& self, Type type) { return ObjectOf(self).GetComponent(type); })
      .Method(
          "GetComponents",
          [](T& self, Type type) { return OfType(ObjectOf(self).template GetComponents<Component>(), type); })
      .Method("GetComponentInParent", [](T& self, Type type) { return InParent(ObjectOf(self), type); })
      .Method(
          "GetComponentInChildren",
          [](T& self, Type type, Flag inactive) { return FirstInChildren(ObjectOf(self), type, inactive); })
      .Method("GetComponentsInChildren",
              [](T& self, Type type, Flag inactive) { return InChildren(ObjectOf(self), type, inactive); });
}

Transform* GetChild(Transform& transform, int position) {
  const std::vector<Transform*>& children = transform.Children();
  if (position < 1 || position > std::ssize(children)) {
    throw Error("\"{}\" has {} children, counted from 1; there is no child {}", transform.Name(),
                children.size(), position);
  }
  return children[position - 1];
}

void SetParent(Transform& transform, Transform* parent, Flag keepWorld) {
  transform.SetParent(
      parent, keepWorld.value_or(true) ? Transform::Keep::WorldPlacement : Transform::Keep::LocalPlacement);
}

// Destroying what is already gone is not an error.
template <class Action>
void End(Object* object, Action action) {
  if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) return action(*sceneObject);
  if (auto* component = dynamic_cast<Component*>(object)) return action(*component);
  if (auto* asset = dynamic_cast<Asset*>(object)) return asset->Unload();
  if (object) throw Error("only scene objects, components and assets can be destroyed");
}

void DestroyLater(Object* object, std::optional<float> delay) {
  End(object, [&](auto& target) { Destroy(target, delay.value_or(0)); });
}

void DestroyNow(Object* object) {
  End(object, [](auto& target) { DestroyImmediate(target); });
}

void BindTransform() {
  Class<Transform, Component>("Engine.Transform")
      .Property("parent", &Transform::Parent,
                [](Transform& self, Transform* parent) { self.SetParent(parent); })
      .Property("root", &Transform::Root)
      .Property("children", &Transform::Children)
      .Property("childCount", [](Transform& self) { return self.Children().size(); })
      .Method("GetChild", &GetChild)
      .Method("Find", &Transform::Find)
      .Method("SetParent", &SetParent)
      .Method("IsChildOf", &Transform::IsChildOf)
      .Method("GetSiblingIndex", [](Transform& self) { return self.SiblingIndex() + 1; })
      .Method("SetSiblingIndex",
              [](Transform& self, int position) { self.SetSiblingIndex(std::max(position, 1) - 1); })
      .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
      .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
      .Property("position", &Transform::Position, &Transform::SetPosition)
      .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
      .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
      .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
      .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
      .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
      .Property("worldScale", &Transform::WorldScale)
      .Property("right", &Transform::Right)
      .Property("up", &Transform::Up)
      .Property("forward", &Transform::Forward)
      .Method("LookAt", [](Transform& self, Vector3 point) { self.LookAt(point); })
      .Method("LookAt", &Transform::LookAt)
      .Method("TransformPoint", &Transform::TransformPoint)
      .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
      .Property("rect", &Transform::LocalRect)
      .Property("anchorMin", &Transform::AnchorMin, &Transform::SetAnchorMin)
      .Property("anchorMax", &Transform::AnchorMax, &Transform::SetAnchorMax)
      .Property("pivot", &Transform::Pivot, &Transform::SetPivot)
      .Property("anchoredPosition", &Transform::AnchoredPosition, &Transform::SetAnchoredPosition)
      .Property("sizeDelta", &Transform::SizeDelta, &Transform::SetSizeDelta)
      .Property("offsetMin", &Transform::OffsetMin, &Transform::SetOffsetMin)
      .Property("offsetMax", &Transform::OffsetMax, &Transform::SetOffsetMax)
      .Method("GetWorldCorners", &Transform::WorldCorners);
}

}  // namespace

void BindScene() {
  BindShared(
      Class<SceneObject>("Engine.SceneObject")
          .Function("New",
                    [](std::optional<std::string> name, Transform* parent) {
                      return &SceneObject::Create(std::move(name).value_or("Object"), parent);
                    })
          .Function("Find", [](std::string_view path,
                               Flag inactive) { return SceneObject::Find(path, InactiveIf(inactive)); })
          .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
          .Property("activeSelf", &SceneObject::ActiveSelf)
          .Property("activeInHierarchy", &SceneObject::ActiveInHierarchy)
          .Method("SetActive", &SceneObject::SetActive)
          .Method("KeepAcrossScenes", &SceneObject::KeepAcrossScenes)
          .Method("AddComponent", [](SceneObject& self, Type type) { return &self.AddComponent(type); }));

  BindShared(Class<Component>("Engine.Component")
                 .Property("sceneObject", &Component::Owner)
                 .Property("gameObject", &Component::Owner)
                 .Property("enabled", &Component::Enabled, &Component::SetEnabled)
                 .Property("isActiveAndEnabled", &Component::IsActiveAndEnabled));

  BindTransform();

  Table("Engine")
      .Function("Instantiate", &Instantiate)
      .Function("Destroy", &DestroyLater)
      .Function("DestroyImmediate", &DestroyNow)
      .Function("LayerNamed", &LayerNamed)
      .Function("LayerName", &LayerName)
      .Function("SortingLayerNamed", &SortingLayerNamed);
}

}  // namespace fenmo::lua
