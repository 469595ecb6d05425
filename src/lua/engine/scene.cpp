/*
 * Gives Lua the scene: objects, components, transforms, and the functions that copy and destroy
 * them. BindShared puts the same members on objects and on components, with ObjectOf leading from
 * either to the object that does the work. Scripts choose a component class at run time, so the
 * searches collect plain components and filter them by a ComponentType. Children and siblings
 * count from 1 in Lua and from 0 in the engine, and the shift is made here.
 */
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

// A flag left out means the same as false: inactive ones are skipped.
Inactive InactiveIf(Flag include) { return include.value_or(false) ? Inactive::Include : Inactive::Skip; }

// With the overload for components below, this lets BindShared be written once: an object stands
// for itself, and a component for its owner.
SceneObject& ObjectOf(SceneObject& object) { return object; }
SceneObject& ObjectOf(Component& component) { return component.Owner(); }

// Takes the list by value and filters that copy. What remains keeps its order, which the
// depth-first promise of the child searches rests on. The pointers must not be null, as each is
// dereferenced. Asked for Renderer, a list of a Transform, a SpriteRenderer and a Camera comes
// back with the SpriteRenderer alone.
std::vector<Component*> OfType(std::vector<Component*> components, Type type) {
  std::erase_if(components, [&](const Component* component) { return !type.is(*component); });
  return components;
}

// Asks for every Component and filters afterwards, because the template argument is fixed when
// this is compiled and the wanted type comes from the script.
std::vector<Component*> InChildren(SceneObject& object, Type type, Flag inactive) {
  return OfType(object.GetComponentsInChildren<Component>(InactiveIf(inactive)), type);
}

// Goes through the full search, so that its answer is by construction the first entry of
// GetComponentsInChildren. An empty result gives null, which is nil in Lua.
Component* FirstInChildren(SceneObject& object, Type type, Flag inactive) {
  std::vector<Component*> found = InChildren(object, type, inactive);
  return found.empty() ? nullptr : found.front();
}

// Starts at the object itself, so its own component wins over an ancestor's, and ends after the
// root, whose parent is null. Unlike the searches below an object, it takes no flag for inactive
// ones.
Component* InParent(SceneObject& object, Type type) {
  for (Transform* node = &object.GetTransform(); node; node = node->Parent()) {
    if (Component* component = node->Owner().GetComponent(type)) return component;
  }
  return nullptr;
}

// What an object and its components both answer.
template <class T>
void BindShared(Class<T>& bound) {
  // Writes through a component go to its object: setting the name or tag of a component changes
  // what the object and its other components report. The searches hand ObjectOf(self) to the
  // helpers above, so an object and any of its components give the same answers. The word template
  // before GetComponents is needed because the type of ObjectOf(self) depends on T.
  bound.Property("transform", &T::GetTransform)
      .Doc("the object's transform")
      .Property("name", &T::Name, [](T& self, std::string name) { ObjectOf(self).SetName(std::move(name)); })
      .Doc("the object's name")
      .Property(
          "tag", [](T& self) { return ObjectOf(self).Tag(); },
          [](T& self, std::string tag) { ObjectOf(self).SetTag(std::move(tag)); })
      .Doc("the object's tag, \"Untagged\" at first; Camera.main looks for \"MainCamera\"")
      .Method("GetComponent", [](T& self, Type type) { return ObjectOf(self).GetComponent(type); })
      .Doc(
          "the first component of that class or a class derived from it, named or given by its table; nil "
          "when there is none, and an unknown name is an error")
      .Method(
          "GetComponents",
          [](T& self, Type type) { return OfType(ObjectOf(self).template GetComponents<Component>(), type); })
      .Doc("every component of that class on the object")
      .Method("GetComponentInParent", [](T& self, Type type) { return InParent(ObjectOf(self), type); })
      .Doc("on the object or the nearest ancestor that has one")
      .Method(
          "GetComponentInChildren",
          [](T& self, Type type, Flag inactive) { return FirstInChildren(ObjectOf(self), type, inactive); })
      .Doc("on the object or a descendant, depth first; inactive ones only when the flag is true")
      .Method("GetComponentsInChildren",
              [](T& self, Type type, Flag inactive) { return InChildren(ObjectOf(self), type, inactive); })
      .Doc("on the object and its descendants, depth first; inactive ones only when the flag is true");
}

// With 3 children, 1 gives the first and 3 the last, while 0 and 4 are errors. std::ssize gives a
// signed size, so the comparison with an int mixes no signs.
Transform* GetChild(Transform& transform, int position) {
  const std::vector<Transform*>& children = transform.Children();
  if (position < 1 || position > std::ssize(children)) {
    throw Error("\"{}\" has {} children, counted from 1; there is no child {}", transform.Name(),
                children.size(), position);
  }
  return children[position - 1];
}

// Without the flag the world placement is kept, as it is when a script sets the parent property. A
// null parent makes the transform a root.
void SetParent(Transform& transform, Transform* parent, Flag keepWorld) {
  transform.SetParent(
      parent, keepWorld.value_or(true) ? Transform::Keep::WorldPlacement : Transform::Keep::LocalPlacement);
}

