/*
 * Gives Lua the pool component, whose copies scripts handle by their transforms. BindPools opens
 * the class, and BindSpawn runs once for a template given as a transform and once for one given by
 * name, so Spawn ends up with four overloads. Each of them turns its argument into a scene object
 * through OriginalOf, spawns, and hands back the copy's transform.
 */
#include "engine/scene/spawn_pool.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {
namespace {

// The type of the second argument picks this overload or the next, so one body of BindSpawn serves
// both. A name is looked up in the pool; a transform needs no lookup and leads straight to its
// owner.
SceneObject& OriginalOf(SpawnPool& pool, std::string_view name) { return pool.OriginalNamed(name); }
SceneObject& OriginalOf(SpawnPool&, Transform& original) { return original.Owner(); }

// A template is given by its transform or by its name, and a copy comes and goes as its transform.
template <class Original>
void BindSpawn(Class<SpawnPool, Component>& bound) {
  bound.Method("Spawn", [](SpawnPool& self, Original original, Transform* parent) {
    return &self.Spawn(OriginalOf(self, original), parent).GetTransform();
  });
  bound.Method("Spawn", [](SpawnPool& self, Original original, Vector3 position, Quaternion rotation,
                           Transform* parent) {
    // Handed to Spawn rather than applied to its result, so that the copy is in place before its
    // hooks run. It refers to this call's parameters and must not be kept after Spawn returns.
    auto place = [&](Transform& copy) {
      copy.SetPosition(position);
      copy.SetRotation(rotation);
    };
    return &self.Spawn(OriginalOf(self, original), parent, place).GetTransform();
  });
}

}  // namespace

void BindPools() {
  Class<SpawnPool, Component> pool("Engine.SpawnPool");
  pool.Doc(
      "Keeps copies of templates for reuse, under a name. The copies not in use wait, inactive, under the "
      "pool's own object, and all end with the pool.");
  BindSpawn<Transform&>(pool);
  // Describes the Spawn bound just above, so it has to stand between the two BindSpawn calls.
  pool.Doc(
      "an active copy of the template, given by its transform or by the name of one that the pool knows, "
      "under the parent or else the pool's object; a name that it does not know is an error. Given a "
      "position and rotation, the copy takes them before its hooks run");
  BindSpawn<std::string_view>(pool);
  pool.Property("poolName", &SpawnPool::PoolName)
      .Doc("the name that it was made under, which scripts find it by")
      .Property("count", [](SpawnPool& self) { return self.Spawned().size(); })
      .Doc("the copies in use")
      .Method("Despawn", [](SpawnPool& self, Transform& copy) { self.Despawn(copy.Owner()); })
      .Doc(
          "puts the copy back to wait; a copy that is not this pool's is an error, and despawning twice is "
          "harmless")
      .Method("DespawnAll", &SpawnPool::DespawnAll)
      .Doc("puts every copy in use back")
      .Method("IsSpawned", [](SpawnPool& self, Transform& copy) { return self.IsSpawned(copy.Owner()); })
      .Doc("whether it is one of this pool's copies in use");
}

}  // namespace fenmo::lua
