/*
 * Decides whether controls may be used by walking from an object up through its ancestors until a
 * group forbids it or cuts off those above.
 */
#include "engine/toolkit/canvas_group.h"

namespace fenmo {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
    const auto* group = node->Owner().GetComponent<CanvasGroup>();
    if (!group || !group->Enabled()) continue;
    // Tested before `ignoreParentGroups_`, since a group that ignores its parents still has its
    // own say.
    if (!group->interactable_) return false;
    if (group->ignoreParentGroups_) break;
  }
  return true;
}

void CanvasGroup::DeclareFields(Fields& field) {
  field("alpha", alpha_);
  field("interactable", interactable_);
  field("blocksRaycasts", blocksRaycasts_);
  field("ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace fenmo