// Destroying what is already gone is not an error.
template <class Action>
void End(Object* object, Action action) {
  // Picks the case by the object's real type. The action is called with a SceneObject or with a
  // Component, so it has to accept both, which the callers do with a generic lambda. A null
  // pointer fails every cast and falls through to the end, where nothing happens.
  if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) return action(*sceneObject);
  if (auto* component = dynamic_cast<Component*>(object)) return action(*component);
  // An asset is unloaded here and the action never runs, so a delay given to Destroy has no effect
  // on it.
  if (auto* asset = dynamic_cast<Asset*>(object)) return asset->Unload();
  // Reached with a live object of some other kind, such as a property block, or with null, which
  // must pass quietly.
  if (object) throw Error("only scene objects, components and assets can be destroyed");
}

// A missing delay counts as 0. The lambda may refer to the parameter because End calls it before
// returning.
void DestroyLater(Object* object, std::optional<float> delay) {
  End(object, [&](auto& target) { Destroy(target, delay.value_or(0)); });
}

// Differs from DestroyLater for objects and components; an asset is unloaded at once by both.
void DestroyNow(Object* object) {
  End(object, [](auto& target) { DestroyImmediate(target); });
}

void BindTransform() {
  // The parent setter is a lambda because it leaves out SetParent's second argument, and a member
  // pointer would lose the default. The sibling index is shifted by one both ways: setting 1
  // passes 0, and setting 0 or -5 is raised to 1 first and passes 0 too, while a place past the
  // end is left for Transform to clamp. LookAt is bound twice, with the point alone and with the
  // up direction as well, and the doc after the first serves both.
  Class<Transform, Component>("Engine.Transform")
      .Doc(
          "Where a scene object stands, in the hierarchy and in space; every object has one. It can also "
          "carry a rectangle anchored in its parent's, as in the user interface; setting a rectangle member "
          "gives "
          "it one, starting at 100 by 100, centred.")
      .Property("parent", &Transform::Parent,
                [](Transform& self, Transform* parent) { self.SetParent(parent); })
      .Doc(
          "nil for a root; setting it keeps the world placement. A move under itself, or between a template "
          "and the scene, is an error")
      .Property("root", &Transform::Root)
      .Doc("the topmost ancestor, or itself")
      .Property("children", &Transform::Children)
      .Doc("a copy, in sibling order")
      .Property("childCount", [](Transform& self) { return self.Children().size(); })
      .Method("GetChild", &GetChild)
      .Doc("counted from 1; one beyond the children is an error")
      .Method("Find", &Transform::Find)
      .Doc(
          "a child by name, or a descendant by names joined with \"/\", where \"..\" steps up; inactive ones "
          "count, and nil when there is none")
      .Method("SetParent", &SetParent)
      .Doc("the flag false keeps the local placement instead of the world one; nil makes it a root")
      .Method("IsChildOf", &Transform::IsChildOf)
      .Doc("true for the transform itself too")
      .Method("GetSiblingIndex", [](Transform& self) { return self.SiblingIndex() + 1; })
      .Doc("its place among its siblings, from 1")
      .Method("SetSiblingIndex",
              [](Transform& self, int position) { self.SetSiblingIndex(std::max(position, 1) - 1); })
      .Doc("moves it to that place, from 1; a place outside is clamped")
      .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
      .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
      .Property("position", &Transform::Position, &Transform::SetPosition)
      .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
      .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
      .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
      .Doc("in degrees, each from 0 up to 360")
      .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
      .Doc("in degrees, each from 0 up to 360")
      .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
      .Property("worldScale", &Transform::WorldScale)
      .Doc("the product of the scales above it; exact unless a turned child is scaled unevenly")
      .Property("right", &Transform::Right)
      .Doc("its +X in the world")
      .Property("up", &Transform::Up)
      .Doc("its +Y in the world")
      .Property("forward", &Transform::Forward)
      .Doc("its +Z in the world")
      .Method("LookAt", [](Transform& self, Vector3 point) { self.LookAt(point); })
      .Doc("turns its +Z to the point, keeping +Y as near to up (by default +Y) as it can")
      .Method("LookAt", &Transform::LookAt)
      .Method("TransformPoint", &Transform::TransformPoint)
      .Doc("a point of its local space in the world")
      .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
      .Doc("a world point in its local space; an axis scaled to nothing gives 0")
      .Property("rect", &Transform::LocalRect)
      .Doc("the rectangle in local space, with the pivot at the origin; empty without one")
      .Property("anchorMin", &Transform::AnchorMin, &Transform::SetAnchorMin)
      .Doc("fractions of the parent's rectangle")
      .Property("anchorMax", &Transform::AnchorMax, &Transform::SetAnchorMax)
      .Doc("fractions of the parent's rectangle")
      .Property("pivot", &Transform::Pivot, &Transform::SetPivot)
      .Doc("a fraction of its own rectangle: the point that its position places")
      .Property("anchoredPosition", &Transform::AnchoredPosition, &Transform::SetAnchoredPosition)
      .Doc("the pivot's offset from its place between the anchors")
      .Property("sizeDelta", &Transform::SizeDelta, &Transform::SetSizeDelta)
      .Doc("the size beyond the span of the anchors, which is the whole size when they coincide")
      .Property("offsetMin", &Transform::OffsetMin, &Transform::SetOffsetMin)
      .Doc("the offset of the bottom left corner from its anchor")
      .Property("offsetMax", &Transform::OffsetMax, &Transform::SetOffsetMax)
      .Doc("the offset of the top right corner from its anchor")
      .Method("GetWorldCorners", &Transform::WorldCorners)
      .Doc("bottom left, top left, top right and bottom right, in the world");
}

}  // namespace

