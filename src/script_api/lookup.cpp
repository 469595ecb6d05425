/*
 * Finds objects by their path in the hierarchy and empties containers, with a null result or no
 * action when a link is absent.
 */
#include "script_api/lookup.h"

namespace fenmo::Util {

SceneObject* Child(Transform& go, std::string_view subnode) {
  Transform* found = go.Find(subnode);
  return found ? &found->Owner() : nullptr;
}

SceneObject* Peer(Transform& go, std::string_view subnode) {
  return go.Parent() ? Child(*go.Parent(), subnode) : nullptr;
}

void ClearChild(Transform* go) {
  if (!go) return;
  // Destroy takes effect at the end of the frame, so the list of children does not change during
  // this walk.
  for (auto child = go->Children().rbegin(); child != go->Children().rend(); ++child)
    Destroy((*child)->Owner());
}

}  // namespace fenmo::Util
