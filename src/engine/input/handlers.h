#pragma once

#include "engine/input/pointer.h"

// A component takes part in the event system by deriving from some of these. An event goes to the
// object under the pointer or else its nearest ancestor with such a handler, and there to every handler
// that is active and enabled.
namespace fenmo {

// Unlike the others, these reach every ancestor of the object under the pointer.
struct HoverHandler {
  virtual void OnPointerEnter(PointerData&) {}
  virtual void OnPointerExit(PointerData&) {}

 protected:
  ~HoverHandler() = default;
};

// The release comes wherever the pointer is by then, or as soon as another object begins to drag.
struct PressHandler {
  virtual void OnPointerDown(PointerData&) {}
  virtual void OnPointerUp(PointerData&) {}

 protected:
  ~PressHandler() = default;
};

// A press and a release on the same object, with no drag of another object between them.
struct ClickHandler {
  virtual void OnPointerClick(PointerData&) = 0;

 protected:
  ~ClickHandler() = default;
};

struct DragHandler {
  // At the press, before it is known whether a drag follows.
  virtual void OnInitializePotentialDrag(PointerData&) {}
  virtual void OnBeginDrag(PointerData&) {}
  // In every frame in which the pointer moves, the frame of the beginning included.
  virtual void OnDrag(PointerData&) {}
  virtual void OnEndDrag(PointerData&) {}

 protected:
  ~DragHandler() = default;
};

// A drag ends over this object; comes before the dragged object's OnEndDrag.
struct DropHandler {
  virtual void OnDrop(PointerData&) = 0;

 protected:
  ~DropHandler() = default;
};

struct ScrollHandler {
  virtual void OnScroll(PointerData&) = 0;

 protected:
  ~ScrollHandler() = default;
};

// A press selects the object, until a press elsewhere. The keyboard belongs to the selected object.
struct SelectHandler {
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  // Once a frame while selected.
  virtual void OnUpdateSelected() {}

 protected:
  ~SelectHandler() = default;
};

}  // namespace fenmo
