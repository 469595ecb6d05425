#pragma once

#include "engine/scene/scene_object.h"

namespace fenmo {

// Assembles a tree of objects outside the scene, where no hook runs, and hands it over whole. A tree
// that was not handed over is discarded with the builder.
class TreeBuilder {
 public:
  explicit TreeBuilder(std::string rootName);
  TreeBuilder(const TreeBuilder&) = delete;
  TreeBuilder& operator=(const TreeBuilder&) = delete;
  ~TreeBuilder();

  SceneObject& Root() const { return *root_; }
  SceneObject& AddChild(SceneObject& parent, std::string name);

  // The tree keeps its local placement, and its hooks run.
  SceneObject& EnterScene(Transform* parent);
  // Each child of the root enters the scene as a root, all before the first hook runs.
  void EnterSceneAsRoots();

  // Makes the tree a template. Handles into it keep `asset`, which ends it with DiscardTemplate.
  SceneObject& BecomeTemplate(const std::shared_ptr<Object>& asset);

 private:
  SceneObject* root_;
};

void DiscardTemplate(SceneObject& root);

}  // namespace fenmo
