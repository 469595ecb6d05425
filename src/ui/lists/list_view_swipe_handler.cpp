/*
 * Brings an item to rest on a centre point after each drag. Releasing picks the bound item nearest
 * that point, moves one index on if the list was flung, and sets a target offset that
 * UpdateAutoScrolling approaches frame by frame. A new view size repeats the centring for the
 * focused index. The list's placement signal drives the scaling, so it follows each item as it
 * moves.
 */
#include "ui/lists/list_view_swipe_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/fields.h"

namespace fenmo {

void ListViewSwipeHandler::DeclareFields(Fields& field) {
  ListViewInputHandlerBase::DeclareFields(field);
  field("centerAt", centerAt);
  field("itemScaleMin", itemScaleMin);
  field("nextPageThreshold", nextPageThreshold);
  field("springStength", springStength);
}

void ListViewSwipeHandler::OnCreate() {
  ListViewInputHandlerBase::OnCreate();
  sizeListener_ = listView->viewSizeChanged.Add([this] { OnViewSizeChanged(); });
  placeListener_ = listView->itemPlaced.Add([this](RectTransform& rect) { OnItemPlaced(rect); });
}

// The list may have got its first view size before this handler listened, or before it knew the size of
// its items; only now are both sure to be created, so the first centring is done again.
void ListViewSwipeHandler::OnStart() {
  if (listView && listView->viewSize != 0) OnViewSizeChanged();
}

void ListViewSwipeHandler::OnDestroy() {
  ListViewInputHandlerBase::OnDestroy();
  if (!listView) return;
  // Both listeners capture this handler, so they must not outlive it on the list.
  listView->viewSizeChanged.Remove(sizeListener_);
  listView->itemPlaced.Remove(placeListener_);
}

void ListViewSwipeHandler::InitScroll() {
  ListViewInputHandlerBase::InitScroll();
  // A press stops the spring, which would otherwise keep moving the list until the drag begins.
  m_UpdateCentering = false;
}

void ListViewSwipeHandler::StopScrolling() {
  ListViewInputHandlerBase::StopScrolling();
  if (listView) Recenter();
}

// The first and the last item can reach the centre point.
float ListViewSwipeHandler::CalculateOverStreching() const {
  const float center = CenterPoint();
  const float offset = listView->scrollOffset;
  if (listView->contentSize < center) return 0;
  // With the centre at 200 and content 1000, offsets from 200 down to -800 are in bounds: 250
  // gives -50, and -850 gives 50.
  return offset > center ? center - offset : std::max(center - listView->contentSize - offset, 0.f);
}

float ListViewSwipeHandler::TargetOf(int index) const {
  auto [initialOffset, itemSize] = listView->GetDataScrollOffset(listView->ClampIndex(index));
  // With the centre at 200, an item that starts at 330 and is 100 long gives 200 - 330 - 50 =
  // -180, which puts its middle on the centre.
  return CenterPoint() - initialOffset - itemSize * 0.5f;
}

void ListViewSwipeHandler::SetTargetPosition(float target) {
  m_TargetOffset = target;
  m_UpdateCentering = true;
  m_Speed = 0;
}

void ListViewSwipeHandler::SmoothScrollTo(int index, bool triggerCallback) {
  SetTargetPosition(TargetOf(index));
  Focus(index, triggerCallback);
}

void ListViewSwipeHandler::RawScrollTo(int index, bool triggerCallback) {
  m_Speed = 0;
  // The target moves along with the offset, so a spring still under way finds itself at its goal
  // and does not pull the list back.
  listView->scrollOffset = m_TargetOffset = TargetOf(index);
  Focus(index, triggerCallback);
}

void ListViewSwipeHandler::Focus(int index, bool triggerCallback) {
  index = listView->ClampIndex(index);
  if (std::exchange(focusedIndex, index) != index && triggerCallback) Raise(centerOn, index);
}

void ListViewSwipeHandler::Recenter() {
  const auto& items = listView->usedItems;
  const Handle<ListViewItem> closest = items.empty() ? nullptr : items[GetClosestOffsetToCenter()];
  int index = listView->ClampIndex(closest && closest->data ? closest->data->dataIndex : 0);
  // Read before SmoothScrollTo, which resets the speed. At 600 units a second and 60 frames a
  // second the fling is 10, above a threshold of 5, so the previous item is chosen. Stepping past
  // either end is clamped later.
  const double fling = m_Speed * Time::UnscaledDelta();
  if (fling > nextPageThreshold) {
    --index;
  } else if (fling < -nextPageThreshold) {
    ++index;
  }
  SmoothScrollTo(index, true);
}

int ListViewSwipeHandler::GetClosestOffsetToCenter() const {
  auto distance = [this](const Handle<ListViewItem>& item) {
    if (!item || !item->rectTransform) return std::numeric_limits<float>::max();
    return std::abs(CenterPoint() + DistanceToCenter(*item->rectTransform));
  };
  const auto& items = listView->usedItems;
  return std::ranges::min_element(items, {}, distance) - items.begin();
}

float ListViewSwipeHandler::DistanceToCenter(const RectTransform& rect) const {
  float toEdge = listView->AlongAxis(listView->LeftSide() - rect.AnchoredPosition());
  // Positions grow away from the leading edge in a horizontal list and fall in a vertical one,
  // hence the change of sign.
  return listView->isHorizontal ? toEdge : -toEdge;
}

float ListViewSwipeHandler::SpringLerp(float strength, float deltaTime) {
  const float milliseconds = std::nearbyint(std::min(deltaTime, 1.f) * 1000);
  // The remaining distance shrinks by the same factor every millisecond, so two steps of 8 ms
  // equal one of 16. Strength 10 takes 1% each time, about 15% in 16 ms.
  return milliseconds >= 1 ? 1 - std::pow(1 - Clamp01(strength * 0.001f), milliseconds) : 0;
}

void ListViewSwipeHandler::UpdateAutoScrolling() {
  if (!m_UpdateCentering) {
    if (std::abs(m_Speed) > Epsilon) Coast();
    return;
  }
  float& offset = listView->scrollOffset;
  const float share = SpringLerp(springStength, Time::UnscaledDelta());
  const float next = Lerp(offset, m_TargetOffset, share);
  // Rounding can leave the spring a hair short for ever.
  const bool stalled = share > 0 && next == offset;
  offset = stalled ? m_TargetOffset : next;
  m_UpdateCentering = offset != m_TargetOffset;
}

void ListViewSwipeHandler::OnItemPlaced(RectTransform& rect) const {
  if (itemScaleMin == 1 || CenterPoint() == 0) return;
  // Full size at the centre, falling linearly: with the centre at 200, an item 100 away gets 1 -
  // 100 / 400 = 0.75, unless itemScaleMin is larger.
  const float scale = 1 - std::abs(CenterPoint() + DistanceToCenter(rect)) / (2 * CenterPoint());
  rect.SetLocalScale(Vector3(std::max(itemScaleMin, std::min(scale, 1.f))));
}

}  // namespace fenmo
