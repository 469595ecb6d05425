/*
 * Holds a list's axis, view size and scroll offset, and decides when it redraws. OnCreate sets the
 * axis before anything is measured along it. A new view size or a moved offset marks the view
 * dirty, and the late frame then calls ViewUpdate.
 */
#include "ui/lists/list_view_base.h"

#include <cmath>

#include "engine/scene/fields.h"

namespace fenmo {

void ListViewBase::DeclareFields(Fields& field) {
  field("isHorizontal", isHorizontal);
  field("itemSpacing", itemSpacing);
  field("padding", padding);
  field("poolThreshold", poolThreshold);
}

RectTransform& ListViewBase::GetRectTransform() {
  m_Rect = &GetTransform();
  return *m_Rect;
}

float ListViewBase::NormalizedOffset() const {
  return viewSize == contentSize ? 0 : scrollOffset / (viewSize - contentSize);
}

void ListViewBase::OnCreate() {
  axis = isHorizontal ? 0 : 1;
  axisVector2 = isHorizontal ? Vector2(-1, 0) : Vector2(0, 1);
  GetTransform().EnsureRect();
  PreComputeConditions();
}

void ListViewBase::PreComputeConditions() {
  float size = AlongAxis(GetRectTransform().LocalRect().Size());
  m_LeftSide = axisVector2 * size * 0.5f;
  if (std::exchange(viewSize, size) == size) return;
  isViewDirty = true;
  viewSizeChanged();
  Raise(onViewSizeChanged);
}

void ListViewBase::OnLateFrame() {
  if (std::abs(scrollOffset - lastScrollOffset) > 0.001f) {
    lastScrollOffset = scrollOffset;
    isViewDirty = true;
    Raise(onScrolling);
  }
  // The flag is cleared before ViewUpdate, so a redraw requested during it is kept for the next
  // frame.
  if (IsLive() && std::exchange(isViewDirty, false)) ViewUpdate();
}

void ListViewBase::JumpTo(float distance) {
  // View size 300, content 1000 and distance 880 give max(-880, -700) = -700, the end of the
  // content. Content that fits in the view does not move.
  if (contentSize > viewSize) scrollOffset = std::min(0.f, std::max(-distance, viewSize - contentSize));
  autoScrollStopped();
  Raise(onStopAutoScroll);
}

void ListViewBase::PlaceAt(RectTransform& rect, double distance, Vector2 across) const {
  Vector2 position = m_LeftSide - axisVector2 * static_cast<float>(distance) + across;
  rect.SetAnchoredPosition(std::isfinite(position.x + position.y) ? position : FAR_POSITION);
}

}  // namespace fenmo
