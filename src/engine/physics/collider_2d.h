#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fenmo {

// A shape in the XY plane that follows its object's transform, for contacts and ray casts. Nothing is
// ever pushed or bounced. Main thread only.
class Collider2D : public Component {
 public:
  // Two colliders make contact when at least one of them is a trigger.
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger) { Change(isTrigger_, isTrigger); }
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 offset) { Change(offset_, offset); }

  void DeclareFields(Fields& field) override;
  void OnFieldsAnimated() final;
  void OnEnable() final;
  void OnDisable() final;

 protected:
  // In local space. One of the two is zero.
  struct Extent {
    Vector2 halfSize;
    float radius = 0;
  };

  virtual Extent GetExtent() const = 0;

  template <class T>
  void Change(T& field, T value) {
    field = value;
    OnFieldsAnimated();
  }

 private:
  friend class CollisionWorld;

  Vector2 offset_;
  bool isTrigger_ = false;
  // Its place in the collision world, while it is enabled.
  size_t slot_ = 0;
};

class BoxCollider2D final : public Collider2D {
 public:
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size) { Change(size_, size); }

  void DeclareFields(Fields& field) override;

 private:
  Extent GetExtent() const override { return {size_ / 2.0f}; }

  Vector2 size_{1, 1};
};

// It stays round, and grows with the larger of its object's x and y scales.
class CircleCollider2D final : public Collider2D {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius) { Change(radius_, radius); }

  void DeclareFields(Fields& field) override;

 private:
  Extent GetExtent() const override { return {{}, std::abs(radius_)}; }

  float radius_ = 0.5f;
};

// A component that hears of the contacts of its object's colliders. Contacts are looked for only around
// colliders that have one, so a crowd that does not listen costs no pair tests.
class TriggerListener : public Component {
 public:
  // Once when the two begin to touch, in the frame's Contacts slot.
  virtual void OnTriggerEnter(Collider2D& other) = 0;

  void OnEnable() final;
};

}  // namespace fenmo
