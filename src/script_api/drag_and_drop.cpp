/*
 * Attaches script functions to an object's drag and drop behaviours, and settles during a gesture
 * whether the item or its list moves. AddDrag, AddBeginDrag and AddEndDrag fill fields of one
 * shared DragBehaviour, created by whichever runs first, so their order is free. The gesture then
 * passes through OnBeginDrag, OnDrag and OnEndDrag, and mover_ carries the choice between them.
 */
#include "script_api/drag_and_drop.h"

#include <cmath>

#include "engine/toolkit/canvas_group.h"
#include "host/log.h"
#include "host/util/calls.h"

namespace fenmo::UIUtility {
namespace {

DragBehaviour* DragOf(SceneObject* object, std::string_view member) {
  if (object) return &object->GetOrAddComponent<DragBehaviour>();
  LOG::Error("Util.{0} obj is null", member);
  return nullptr;
}

}  // namespace

void AddDrag(SceneObject* object, const lua::Function& function, const std::optional<std::string>& panel) {
  DragBehaviour* drag = DragOf(object, "AddDrag");
  if (!drag) return;
  drag->dragFunc = function;
  if (!panel) return;
  SceneObject* found = SceneObject::Find(*panel);
  // An unknown name, or an object without a Canvas, leaves this null; Follow then keeps the item
  // in place while dragFunc still runs.
  drag->canvas = found ? found->GetComponent<Canvas>() : nullptr;
}

void AddBeginDrag(SceneObject* object, const lua::Function& function) {
  if (DragBehaviour* drag = DragOf(object, "AddBeginDrag")) drag->beginDragFunc = function;
}

void AddBeginDrag(SceneObject* object, const lua::Function& function, bool, ScrollRect* scroll) {
  DragBehaviour* drag = DragOf(object, "AddBeginDrag");
  if (!drag) return;
  drag->beginDragFunc = function;
  drag->scroll = scroll;
  drag->needPanDing = true;
}

void AddEndDrag(SceneObject* object, const lua::Function& function) {
  if (DragBehaviour* drag = DragOf(object, "AddEndDrag")) drag->endDragFunc = function;
}

void AddDrop(SceneObject* object, const lua::Function& function) {
  if (object) object->AddComponent<DropBehaviour>().dropFunc = function;
}

void DragBehaviour::OnBeginDrag(PointerData& pointer) {
  if (!beginDragFunc) return;
  // The target under the item must be able to take the drop.
  BlockRaycasts(false);
  beginDragFunc(Owner(), pointer);
  // IsLive comes first because the begin function may have destroyed the object whose transform
  // IsInGrid reads.
  mover_ = IsLive() && needPanDing && IsInGrid() ? Mover::Undecided : Mover::Item;
  // The list hears of the start before the choice is made, so that it has a starting point if the
  // first move hands it the gesture.
  if (mover_ == Mover::Undecided && scroll) scroll->OnBeginDrag(pointer);
}

void DragBehaviour::OnDrag(PointerData& pointer) {
  if (mover_ == Mover::Undecided) Decide(pointer.delta);
  if (mover_ == Mover::List) {
    if (scroll) scroll->OnDrag(pointer);
  } else if (dragFunc && IsLive()) {
    Follow(pointer);
    dragFunc(Owner(), pointer);
  }
}

void DragBehaviour::OnEndDrag(PointerData& pointer) {
  if (mover_ == Mover::List && scroll) scroll->OnEndDrag(pointer);
  if (!endDragFunc) return;
  Guarded([&] { endDragFunc(Owner(), pointer); });
  BlockRaycasts(true);
}

bool DragBehaviour::IsInGrid() const {
  const Transform* grandparent = GetTransform().Find("../..");
  return grandparent && grandparent->Name() == "Grid";
}

void DragBehaviour::Decide(Vector2 delta) {
  // A move of (5, -3) goes to the list, while a tie such as (3, 3) goes to the item. OnDrag asks
  // only while the mover is Undecided, so the choice stands for the rest of the gesture.
  mover_ = std::abs(delta.x) > std::abs(delta.y) ? Mover::List : Mover::Item;
  if (mover_ == Mover::Item) Util::CallMethod("TeamPanel", "ScrollDragCall");
}

void DragBehaviour::Follow(const PointerData& pointer) {
  if (!canvas) return;
  auto point =
      ScreenPointToWorldPointInRectangle(canvas->GetTransform(), pointer.position, canvas->WorldCamera());
  // When the pointer does not meet the canvas's plane, the item keeps its last position.
  if (point) GetTransform().SetPosition(*point);
}

void DragBehaviour::BlockRaycasts(bool block) {
  if (auto* group = Owner().GetComponent<CanvasGroup>()) group->SetBlocksRaycasts(block);
}

}  // namespace fenmo::UIUtility