// Objects and components come first, then the transform, then the functions that belong to no
// class.
void BindScene() {
  // The object's own members are bound in the argument, and BindShared then adds the common ones
  // to the same class. The class object is a temporary that lasts for this whole statement, long
  // enough for the reference that BindShared takes.
  BindShared(
      Class<SceneObject>("Engine.SceneObject")
          .Doc(
              "A named node of the scene, made of a transform and other components. The scene keeps it until "
              "it is destroyed; a loaded template is a tree of them outside the scene that is never active.")
          .Function("New",
                    [](std::optional<std::string> name, Transform* parent) {
                      // The name is moved out of the optional, and a missing one becomes "Object";
                      // an empty string is a name that was given and stays empty. Create returns a
                      // reference, which is handed on as a pointer to an object that the scene
                      // keeps.
                      return &SceneObject::Create(std::move(name).value_or("Object"), parent);
                    })
          .Doc("a new active object, \"Object\" by default, and a root unless a parent is given")
          .Function("Find", [](std::string_view path,
                               Flag inactive) { return SceneObject::Find(path, InactiveIf(inactive)); })
          .Doc("the first active object of that name in the scene, or its descendant when the path goes on "
               "with \"/\"; a leading \"/\" looks among the roots only, and the flag true looks at inactive "
               "objects too")
          .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
          .Doc("from 0 to 31; another is an error. Cameras and ray casts see an object by its layer")
          .Property("activeSelf", &SceneObject::ActiveSelf)
          .Doc("its own switch, as SetActive left it")
          .Property("activeInHierarchy", &SceneObject::ActiveInHierarchy)
          .Doc("true when it and all its ancestors are switched on")
          .Method("SetActive", &SceneObject::SetActive)
          .Doc("switches it on or off; enabling and disabling hooks run below it before this returns")
          .Method("KeepAcrossScenes", &SceneObject::KeepAcrossScenes)
          .Doc("the whole tree that it stands in survives scene loads")
          .Method("AddComponent", [](SceneObject& self, Type type) { return &self.AddComponent(type); })
          .Doc("on an active object the new component has been created and enabled when this returns; an "
               "error for an abstract class, an unknown name or an object being destroyed"));

  // The members sceneObject and gameObject share one getter. A component's enabled is its own
  // switch: on an object that is switched off it can read true while isActiveAndEnabled reads
  // false.
  BindShared(
      Class<Component>("Engine.Component")
          .Doc("A piece of data or behaviour on a scene object, which owns it.")
          .Property("sceneObject", &Component::Owner)
          .Doc("the object that owns it")
          .Property("gameObject", &Component::Owner)
          .Doc("the same as sceneObject")
          .Property("enabled", &Component::Enabled, &Component::SetEnabled)
          .Doc("a disabled component takes no frame hooks, and a disabled renderer or graphic draws nothing")
          .Property("isActiveAndEnabled", &Component::IsActiveAndEnabled)
          .Doc("true while it is enabled on an object that is active in the scene"));

  // Comes after Component, the base that Transform is bound with.
  BindTransform();

  // Destroy and DestroyImmediate go through the wrappers above, which accept nil and assets as
  // well; the others are bound directly. LayerNamed and LayerName are opposite lookups, and each
  // reports a miss in its own way, with -1 or an empty name, so a script has to test for that
  // before it uses the result.
  Table("Engine")
      .Function("Instantiate", &Instantiate)
      .Doc(
          "a copy of the object and its descendants, with references among them pointing into the copy; the "
          "copy's hooks run once it all stands. The original may be a loaded template")
      .Function("Destroy", &DestroyLater)
      .Doc(
          "at the end of the frame, or of the first frame after that many scaled seconds; an asset is "
          "unloaded at once. Nil or what is gone already is no error, but a template's object or a transform "
          "is")
      .Function("DestroyImmediate", &DestroyNow)
      .Doc("runs the last hooks and ends it now; what is gone already is no error")
      .Function("LayerNamed", &LayerNamed)
      .Doc("the layer of that name in the settings; -1 when there is none")
      .Function("LayerName", &LayerName)
      .Doc("empty when the layer has no name")
      .Function("SortingLayerNamed", &SortingLayerNamed)
      .Doc("the sorting layer's id, its place in the settings from the back; -1 when none has that name");
}

}  // namespace fenmo::lua
