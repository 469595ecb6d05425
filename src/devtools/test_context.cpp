/*
 * Runs one of two trials on the component's own object: Perform calls the method that the
 * operation names, and returns false for any other name.
 */
#include "devtools/test_context.h"

#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace fenmo {

void TestContext::DeclareFields(Fields& field) { field("bingdong3d", bingdong3d); }

void TestContext::SkinMeshMaterialAdd() const {
  auto& renderer = Owner().RequireComponent<SkinnedMeshRenderer>();
  // The whole list is replaced, so a repeated call does not add `bingdong3d` twice.
  renderer.SetSharedMaterials({renderer.SharedMaterial(), bingdong3d});
}

void TestContext::PlayAnimation() const { Owner().RequireComponent<Animator>().Play("guangzhu2"); }

bool TestContext::Perform(std::string_view operation, const CallArgument&) {
  if (operation == "SkinMeshMaterialAdd") {
    SkinMeshMaterialAdd();
    return true;
  }
  if (operation != "PlayAnimation") return false;
  PlayAnimation();
  return true;
}

}  // namespace fenmo
