/*
 * Lets scripts set up 2D and 3D colliders and ask which of them a ray or point meets. The classes
 * are bound base first, then the Engine.Physics table with its queries. Cast2D and Cast3D stand
 * between a script's optional arguments and the engine's ray casts, replacing a missing distance
 * with no limit, while MaskFrom replaces a missing mask with all layers.
 */
#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"
#include "lua/engine/raycast_hit.h"

namespace fenmo::lua {
namespace {

using Distance = std::optional<float>;
using Layers = std::optional<int64_t>;

// Lua's bit operations give signed numbers.
LayerMask MaskFrom(Layers layers) { return static_cast<LayerMask>(layers.value_or(allLayers)); }

// To give a mask without a limit, a script passes nil for the distance. A mask made by ~8 arrives
// as -9, and the cast in MaskFrom keeps its low bits, so every bit but bit 3 is set.
RaycastHit Cast2D(Vector2 origin, Vector2 direction, Distance distance, Layers layers) {
  return Raycast2D(origin, direction, distance.value_or(unlimited), MaskFrom(layers));
}

// Takes the same arguments as Cast2D, but packs origin and direction into one ray. A ray that
// starts inside a solid does not hit that solid, whereas a 2D one does.
RaycastHit Cast3D(Vector3 origin, Vector3 direction, Distance distance, Layers layers) {
  return Raycast({origin, direction}, distance.value_or(unlimited), MaskFrom(layers));
}

}  // namespace

void BindPhysics() {
  // Two colliders that are both no triggers never make contact, even when they overlap, so at
  // least one side must have isTrigger set.
  Class<Collider2D, Component>("Engine.Collider2D")
      .Doc(
          "A shape in the XY plane that follows its object's transform, for contacts and ray casts. Nothing "
          "is ever pushed or bounced.")
      .Property("isTrigger", &Collider2D::IsTrigger, &Collider2D::SetIsTrigger)
      .Doc("two colliders make contact when at least one of them is a trigger")
      .Property("offset", &Collider2D::Offset, &Collider2D::SetOffset)
      .Doc("of the shape's centre from the object, in local space");
  Class<BoxCollider2D, Collider2D>("Engine.BoxCollider2D")
      .Doc("A rectangle, in local space.")
      .Property("size", &BoxCollider2D::Size, &BoxCollider2D::SetSize);
  // A radius of 2 on an object scaled by 3 and 1 reaches 6 units in every direction.
  Class<CircleCollider2D, Collider2D>("Engine.CircleCollider2D")
      .Doc("A circle that stays round and grows with the larger of its object's x and y scales.")
      .Property("radius", &CircleCollider2D::Radius, &CircleCollider2D::SetRadius);

  // The 3D shapes are bound as plain fields, so a write runs no engine function, unlike the
  // setters of the 2D ones.
  Class<Collider3D, Component>("Engine.Collider3D")
      .Doc("A solid that 3D rays can hit, and nothing more.")
      .Field("center", &Collider3D::center)
      .Doc("in local space");
  Class<BoxCollider, Collider3D>("Engine.BoxCollider")
      .Doc("A box, in local space.")
      .Field("size", &BoxCollider::size);
  Class<SphereCollider, Collider3D>("Engine.SphereCollider")
      .Doc("A ball that stays round and grows with the largest of its object's scales.")
      .Field("radius", &SphereCollider::radius);

  // OverlapPoint goes by depth alone: of two colliders over the point, with objects at z 0 and z
  // -5, the one at -5 is given.
  Table("Engine.Physics")
      .Doc(
          "Questions to the enabled colliders as they stand at this moment. A layer mask, a bit for each "
          "layer, may limit the colliders asked; all of them by default.")
      .Function("Raycast2D", &Cast2D)
      .Doc(
          "the nearest 2D collider along the ray, within the distance (without limit by default), as a table "
          "of collider, transform, point, normal and distance; collider and transform are nil when nothing "
          "was hit. One that holds the origin is hit there")
      .Function("Raycast", &Cast3D)
      .Doc("the nearest 3D collider that the ray enters from outside, as the same table as Raycast2D gives")
      .Function("OverlapPoint",
                [](Vector2 point, Layers layers) { return OverlapPoint(point, MaskFrom(layers)); })
      .Doc(
          "of the 2D colliders that hold the point, the one whose object has the least z; nil when there is "
          "none");
}

}  // namespace fenmo::lua
