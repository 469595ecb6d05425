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

RaycastHit Cast2D(Vector2 origin, Vector2 direction, Distance distance, Layers layers) {
  return Raycast2D(origin, direction, distance.value_or(unlimited), MaskFrom(layers));
}

RaycastHit Cast3D(Vector3 origin, Vector3 direction, Distance distance, Layers layers) {
  return Raycast({origin, direction}, distance.value_or(unlimited), MaskFrom(layers));
}

}  // namespace

void BindPhysics() {
  Class<Collider2D, Component>("Engine.Collider2D")
      .Property("isTrigger", &Collider2D::IsTrigger, &Collider2D::SetIsTrigger)
      .Property("offset", &Collider2D::Offset, &Collider2D::SetOffset);
  Class<BoxCollider2D, Collider2D>("Engine.BoxCollider2D")
      .Property("size", &BoxCollider2D::Size, &BoxCollider2D::SetSize);
  Class<CircleCollider2D, Collider2D>("Engine.CircleCollider2D")
      .Property("radius", &CircleCollider2D::Radius, &CircleCollider2D::SetRadius);

  Class<Collider3D, Component>("Engine.Collider3D").Field("center", &Collider3D::center);
  Class<BoxCollider, Collider3D>("Engine.BoxCollider").Field("size", &BoxCollider::size);
  Class<SphereCollider, Collider3D>("Engine.SphereCollider").Field("radius", &SphereCollider::radius);

  Table("Engine.Physics")
      .Function("Raycast2D", &Cast2D)
      .Function("Raycast", &Cast3D)
      .Function("OverlapPoint",
                [](Vector2 point, Layers layers) { return OverlapPoint(point, MaskFrom(layers)); });
}

}  // namespace fenmo::lua
