#pragma once

#include "engine/input/handlers.h"
#include "engine/toolkit/control_event.h"

namespace fenmo {

// What happens at the ends of the content.
enum class ScrollMovement { Elastic, Clamped };
FENMO_ENUM_NAMES(ScrollMovement, Elastic, Clamped)

// Moves its content behind a view by drag and wheel, with inertia. It does not clip: a RectMask does.
// Another component may hand it the events of a drag; it ignores them while it is disabled.
class ScrollRect final : public Component, public DragHandler, public ScrollHandler {
 public:
  Handle<RectTransform> content;
  // The component's own rectangle when there is none.
  Handle<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Elastic;
  // Seconds that the content takes to spring back.
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of its speed that coasting content keeps after a second.
  float decelerationRate = 0.135f;
  // Units for a notch of the wheel.
  float scrollSensitivity = 40;

  // With the normalized position, in every frame in which the content or its room has changed.
  ControlEvent<Vector2> onValueChanged;

  // (0, 0) shows the content's bottom left and (1, 1) its top right. Setting it stops the content.
  Vector2 NormalizedPosition() const { return {Normalized(0), Normalized(1)}; }
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return Normalized(0); }
  void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
  float VerticalNormalizedPosition() const { return Normalized(1); }
  void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

  Vector2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  void OnInitializePotentialDrag(PointerData& pointer) override;
  void OnBeginDrag(PointerData& pointer) override;
  void OnDrag(PointerData& pointer) override;
  void OnEndDrag(PointerData& pointer) override;
  void OnScroll(PointerData& pointer) override;

  void DeclareFields(Fields& field) override;
  void OnCreate() override { GetTransform().EnsureRect(); }
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  // The anchored positions between which the content fills the view, on one axis.
  struct Range {
    float low, high;

    float Clamp(float position) const { return std::max(low, std::min(position, high)); }
  };

  struct Grip {
    Vector2 pointer;
    Vector2 content;
  };

  RectTransform& View() const { return viewport ? *viewport : GetTransform(); }
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Range RangeOn(int axis) const;
  float Normalized(int axis) const;
  void SetNormalized(int axis, float position);
  void MoveContent(int axis, float position);
  void Coast(int axis, float deltaTime);

  std::optional<Grip> grip_;
  Vector2 velocity_;
  // As of the last frame.
  Vector2 lastPosition_;
  std::optional<Vector2> lastNormalized_;
};

}  // namespace fenmo
