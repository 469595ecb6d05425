/*
 * Collects the items that a camera sees and sorts light places that point to them by index, so the
 * items themselves never move. Gather clears and sorts, so PutOnTop must follow it; what it
 * appends stays last.
 */
#include "engine/render/draw_order.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace fenmo {

void DrawOrder::Gather(const Camera* camera) {
  items_.clear();
  places_.clear();
  Material& plain = Material::Default();
  Vector3 sight = camera ? camera->GetTransform().Forward() : Vector3();

  for (Drawable* drawable : Drawable::All()) {
    if (!drawable->IsSeenBy(camera)) continue;
    Guarded([&] { drawable->Draw(camera, items_); });
    int layer = drawable->SortingLayerId();
    float distance = glm::dot(drawable->GetTransform().Position(), sight);
    // Sorting needs numbers that compare.
    if (std::isnan(distance)) distance = 0;

    // Before each Draw both lists are equally long, so this covers just the items that the
    // drawable added.
    for (size_t i = places_.size(); i < items_.size(); ++i) {
      DrawItem& item = items_[i];
      if (!item.material) item.material = &plain;
      int queue = item.canvas ? transparentQueue : item.material->RenderQueue();
      // The distance is negated to put far items first. The index comes last, so ties keep the
      // order in which they were added.
      places_.push_back({queue > lastOpaqueQueue, layer, drawable->SortingOrder(), queue, -distance, i});
    }
  }
  if (!std::is_sorted(places_.begin(), places_.end())) std::sort(places_.begin(), places_.end());
}

void DrawOrder::PutOnTop(const DrawList& items) {
  for (DrawItem item : items) {
    if (!item.material) item.material = &Material::Default();
    places_.push_back({.item = items_.size()});
    items_.push_back(item);
  }
}

}  // namespace fenmo
