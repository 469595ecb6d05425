/*
 * Turns a drag into scroll offsets and, after release, lets the list coast or spring back. A
 * left-button press records the pointer, and the drag calls that follow act just for that one.
 * During the drag the late frame derives a speed from the change in offset; after it,
 * UpdateAutoScrolling uses that speed up. The list redraws by itself once it sees the offset
 * changed.
 */
#include "ui/lists/list_view_input_handler.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/scroll_motion.h"

namespace fenmo {

template <class T>
void ListViewInputHandlerBase<T>::DeclareFields(Fields& field) {
  field("listView", listView);
  field("m_MovementType", m_MovementType);
  field("m_Elasticity", m_Elasticity);
  field("m_Damp", m_Damp);
}

template <class T>
void ListViewInputHandlerBase<T>::OnCreate() {
  if (!listView) listView = Owner().template RequireComponent<T>();
  stopListener_ = listView->autoScrollStopped.Add([this] { OnStopAutoScroll(); });
}

template <class T>
void ListViewInputHandlerBase<T>::OnDestroy() {
  if (listView) listView->autoScrollStopped.Remove(stopListener_);
}

template <class T>
void ListViewInputHandlerBase<T>::OnStopAutoScroll() {
  m_Speed = 0;
  // JumpTo has already moved the offset when this runs. Taking it over as the previous one keeps
  // the jump from being counted as drag speed.
  if (listView) m_PrevScrollOffset = listView->scrollOffset;
}

template <class T>
bool ListViewInputHandlerBase<T>::Follows(const PointerData& pointer) const {
  return listView && pointer.button == MouseButton::Left && pointer.pointerId == currentTouchID;
}

template <class T>
void ListViewInputHandlerBase<T>::OnInitializePotentialDrag(PointerData& pointer) {
  // Another button could never end the drag that it took over.
  if (pointer.button != MouseButton::Left) return;
  currentTouchID = pointer.pointerId;
  InitScroll();
}

template <class T>
void ListViewInputHandlerBase<T>::OnBeginDrag(PointerData& pointer) {
  if (Follows(pointer)) StartScrolling(pointer.LocalPoint(listView->GetRectTransform()).value_or(Vector2()));
}

template <class T>
void ListViewInputHandlerBase<T>::OnDrag(PointerData& pointer) {
  if (!Follows(pointer)) return;
  if (auto position = pointer.LocalPoint(listView->GetRectTransform())) Scroll(*position);
}

template <class T>
void ListViewInputHandlerBase<T>::OnEndDrag(PointerData& pointer) {
  if (Follows(pointer)) StopScrolling();
}

template <class T>
void ListViewInputHandlerBase<T>::StartScrolling(Vector2 position) {
  if (std::exchange(m_IsScrolling, true)) return;
  m_StartPosition = position;
  m_StartOffset = listView->scrollOffset;
  m_StartTime = Time::Unscaled();
}

template <class T>
void ListViewInputHandlerBase<T>::Scroll(Vector2 position) {
  if (!m_IsScrolling) return;
  const Vector2 moved = position - m_StartPosition;
  // Measured from the start of the drag, so nothing accumulates between calls. Dragging upward
  // raises y but must move toward the end, where offsets are negative, hence the minus.
  listView->scrollOffset = m_StartOffset + (listView->isHorizontal ? moved.x : -moved.y);
  if (m_MovementType == LVMovementType::Clamped) return ClampOffset();
  const float over = CalculateOverStreching();
  // Adding over puts the offset on the bound; subtracting the rubber delta then lets it stretch
  // past by that much.
  listView->scrollOffset += over - RubberDelta(over, listView->viewSize);
}

template <class T>
void ListViewInputHandlerBase<T>::StopScrolling() {
  m_IsScrolling = false;
  currentTouchID = -1;
}

template <class T>
void ListViewInputHandlerBase<T>::ClampOffset() {
  T& list = *listView;
  list.scrollOffset = std::min(0.f, std::max(list.scrollOffset, -std::abs(list.contentSize - list.viewSize)));
}

template <class T>
float ListViewInputHandlerBase<T>::CalculateOverStreching() const {
  const T& list = *listView;
  // With view size 300 and content 1000 the lowest offset is -700, so -750 gives 50 and 20 gives
  // -20. Content shorter than the view is sent back to 0.
  if (list.scrollOffset > 0 || list.contentSize < list.viewSize) return -list.scrollOffset;
  return std::max(list.viewSize - (list.contentSize + list.scrollOffset), 0.f);
}

template <class T>
void ListViewInputHandlerBase<T>::OnLateFrame() {
  if (!listView) return;
  if (m_IsScrolling) {
    m_Speed = TrackedSpeed(m_Speed, listView->scrollOffset - m_PrevScrollOffset, Time::UnscaledDelta());
  } else {
    UpdateAutoScrolling();
  }
  m_PrevScrollOffset = listView->scrollOffset;
}

template <class T>
void ListViewInputHandlerBase<T>::Coast() {
  const float deltaTime = Time::UnscaledDelta();
  m_Speed = CoastedSpeed(m_Speed, m_Damp, deltaTime);
  listView->scrollOffset += m_Speed * deltaTime;
}

template <class T>
void ListViewInputHandlerBase<T>::UpdateAutoScrolling() {
  const float over = CalculateOverStreching();
  if (over == 0 && std::abs(m_Speed) <= Epsilon) return;
  // An elastic list may coast past a bound, and then this branch pulls it back on the following
  // frames. A clamped one skips it and is cut off at the bound right after coasting.
  if (over != 0 && m_MovementType == LVMovementType::Elastic) {
    float& offset = listView->scrollOffset;
    offset = SmoothDamp(offset, offset + over, m_Speed, m_Elasticity, Time::UnscaledDelta());
    return;
  }
  Coast();
  if (m_MovementType == LVMovementType::Clamped) ClampOffset();
}

// The member bodies are in this source file and the header declares these instantiations extern,
// so a further list type needs its own line here.
template class ListViewInputHandlerBase<ListViewBase>;
template class ListViewInputHandlerBase<ListView>;

}  // namespace fenmo
