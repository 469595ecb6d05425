/*
 * Snaps a scroll rect to pages and shares drags between nested scroll rects. PageView records the
 * position at both ends of a drag; after the release OnFrame decides the page through TurnPage,
 * then moves the rect toward posList[curIndex] until stopMove is set. PageViewRect passes an inner
 * rect's drags on to the outer rect and the pager, and enables one of the two rects by direction.
 */
#include "ui/widgets/page_view.h"

#include "engine/core/clock.h"

namespace fenmo {

void PageView::OnStart() {
  rect = Owner().RequireComponent<ScrollRect>();
  const int pages = rect->content->Children().size();
  const int gaps = (content ? std::ssize(content->Children()) : pages) - 1;
  // Five pages stand at 0, 0.25, 0.5, 0.75 and 1. A single page has no gap to divide by and stands
  // at 0.
  for (int page = 0; page < pages; ++page) posList.push_back(gaps > 0 ? static_cast<float>(page) / gaps : 0);
}

void PageView::OnBeginDrag(PointerData&) {
  Raise(IsOnDrag, true);
  isDrag = true;
  if (rect) startDragHorizontal = rect->HorizontalNormalizedPosition();
}

void PageView::OnEndDrag(PointerData&) {
  Raise(IsOnDrag, false);
  isDrag = false;
  if (rect) endDragHorizontal = rect->HorizontalNormalizedPosition();
  stopMove = false;
  released_ = true;
}

void PageView::TurnPage() {
  const float diff = endDragHorizontal - startDragHorizontal;
  const int next = curIndex + (diff >= 0.5f) - (diff <= -0.5f);
  // Past either end the page stays, OnPageChanged is not raised, and the rect goes back to where
  // it was.
  if (next == curIndex || next < 0 || next >= std::ssize(posList)) return;
  curIndex = next;
  Raise(OnPageChanged, curIndex);
}

void PageView::OnFrame() {
  if (isDrag || !stopMove) startTime += Time::Delta();
  if (isDrag || stopMove) return;
  if (std::exchange(released_, false)) TurnPage();

  // startTime includes the drag itself, so after a drag of more than 0.125 seconds t exceeds 1 and
  // the rect reaches its page in one frame.
  const float t = startTime * 8;
  if (rect && !posList.empty()) {
    targethorizontal = posList[curIndex];
    rect->SetHorizontalNormalizedPosition(
        Lerp(rect->HorizontalNormalizedPosition(), targethorizontal, Clamp01(t)));
  }
  stopMove = t > 1;
  if (stopMove) startTime = 0;
}

void PageViewRect::DeclareFields(Fields& field) {
  field("anotherScrollRect", anotherScrollRect);
  field("pageView", pageView);
  field("thisIsUpAndDown", thisIsUpAndDown);
}

void PageViewRect::OnBeginDrag(PointerData& pointer) {
  anotherScrollRect->OnBeginDrag(pointer);
  pageView->OnBeginDrag(pointer);
}

void PageViewRect::OnDrag(PointerData& pointer) {
  anotherScrollRect->OnDrag(pointer);
  // More than 45 degrees from both straight up and straight down.
  const bool sideways = std::abs(pointer.delta.x) > std::abs(pointer.delta.y);
  // With an inner rect that scrolls up and down, sideways movement enables the outer one and
  // disables the inner; OnEndDrag enables both again.
  anotherScrollRect->SetEnabled(sideways == thisIsUpAndDown);
  thisScrollRect->SetEnabled(sideways != thisIsUpAndDown);
}

void PageViewRect::OnEndDrag(PointerData& pointer) {
  anotherScrollRect->OnEndDrag(pointer);
  pageView->OnEndDrag(pointer);
  for (const Handle<ScrollRect>& each : {anotherScrollRect, thisScrollRect}) {
    if (each) each->SetEnabled(true);
  }
}

}  // namespace fenmo
