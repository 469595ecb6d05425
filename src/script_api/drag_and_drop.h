#pragma once

#include "engine/input/handlers.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/scroll_rect.h"
#include "lua/function.h"

// Items that the player drags, and targets to drop them on. The script's functions are called with the
// object and the pointer's data.
namespace fenmo::UIUtility {

// Each of these three replaces the object's former function.
// With `panel`, the name of an active canvas, the item follows the pointer on that canvas.
void AddDrag(SceneObject* object, const lua::Function& function, const std::optional<std::string>& panel);
void AddBeginDrag(SceneObject* object, const lua::Function& function);
void AddEndDrag(SceneObject* object, const lua::Function& function);

// The same, for an item whose grandparent is named "Grid": a drag that sets out sideways scrolls the list
// instead.
void AddBeginDrag(SceneObject* object, const lua::Function& function, bool ignored, ScrollRect* scroll);

// Adds to the earlier functions.
void AddDrop(SceneObject* object, const lua::Function& function);

class DragBehaviour final : public Component, public DragHandler {
 public:
  lua::Function dragFunc, beginDragFunc, endDragFunc;
  Handle<Canvas> canvas;
  // Whether a gesture may be handed over to `scroll`.
  bool needPanDing = false;
  Handle<ScrollRect> scroll;

  void OnBeginDrag(PointerData& pointer) override;
  void OnDrag(PointerData& pointer) override;
  void OnEndDrag(PointerData& pointer) override;

 private:
  // Who the gesture moves. With a hand-over, its first move decides.
  enum class Mover { Undecided, List, Item };

  bool IsInGrid() const;
  void Decide(Vector2 delta);
  void Follow(const PointerData& pointer);
  void BlockRaycasts(bool block);

  Mover mover_ = Mover::Item;
};

class DropBehaviour final : public Component, public DropHandler {
 public:
  lua::Function dropFunc;

  void OnDrop(PointerData& pointer) override { dropFunc(Owner(), pointer); }
};

}  // namespace fenmo::UIUtility
