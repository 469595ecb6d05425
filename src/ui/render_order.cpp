/*
 * Rewrites layers and draw orders over whole trees of objects. The order functions collect their
 * drawables through Under and change them in place. There are two ways of making room:
 * AdjustRenderOrder shifts a tree upward and keeps its gaps, while UpdateRenderOrder packs it
 * densely above a floor. Both return a number from which a caller can go on stacking the next
 * tree.
 */
#include "ui/render_order.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/render/drawable.h"
#include "engine/scene/layers.h"

namespace fenmo {
namespace {

std::vector<Drawable*> Under(SceneObject& root, bool includeInactive) {
  return root.GetComponentsInChildren<Drawable>(includeInactive ? Inactive::Include : Inactive::Skip);
}

// The sum is formed in 64 bits and clamped before it narrows back to int.
int Raised(int order, int64_t amount) { return Saturate<int>(static_cast<double>(order + amount)); }

}  // namespace

void Util::SetLayer(SceneObject& go, int layer) {
  for (SceneObject* object : go.Tree()) object->SetLayer(layer);
}

int Util::GetFishPlexaLayer(int layer) {
  static std::map<int, int> fishLayer2Layer;
  auto [entry, isNew] = fishLayer2Layer.try_emplace(layer);
  // The result is kept for the rest of the run, -1 included.
  if (isNew) entry->second = LayerNamed(fmt::format("3d_combat_{}", layer));
  return entry->second;
}

void Util::SetRenderOrder(SceneObject& root, int orderInLayer, bool includeInactive) {
  for (Drawable* each : Under(root, includeInactive)) each->SetSortingOrder(orderInLayer);
}

void Util::SetRenderLayer(SceneObject& root, std::string_view sortingLayerName, bool includeInactive) {
  for (Drawable* each : Under(root, includeInactive)) each->SetSortingLayer(sortingLayerName);
}

int Util::AdjustRenderOrder(SceneObject& root, int orderInLayer, bool includeInactive) {
  std::vector<Drawable*> all = Under(root, includeInactive);
  int64_t shift = 0;
  // Starting from 0 leaves a tree that is already high enough where it is. Orders 3 and 7 with an
  // orderInLayer of 10 give a shift of 7, so they become 10 and 14 and the return is 17.
  for (const Drawable* each : all) shift = std::max(shift, int64_t{orderInLayer} - each->SortingOrder());
  for (Drawable* each : all) each->SetSortingOrder(Raised(each->SortingOrder(), shift));
  return Raised(orderInLayer, shift);
}

int Util::AdjustRenderOrderAndLayer(SceneObject& root, int layerID, int orderInLayer, bool includeInactive) {
  SetRenderLayer(root, SortingLayerName(layerID), includeInactive);
  return AdjustRenderOrder(root, orderInLayer, includeInactive);
}

int Util::UpdateRenderOrder(SceneObject& root, int minOrder, bool includeInactive) {
  std::vector<Drawable*> sortingOrderList = Under(root, includeInactive);
  std::ranges::sort(sortingOrderList, ArrayListOrderSort());
  int given = minOrder;
  std::optional<int> previous;
  for (Drawable* each : sortingOrderList) {
    // The empty previous differs from the first order, so numbering begins at minOrder + 1, and
    // equal orders share a number: 5, 5 and 9 with a minOrder of 100 become 101, 101 and 102. An
    // empty tree returns minOrder.
    if (std::exchange(previous, each->SortingOrder()) != each->SortingOrder()) given = Raised(given, 1);
    each->SetSortingOrder(given);
  }
  return given;
}

int Util::UpdateRenderOrderAndLayer(SceneObject& root, int layerID, int minOrder, bool includeInactive) {
  SetRenderLayer(root, SortingLayerName(layerID), includeInactive);
  return UpdateRenderOrder(root, minOrder, includeInactive);
}

int Util::GetRenderOrder(const Object* a) {
  const auto* drawable = dynamic_cast<const Drawable*>(a);
  return drawable && drawable->IsLive() ? drawable->SortingOrder() : 0;
}

void Util::SetRenderOrder(Object* a, int order) {
  auto* drawable = dynamic_cast<Drawable*>(a);
  if (drawable && drawable->IsLive()) drawable->SetSortingOrder(order);
}

}  // namespace fenmo
