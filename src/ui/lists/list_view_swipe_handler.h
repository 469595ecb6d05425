#pragma once

#include "ui/lists/list_view_input_handler.h"

namespace fenmo {

// Drags a list and, on release, springs the item nearest a centre point onto that point; a fling goes
// one item further. It can also shrink the items with their distance from the point.
class ListViewSwipeHandler final : public ListViewInputHandlerBase<ListView> {
 public:
  // With the newly focused index.
  Action<int> centerOn;

  void SmoothScrollTo(int index, bool triggerCallback);
  void RawScrollTo(int index, bool triggerCallback);
  void SetTargetPosition(float target);

  // The share of the way that a spring covers in that time, whatever the frame rate.
  static float SpringLerp(float strength, float deltaTime);

  void DeclareFields(Fields& field) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void InitScroll() override;
  void StopScrolling() override;
  void UpdateAutoScrolling() override;
  float CalculateOverStreching() const override;

  void OnViewSizeChanged() { SmoothScrollTo(focusedIndex, false); }
  void OnItemPlaced(RectTransform& rect) const;

  void Recenter();
  void Focus(int index, bool triggerCallback);
  float TargetOf(int index) const;
  // The position in `usedItems`.
  int GetClosestOffsetToCenter() const;
  // Minus the distance from the leading edge.
  float DistanceToCenter(const RectTransform& rect) const;
  float CenterPoint() const { return listView->viewSize * centerAt; }

  // A fraction of the view, from its leading edge.
  float centerAt = 0.5f;
  float itemScaleMin = 1;
  // Units a frame.
  float nextPageThreshold = 5;
  float springStength = 10;

  bool m_UpdateCentering = false;
  float m_TargetOffset = 0;
  int focusedIndex = -1;
  int sizeListener_ = 0;
  int placeListener_ = 0;
};

}  // namespace fenmo
