#pragma once

#include "engine/core/signal.h"
#include "ui/action.h"
#include "ui/lists/list_view_item.h"

namespace fenmo {

// The geometry and the events of a list that has objects only for the entries in and near its window.
// It reads no input: whoever moves `scrollOffset` makes it redraw in the late frame.
//
// An event may do anything to the list, its destruction included.
class ListViewBase : public Component {
 public:
  using EntryAction = Action<ListViewItemData*>;
  using OnGetSizeDelegate = std::function<Vector2(ListViewItemData*)>;

  // Where items wait that are not to be seen.
  static inline const Vector2 FAR_POSITION{0, 10000};

  EntryAction onSetupEvent;
  EntryAction onWillRecycleEvent;
  EntryAction onInstantiatedEvent;
  EntryAction onBecameVisibleEvent;
  EntryAction onBecameInvisibleEvent;
  OnGetSizeDelegate onGetItemSizeEvent;
  Action<> onStopAutoScroll;
  Action<> onViewSizeChanged;
  Action<> onScrolling;
  Action<RectTransform*> onItemPlaced;
  Action<> onReloadDatas;

  // The input handlers listen here, so that a script which sets one of the events does not unhook them.
  Signal<> autoScrollStopped;
  Signal<> viewSizeChanged;
  Signal<RectTransform&> itemPlaced;

  // Lengths along the axis.
  float viewSize = 0;
  float contentSize = 0;
  // 0 at the start and negative toward the end.
  float scrollOffset = 0;
  bool isViewDirty = false;
  // Points from the view's centre to its leading edge.
  Vector2 axisVector2;
  int axis = 1;

  bool isHorizontal = false;
  float itemSpacing = 0;
  Vector2 padding;
  // How many items stay bound on each side of the window.
  int poolThreshold = 0;

  Vector2 LeftSide() const { return m_LeftSide; }
  RectTransform& GetRectTransform();
  // 0 at the start, 1 at the end; 0 when the content just fills the view.
  float NormalizedOffset() const;
  float AlongAxis(Vector2 vector) const { return axis == 0 ? vector.x : vector.y; }

  void DeclareFields(Fields& field) override;
  void OnCreate() override;
  void OnLateFrame() override;
  void OnRectChanged() override { PreComputeConditions(); }
  void OnParentChanged() override { PreComputeConditions(); }

 protected:
  virtual void PreComputeConditions();
  virtual void ViewUpdate() = 0;

  // Brings that distance from the start of the content to the leading edge, as far as the bounds allow.
  void JumpTo(float distance);
  // Puts the rectangle's anchor that far from the leading edge.
  void PlaceAt(RectTransform& rect, double distance, Vector2 across = {}) const;

  Vector2 m_LeftSide;
  // Null until it is first asked for.
  RectTransform* m_Rect = nullptr;

 private:
  float lastScrollOffset = 0;
};

}  // namespace fenmo
