#pragma once

#include "engine/physics/raycast.h"

namespace fenmo {

// A solid that 3D rays can hit, and nothing more. Main thread only.
class Collider3D : public Component {
 public:
  Vector3 center;

  // Where the ray, whose direction has length 1, enters from outside.
  virtual RaycastHit Cross(const Ray& ray) = 0;

  void DeclareFields(Fields& field) override;
  void OnEnable() final;
  void OnDisable() final;

 protected:
  RaycastHit HitAt(const Ray& ray, float distance, Vector3 normal);

 private:
  size_t slot_ = 0;
};

class BoxCollider final : public Collider3D {
 public:
  Vector3 size{1, 1, 1};

  RaycastHit Cross(const Ray& ray) override;
  void DeclareFields(Fields& field) override;
};

// It stays round, and grows with the largest of its object's scales.
class SphereCollider final : public Collider3D {
 public:
  float radius = 0.5f;

  RaycastHit Cross(const Ray& ray) override;
  void DeclareFields(Fields& field) override;
};

}  // namespace fenmo
