/*
 * Controls where an effect is drawn, through the render queue of its materials, its sorting orders
 * or its position. Perform maps the names of the three operations to the methods and returns false
 * for any other name.
 */
#include "ui/effects/set_render_queue.h"

#include "engine/render/renderer.h"
#include "ui/render_order.h"

namespace fenmo {

void SetRenderQueue::UpdateQueue() {
  for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>()) {
    for (const Handle<Material>& material : renderer->OwnMaterials()) {
      if (material) material->SetRenderQueue(m_queue);
    }
  }
}

void SetRenderQueue::AdjustOrderInLayer() { Util::AdjustRenderOrder(Owner(), 10, true); }

void SetRenderQueue::UpdateWorldPosition() {
  // The sum is kept in a declared field. From 0, the first call gives (10, 10, 0) and the second
  // (20, 20, 0), wherever the object was before.
  posValue += 10;
  GetTransform().SetPosition({posValue, posValue, 0});
}

void SetRenderQueue::DeclareFields(Fields& field) {
  field("m_queue", m_queue);
  field("posValue", posValue);
}

bool SetRenderQueue::Perform(std::string_view operation, const CallArgument&) {
  if (operation == "UpdateQueue") {
    UpdateQueue();
  } else if (operation == "AdjustOrderInLayer") {
    AdjustOrderInLayer();
  } else if (operation == "UpdateWorldPosition") {
    UpdateWorldPosition();
  } else {
    return false;
  }
  return true;
}

}  // namespace fenmo
