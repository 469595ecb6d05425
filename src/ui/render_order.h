#pragma once

#include "engine/scene/scene_object.h"

// Layers and draw order, over whole trees of objects. "Under a root" means the canvases and renderers on
// the root and its descendants. An order that would overflow stops at the largest int. Main thread only.
namespace fenmo::Util {

// For the object and all its descendants.
void SetLayer(SceneObject& go, int layer);
// The layer "3d_combat_<layer>", or -1 when there is none.
int GetFishPlexaLayer(int layer);

void SetRenderOrder(SceneObject& root, int orderInLayer, bool includeInactive);
void SetRenderLayer(SceneObject& root, std::string_view sortingLayerName, bool includeInactive);

// Raises all orders by one amount, so that none is below `orderInLayer`. Returns that plus the amount.
int AdjustRenderOrder(SceneObject& root, int orderInLayer, bool includeInactive);
int AdjustRenderOrderAndLayer(SceneObject& root, int layerID, int orderInLayer, bool includeInactive);

// Numbers the distinct orders afresh, without gaps, from `minOrder` + 1. Returns the last number given.
int UpdateRenderOrder(SceneObject& root, int minOrder, bool includeInactive);
int UpdateRenderOrderAndLayer(SceneObject& root, int layerID, int minOrder, bool includeInactive);

// Anything but a live canvas or renderer has the order 0, and keeps it.
int GetRenderOrder(const Object* a);
void SetRenderOrder(Object* a, int order);

struct ArrayListOrderSort {
  static int64_t Compare(const Object* x, const Object* y) {
    return int64_t{GetRenderOrder(x)} - GetRenderOrder(y);
  }

  bool operator()(const Object* x, const Object* y) const { return Compare(x, y) < 0; }
};

}  // namespace fenmo::Util
