#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/outline.h"
#include "engine/physics/raycast.h"

namespace fenmo {

// The enabled 2D colliders, in one array and one bounding-volume tree. Private to this folder; main
// thread only.
class CollisionWorld {
 public:
  static CollisionWorld& Get();

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  // Takes in a change of the collider's fields or listeners.
  void Refresh(Collider2D& collider);

  // Tells the listeners of the contacts that have begun since the last step.
  void Step();

  RaycastHit Raycast(Vector2 origin, Vector2 direction, float maxDistance, LayerMask layers);
  Collider2D* OverlapPoint(Vector2 point, LayerMask layers);

 private:
  // Never reused, so a collider that is switched off and on makes its contacts anew.
  using Id = uint64_t;

  // All that a frame needs of a collider, so that the component itself is touched only on a contact.
  struct Body {
    Outline outline;
    Id id;
    Collider2D* collider;
    const Transform* transform;
    Vector2 offset;
    Collider2D::Extent extent;
    std::optional<uint32_t> worldVersion;
    int proxy = b2_nullNode;
    // What it touched at the last step, as a range of `touching_`.
    uint32_t firstTouch = 0;
    uint32_t touchCount = 0;
    bool isTrigger = false;
    bool listens = false;
  };

  struct Contact {
    Collider2D* collider;
    Collider2D* other;
  };

  void FollowTransforms();
  void Place(Body& body);
  void LeaveTree(Body& body);
  void FindContacts(Body& body);
  static void Report(Contact contact);

  template <class Visit>
  void ForEachOverlapping(const Outline& outline, Visit visit);

  std::vector<Body> bodies_;
  b2DynamicTree tree_;
  std::vector<uint32_t> slotOfProxy_;
  Id lastId_ = 0;

  // These three keep their room from step to step.
  std::vector<Id> touching_;
  std::vector<Id> touchedBefore_;
  std::vector<Contact> begun_;
};

}  // namespace fenmo
