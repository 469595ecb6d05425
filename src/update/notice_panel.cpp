/*
 * Makes and removes the copies of templates that stand under the notice object of the scene, and
 * finds the parts within them. The caller holds the copy in a handle, which CloseNoticePanel
 * empties.
 */
#include "update/notice_panel.h"

#include "base/error.h"
#include "host/resource_manager.h"

namespace fenmo {

SceneObject* CreateNoticePanel(std::string_view path, std::string_view assetname) {
  SceneObject* root = SceneObject::Find("AppMain/UIRoot/Canvas/FX_NOTICE");
  auto* resources = FindManager<ResourceManager>();
  // Nothing is loaded unless the parent object and the manager both exist.
  Handle<SceneObject> original = root && resources ? resources->LoadPrefab(path, assetname, true) : nullptr;
  if (!original) return nullptr;

  SceneObject& panel = Instantiate(*original, &root->GetTransform());
  panel.GetTransform().SetLocalPosition(Vector3(0));
  panel.GetTransform().SetLocalScale(Vector3(1));
  return &panel;
}

// The handle is emptied before the object is destroyed, so a second call finds null and does
// nothing.
void CloseNoticePanel(Handle<SceneObject>& panel) {
  if (SceneObject* shown = std::exchange(panel, nullptr).Get()) DestroyImmediate(*shown);
}

SceneObject& ChildOf(const SceneObject& panel, std::string_view path) {
  Transform* child = panel.GetTransform().Find(path);
  if (!child) throw Error("the template \"{}\" needs an object \"{}\"", panel.Name(), path);
  return child->Owner();
}

}  // namespace fenmo
