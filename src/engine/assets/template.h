#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/tree_builder.h"

namespace fenmo {

// A tree of objects to make copies of, from a ".template.json" file (see docs/assets.md). A handle to
// any of its objects keeps it loaded.
class Template final : public Asset {
 public:
  static std::shared_ptr<Template> Load(AssetFile& file);
  ~Template() override { Template::OnUnload(); }

  SceneObject& Root() const { return *root_; }

 private:
  void OnUnload() override;

  SceneObject* root_ = nullptr;
};

// The root object of a template, or nothing.
Handle<SceneObject> RootOf(const Handle<Template>& asset);

// An asset as its users know it: a template stands for its root object, any other for itself.
Handle<Object> AsUsed(const Handle<Asset>& asset);

// Fills the builder's root from the description of an object.
void ReadTree(const Json& description, AssetFile& file, TreeBuilder& builder);

}  // namespace fenmo
