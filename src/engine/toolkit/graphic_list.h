#pragma once

#include "engine/render/drawable.h"

namespace fenmo {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;

// The graphics that one canvas draws, back to front, with the groups and masks that bear on each. The
// tree is walked again only after it has changed, which also keeps the plain pointers in here good.
class GraphicList {
 public:
  explicit GraphicList(Canvas& canvas) : canvas_(canvas) {}

  void Draw(DrawList& list);
  // The topmost one that takes the pointer there, or null.
  Graphic* HitAt(Vector2 screenPoint);

 private:
  // What holds for all the graphics under one group or mask. A scope comes after the one around it.
  struct Scope {
    size_t outer = 0;
    const CanvasGroup* group = nullptr;
    const RectMask* mask = nullptr;

    float alpha = 1;
    bool blocksRaycasts = true;
    // In the root canvas's space.
    std::optional<Rect> clip;
  };

  struct Entry {
    Graphic* graphic;
    size_t scope;
  };

  void Refresh();
  void Gather();
  void GatherTree(const Transform& node, size_t scope);
  size_t Enter(Scope scope);
  void Settle(Scope& scope) const;
  Rect OnRootCanvas(const Transform& transform, const Rect& local) const;

  Canvas& canvas_;
  const Transform* root_ = nullptr;
  Matrix4 worldToRoot_;
  // The root canvas's tree version.
  uint64_t gatheredAt_ = 0;
  std::vector<Scope> scopes_;
  std::vector<Entry> entries_;
};

}  // namespace fenmo
