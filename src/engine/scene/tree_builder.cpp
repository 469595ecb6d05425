/*
 * Builds object trees outside the scene, then hands them over or makes them templates.
 * Instantiating copies in two passes: first the objects and components are made and paired with
 * their originals, then the fields are copied, with references looked up among those pairs.
 * EnterScene and BecomeTemplate release the builder's root, while EnterSceneAsRoots only moves its
 * children out and leaves the emptied root for the destructor to end.
 */
#include "engine/scene/tree_builder.h"

#include <algorithm>

#include "engine/scene/destroyer.h"
#include "engine/scene/fields.h"

namespace fenmo {
namespace {

class TreeCopy final : CopyContext {
 public:
  TreeCopy(SceneObject& original, TreeBuilder& builder) {
    CopyObject(original, builder.Root(), builder);
    // CopyOf searches by halves, so the pairs must be in order of the original's address before
    // the first field is copied.
    std::ranges::sort(copies_);
    // Fields wait until every twin exists, since one may refer to an object that stands later in
    // the tree.
    for (auto [from, to] : components_) Fields::Of(*to).CopyFrom(Fields::Of(*from), *this);
  }

 private:
  void CopyObject(SceneObject& original, SceneObject& copy, TreeBuilder& builder) {
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.SetActive(original.ActiveSelf());
    copy.GetTransform().CopyPlacement(original.GetTransform());
    copies_.emplace_back(&original, &copy);
    copies_.emplace_back(&original.GetTransform(), &copy.GetTransform());

    for (const auto& component : original.Components()) {
      // The copy was made with a transform of its own, which CopyPlacement has already filled.
      if (component.get() == &original.GetTransform()) continue;
      Component& twin = copy.AddComponent(component->Type());
      twin.SetEnabled(component->Enabled());
      copies_.emplace_back(component.get(), &twin);
      components_.emplace_back(component.get(), &twin);
    }
    for (const Transform* child : original.GetTransform().Children()) {
      CopyObject(child->Owner(), builder.AddChild(copy, child->Name()), builder);
    }
  }

  // A reference that leads out of the copied tree comes back unchanged, so the copy shares its
  // target with the original.
  Object* CopyOf(Object* original) const override {
    auto entry = std::ranges::lower_bound(copies_, original, {}, &std::pair<Object*, Object*>::first);
    return entry != copies_.end() && entry->first == original ? entry->second : original;
  }

  std::vector<std::pair<Object*, Object*>> copies_;
  std::vector<std::pair<Component*, Component*>> components_;
};

}  // namespace

TreeBuilder::TreeBuilder(std::string rootName) : root_(&SceneObject::Make(std::move(rootName))) {}

TreeBuilder::~TreeBuilder() {
  if (root_) Destroyer::EndNow(*root_);
}

SceneObject& TreeBuilder::AddChild(SceneObject& parent, std::string name) {
  SceneObject& child = SceneObject::Make(std::move(name));
  child.GetTransform().Relink(&parent.GetTransform());
  return child;
}

SceneObject& TreeBuilder::EnterScene(Transform* parent) {
  Transform& transform = root_->GetTransform();
  // Comes before root_ is given up: if the check throws, the destructor still ends the tree.
  transform.CheckMove(parent);
  SceneObject& root = *std::exchange(root_, nullptr);
  transform.Relink(parent);
  // Anchors are fractions of the parent's rectangle, so this has to follow Relink.
  transform.LayOutRect();
  root.RefreshActivity();
  if (parent) parent->Owner().Notify(&Component::OnChildrenChanged);
  return root;
}

void TreeBuilder::EnterSceneAsRoots() {
  // A copy of the list, because each Relink takes a child out of the original.
  std::vector<Transform*> roots = root_->GetTransform().Children();
  std::vector<Component*> affected;
  for (Transform* root : roots) {
    root->Relink(nullptr);
    root->Owner().CollectActivityChanges(true, affected);
  }
  for (Component* component : affected) component->Settle();
}

SceneObject& TreeBuilder::BecomeTemplate(const std::shared_ptr<Object>& asset) {
  for (SceneObject* object : root_->Tree()) {
    object->isTemplate_ = true;
    object->templateAsset_ = asset;
  }
  return *std::exchange(root_, nullptr);
}

void DiscardTemplate(SceneObject& root) { Destroyer::EndNow(root); }

SceneObject& Instantiate(SceneObject& original, Transform* parent) {
  TreeBuilder builder(original.Name());
  TreeCopy copy(original, builder);
  return builder.EnterScene(parent);
}

SceneObject& InstantiateInactive(SceneObject& original, Transform* parent) {
  TreeBuilder builder(original.Name());
  TreeCopy copy(original, builder);
  // Must precede EnterScene, which refreshes the activity; afterwards, an active copy would
  // already have entered as such.
  builder.Root().SetActive(false);
  return builder.EnterScene(parent);
}

}  // namespace fenmo
