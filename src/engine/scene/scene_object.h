#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace fenmo {

// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };

// A named node of the scene, made of a transform and other components. The scene owns it until it is
// destroyed. A template is a tree of scene objects that stands outside the scene and is never active.
// Main thread only.
class SceneObject final : public Object {
  struct Key {};

 public:
  // A new, active object; a root unless a parent is given.
  static SceneObject& Create(std::string name, Transform* parent = nullptr);

  // The first object of that name anywhere in the scene, or its descendant when `path` goes on with
  // "/". A leading "/" looks among the roots only.
  static SceneObject* Find(std::string_view path, Inactive inactive = Inactive::Skip);
  // In the order in which they became roots.
  static const std::list<SceneObject*>& Roots();

  SceneObject(Key, std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  // Raises an Error unless 0 to 31.
  void SetLayer(int layer);

  Transform& GetTransform() const { return *transform_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  bool IsTemplate() const { return isTemplate_; }

  // Lets the tree that this object is in survive scene loads, while its present root stays a root.
  void KeepAcrossScenes() { transform_->Root().Owner().kept_ = true; }
  bool IsKeptAcrossScenes() const { return kept_; }

  // On an active object, OnCreate and OnEnable run before this returns.
  Component& AddComponent(const ComponentType& type);
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(TypeOf<T>()));
  }

  // The transform comes first.
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

  Component* GetComponent(const ComponentType& type) const;

  // In all of these T may also be a base class or an interface.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAddComponent() {
    T* present = GetComponent<T>();
    return present ? *present : AddComponent<T>();
  }

  // Raises an Error that names the object when it has none.
  template <class T>
  T& RequireComponent() const {
    T* component = GetComponent<T>();
    if (!component) ThrowMissingComponent(typeid(T));
    return *component;
  }

  // On this object or its nearest ancestor that has one.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* node = transform_; node; node = node->Parent()) {
      if (T* component = node->Owner().GetComponent<T>()) return component;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  // On this object and its descendants, in the order of Tree.
  template <class T>
  std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    for (const SceneObject* object : Tree(inactive)) object->Collect(found);
    return found;
  }

  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Skip) {
    for (const SceneObject* object : Tree(inactive)) {
      if (T* component = object->GetComponent<T>()) return component;
    }
    return nullptr;
  }

  // This object and its descendants, depth first. Skipping leaves out each descendant that is switched
  // off with all below it, and so also works within a template.
  std::vector<SceneObject*> Tree(Inactive inactive = Inactive::Include);

  // Has every component perform the named operation. False when none knows it.
  bool Send(std::string_view operation, const CallArgument& argument = {});

  // Calls a notification hook on the created components of this object.
  void Notify(void (Component::*hook)());

  std::shared_ptr<Object> Keeper() override { return isTemplate_ ? templateAsset_.lock() : nullptr; }

 private:
  friend class Transform;
  friend class TreeBuilder;
  friend class Destroyer;

  // Not in the scene and not active.
  static SceneObject& Make(std::string name);
  Component& Attach(std::shared_ptr<Component> component, const ComponentType& type);
  void ListAsRoot(bool listed);

  bool IsDying() const { return dying_; }
  void CheckCanAdopt() const;

  void RefreshActivity();
  void CollectActivityChanges(bool parentActive, std::vector<Component*>& affected);
  void NotifyTree(void (Component::*hook)());

  // Runs the last hooks of the tree, and then takes it out of the scene into `remains`.
  void TearDown(std::vector<std::shared_ptr<Object>>& remains);
  void Remove(Component& component, std::vector<std::shared_ptr<Object>>& remains);

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }

  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

  std::string name_;
  std::string tag_ = "Untagged";
  Transform* transform_ = nullptr;
  std::vector<std::shared_ptr<Component>> components_;
  // The scene's ownership, given up by destruction.
  std::shared_ptr<SceneObject> self_;
  std::weak_ptr<Object> templateAsset_;
  std::optional<std::list<SceneObject*>::iterator> rootEntry_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isTemplate_ = false;
  bool kept_ = false;
  bool dying_ = false;
};

// A copy of the object and its descendants with the same name and local placement. References among the
// original's objects become references among the copy's. Its hooks run once the whole copy stands.
SceneObject& Instantiate(SceneObject& original, Transform* parent = nullptr);
// The same, switched off, so that its hooks wait for SetActive.
SceneObject& InstantiateInactive(SceneObject& original, Transform* parent = nullptr);

// At the end of the frame, or of the first frame after `delay` scaled seconds.
void Destroy(SceneObject& object, double delay = 0);
void Destroy(Component& component, double delay = 0);

// Runs the last hooks and ends the object now. Its memory stays until the end of the frame, so the
// callbacks that are running unwind safely.
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);

}  // namespace fenmo
