#pragma once

#include "engine/toolkit/scroll_rect.h"
#include "ui/action.h"

namespace fenmo {

// Turns the horizontal scroll rect of its object into pages, one for each child of the content. A drag over
// at least half of the whole range turns one page; any other snaps back.
class PageView final : public Component, public DragHandler {
 public:
  // With the new page, counted from 0.
  Action<int> OnPageChanged;
  Action<bool> IsOnDrag;
  Handle<RectTransform> content;

  void OnBeginDrag(PointerData& pointer) override;
  void OnEndDrag(PointerData& pointer) override;

  void DeclareFields(Fields& field) override { field("content", content); }
  void OnStart() override;
  void OnFrame() override;

 private:
  void TurnPage();

  Handle<ScrollRect> rect;
  // The normalized position of each page.
  std::vector<float> posList;
  int curIndex = 0;
  bool isDrag = false;
  float startDragHorizontal = 0;
  float endDragHorizontal = 0;
  float targethorizontal = 0;
  // Since the drag began: the longer it took, the faster the snap.
  double startTime = 0;
  bool stopMove = true;
  bool released_ = false;
};

// For a scroll rect inside a page: each movement of a drag goes to it or to the pager, by its direction.
class PageViewRect final : public Component, public DragHandler {
 public:
  void OnBeginDrag(PointerData& pointer) override;
  void OnDrag(PointerData& pointer) override;
  void OnEndDrag(PointerData& pointer) override;

  void DeclareFields(Fields& field) override;
  void OnCreate() override { thisScrollRect = Owner().RequireComponent<ScrollRect>(); }

 private:
  Handle<ScrollRect> anotherScrollRect;
  Handle<PageView> pageView;
  bool thisIsUpAndDown = true;
  Handle<ScrollRect> thisScrollRect;
};

}  // namespace fenmo
