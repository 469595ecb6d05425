#pragma once

#include "base/enum_names.h"
#include "engine/input/handlers.h"
#include "ui/lists/list_view.h"

namespace fenmo {

enum class LVMovementType { Elastic, Clamped };
FENMO_ENUM_NAMES(LVMovementType, Elastic, Clamped)

// Moves the scroll offset of a list view of class T under the finger, with inertia and bounds.
template <class T>
class ListViewInputHandlerBase : public Component, public DragHandler {
 public:
  void OnInitializePotentialDrag(PointerData& pointer) override;
  void OnBeginDrag(PointerData& pointer) override;
  void OnDrag(PointerData& pointer) override;
  void OnEndDrag(PointerData& pointer) override;

  void DeclareFields(Fields& field) override;
  void OnCreate() override;
  void OnLateFrame() override;
  void OnDisable() override { StopScrolling(); }
  void OnDestroy() override;

 protected:
  // Units a second below which nothing coasts.
  static constexpr float Epsilon = 5;

  virtual void InitScroll() { m_Speed = 0; }
  virtual void StartScrolling(Vector2 position);
  virtual void Scroll(Vector2 position);
  virtual void StopScrolling();
  virtual void UpdateAutoScrolling();
  // What would bring the offset back into bounds: negative past the start, positive past the end.
  virtual float CalculateOverStreching() const;

  void Coast();

  // That of the same object, unless the template names another.
  Handle<T> listView;
  float m_Speed = 0;

 private:
  bool Follows(const PointerData& pointer) const;
  void OnStopAutoScroll();
  void ClampOffset();

  LVMovementType m_MovementType = LVMovementType::Elastic;
  // Seconds that the list takes to spring back.
  float m_Elasticity = 0.1f;
  // The share of its speed that a coasting list keeps after a second.
  float m_Damp = 0.135f;

  Vector2 m_StartPosition;
  double m_StartTime = 0;
  float m_StartOffset = 0;
  bool m_IsScrolling = false;
  float m_PrevScrollOffset = 0;
  int currentTouchID = -1;
  int stopListener_ = 0;
};

extern template class ListViewInputHandlerBase<ListViewBase>;
extern template class ListViewInputHandlerBase<ListView>;

class ListViewInputHandler final : public ListViewInputHandlerBase<ListViewBase> {};

}  // namespace fenmo
