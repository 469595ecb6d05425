/*
 * Creates and finds scene objects, and carries changes of activity, notifications and destruction
 * through their trees. An object is active when its own switch is on and its parent is active or,
 * without a parent, when it is listed among the roots. Such a change is written to the whole tree
 * first, and the affected components settle afterwards. Destruction marks the tree as dying, runs
 * its last hooks, unlinks it and hands its ownership to the caller's `remains`. Since hooks can
 * change the scene, the loops that run them go by index or over a list gathered beforehand.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "base/error.h"
#include "base/strings.h"
#include "engine/core/log.h"
#include "engine/scene/layers.h"
#include "engine/scene/tree_builder.h"

namespace fenmo {
namespace {

std::list<SceneObject*> roots;

void CollectTree(SceneObject& object, Inactive inactive, std::vector<SceneObject*>& tree) {
  // The starting object goes in without a test of its switch; skipping applies to the descendants.
  tree.push_back(&object);
  for (const Transform* child : object.GetTransform().Children()) {
    if (inactive == Inactive::Include || child->Owner().ActiveSelf())
      CollectTree(child->Owner(), inactive, tree);
  }
}

struct Search {
  std::string_view first;
  std::string_view rest;
  bool rootsOnly;
  Inactive inactive;

  bool Admits(const SceneObject& object) const {
    return inactive == Inactive::Include || object.ActiveInHierarchy();
  }

  SceneObject* From(SceneObject& object) const {
    // Nothing below an object that is inactive in the hierarchy can be active, so its whole branch
    // is passed over.
    if (!Admits(object)) return nullptr;
    if (object.Name() == first) {
      // An empty rest yields the object itself. When the rest leads nowhere, the search goes on
      // below, as another object of the same name may have the wanted descendant.
      Transform* found = object.GetTransform().Find(rest);
      if (found && Admits(found->Owner())) return &found->Owner();
    }
    if (rootsOnly) return nullptr;
    for (const Transform* child : object.GetTransform().Children()) {
      if (SceneObject* found = From(child->Owner())) return found;
    }
    return nullptr;
  }
};

}  // namespace

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
  TreeBuilder builder(std::move(name));
  return builder.EnterScene(parent);
}

SceneObject* SceneObject::Find(std::string_view path, Inactive inactive) {
  bool rootsOnly = path.starts_with('/');
  // Drops one character or none. "/Menu/Title" becomes the first name "Menu" and the rest
  // "/Title", whose leading slash Transform::Find ignores.
  path.remove_prefix(rootsOnly);
  std::string_view first = path.substr(0, path.find('/'));
  Search search{first, path.substr(first.size()), rootsOnly, inactive};
  for (SceneObject* root : roots) {
    if (SceneObject* found = search.From(*root)) return found;
  }
  return nullptr;
}

const std::list<SceneObject*>& SceneObject::Roots() { return roots; }

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= layerCount)
    throw Error("a layer must be from 0 to {}, not {}", layerCount - 1, layer);
  layer_ = layer;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) == active) return;
  RefreshActivity();
  if (Transform* parent = transform_->Parent()) parent->Owner().Notify(&Component::OnChildExtentChanged);
}

Component& SceneObject::AddComponent(const ComponentType& type) {
  if (!type.make) throw Error(NotAddableText(type));
  if (dying_) throw Error("\"{}\" is being destroyed and cannot take a {}", name_, type.name);
  Component& component = Attach(type.make(), type);
  component.Settle();
  return component;
}

Component* SceneObject::GetComponent(const ComponentType& type) const {
  for (const auto& component : components_) {
    if (type.is(*component)) return component.get();
  }
  return nullptr;
}

std::vector<SceneObject*> SceneObject::Tree(Inactive inactive) {
  std::vector<SceneObject*> tree;
  CollectTree(*this, inactive, tree);
  return tree;
}

bool SceneObject::Send(std::string_view operation, const CallArgument& argument) {
  bool known = false;
  // The list is a copy, so an operation may add or remove components. Liveness is tested at each
  // turn because an earlier operation may have ended a later component.
  for (Component* component : GetComponents<Component>()) {
    if (component->IsLive() && !Guarded([&] { known |= component->Perform(operation, argument); }))
      known = true;
  }
  return known;
}

void SceneObject::Notify(void (Component::*hook)()) {
  // By index and past the transform: a hook may change the list.
  for (size_t i = 1; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.created_ && !component.dying_) Guarded([&] { (component.*hook)(); });
  }
}

void SceneObject::NotifyTree(void (Component::*hook)()) {
  // Tree includes inactive objects by default, so the hook reaches them too.
  for (SceneObject* object : Tree()) object->Notify(hook);
}

SceneObject& SceneObject::Make(std::string name) {
  auto object = std::make_shared<SceneObject>(Key(), std::move(name));
  // The object owns itself through this pointer and so lives until TearDown moves the pointer out.
  object->self_ = object;
  auto transform = std::make_shared<Transform>(*object);
  object->transform_ = transform.get();
  // The transform must be attached before any other component: Notify and CollectActivityChanges
  // skip index 0 on the strength of it.
  object->Attach(std::move(transform), TypeOf<Transform>());
  return *object;
}

Component& SceneObject::Attach(std::shared_ptr<Component> component, const ComponentType& type) {
  component->owner_ = this;
  component->type_ = &type;
  return *components_.emplace_back(std::move(component));
}

void SceneObject::ListAsRoot(bool listed) {
  if (listed == rootEntry_.has_value()) return;
  if (listed) {
    // The stored iterator allows removal without a search. Iterators of a std::list stay valid
    // while other roots come and go.
    rootEntry_ = roots.insert(roots.end(), this);
  } else {
    roots.erase(*std::exchange(rootEntry_, std::nullopt));
    kept_ = false;
  }
}

void SceneObject::CheckCanAdopt() const {
  if (dying_) throw Error("\"{}\" is being destroyed and cannot take a child", name_);
  if (isTemplate_) throw Error("\"{}\" belongs to a template and cannot take a child", name_);
}

// The whole tree changes before the first hook runs, so every hook sees a consistent scene.
void SceneObject::RefreshActivity() {
  const Transform* parent = transform_->Parent();
  std::vector<Component*> affected;
  // A parentless object that is not listed, such as one fresh from Make, counts as having an
  // inactive parent, so nothing in its tree becomes active.
  CollectActivityChanges(parent ? parent->Owner().activeInHierarchy_ : rootEntry_.has_value(), affected);
  for (Component* component : affected) component->Settle();
}

void SceneObject::CollectActivityChanges(bool parentActive, std::vector<Component*>& affected) {
  bool active = parentActive && activeSelf_;
  // Descendants depend on this result alone, so an unchanged one ends the walk. Switching an
  // object on under an inactive parent affects no component.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (size_t i = 1; i < components_.size(); ++i) affected.push_back(components_[i].get());
  for (const Transform* child : transform_->Children())
    child->Owner().CollectActivityChanges(active, affected);
}

// Everything in the tree stays live until its last hook has run, so that hook can still use its object.
void SceneObject::TearDown(std::vector<std::shared_ptr<Object>>& remains) {
  // A hook that destroys the same tree again while it is being torn down ends here.
  if (dying_) return;
  std::vector<SceneObject*> tree = Tree();
  // Marked before the first hook runs: from then on CheckCanAdopt and CheckMove refuse to move
  // objects into or out of the tree, so the list just taken stays complete.
  for (SceneObject* object : tree) object->dying_ = true;
  for (SceneObject* object : tree) {
    for (Component* component : object->GetComponents<Component>()) component->TearDown();
  }

  Transform* parent = transform_->Parent();
  // With the dying mark set, unlinking does not list the object as a root, and a former root
  // leaves the list.
  transform_->Relink(nullptr);
  for (SceneObject* object : tree) {
    for (const auto& component : object->components_) component->MarkDestroyed();
    object->MarkDestroyed();
    object->activeInHierarchy_ = false;
    // Ends the object's ownership of itself. `remains` now keeps the memory for as long as the
    // caller holds it.
    remains.push_back(std::move(object->self_));
  }
  if (parent) parent->Owner().Notify(&Component::OnChildrenChanged);
}

void SceneObject::Remove(Component& component, std::vector<std::shared_ptr<Object>>& remains) {
  if (component.dying_) return;
  component.TearDown();
  component.MarkDestroyed();
  // Looked up after the last hooks have run, since they may have shifted the list.
  auto entry = std::ranges::find(components_, &component, &std::shared_ptr<Component>::get);
  remains.push_back(std::move(*entry));
  components_.erase(entry);
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
  throw Error("\"{}\" has no {}", name_, ShortTypeName(type));
}

}  // namespace fenmo
