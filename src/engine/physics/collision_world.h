#pragma once

#include <vector>

#include "engine/physics/bounds_grid.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/raycast.h"

namespace fenmo {

// The enabled 2D colliders, side by side in one array. Private to this folder; main thread only.
class CollisionWorld {
 public:
  static CollisionWorld& Get();

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  // Takes in a change of the collider's fields or listeners.
  void Refresh(Collider2D& collider);

  // Tells the listeners of the contacts that have begun since the last step, older colliders first.
  void Step();

  // Each is one pass over the array, which it needs anyway to see what has moved.
  RaycastHit Raycast(Vector2 origin, Vector2 direction, float maxDistance, LayerMask layers);
  Collider2D* OverlapPoint(Vector2 point, LayerMask layers);

 private:
  // Never reused, so a collider that is switched off and on makes its contacts anew.
  using Id = uint64_t;

  // All that a frame needs of a collider, so that the component itself is touched only on a contact.
  struct Body {
    void FollowTransform();

    Id id;
    Collider2D* collider;
    const Transform* transform;
    Vector2 offset;
    Collider2D::Extent extent;
    bool isTrigger = false;
    bool listens = false;

    // These follow from the transform as it was at `worldVersion`.
    bool inWorld = false;
    std::optional<uint32_t> worldVersion;
    Outline outline;
    Bounds bounds;
  };

  // As the first of the two hears of it.
  struct Contact {
    std::pair<Id, Id> ids;
    Collider2D* collider;
    Collider2D* other;
  };

  float UsualSize() const;
  void FindContacts();
  static void Report(Contact contact);

  std::vector<Body> bodies_;
  Id lastId_ = 0;

  // These keep their room from step to step.
  std::vector<BoundsGrid::Entry> listeners_;
  BoundsGrid grid_;
  std::vector<Contact> contacts_;
  std::vector<Contact> formerContacts_;
};

}  // namespace fenmo
