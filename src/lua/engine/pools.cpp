#include "engine/scene/spawn_pool.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {
namespace {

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
  BindSpawn<Transform&>(pool);
  BindSpawn<std::string_view>(pool);
  pool.Property("poolName", &SpawnPool::PoolName)
      .Property("count", [](SpawnPool& self) { return self.Spawned().size(); })
      .Method("Despawn", [](SpawnPool& self, Transform& copy) { self.Despawn(copy.Owner()); })
      .Method("DespawnAll", &SpawnPool::DespawnAll)
      .Method("IsSpawned", [](SpawnPool& self, Transform& copy) { return self.IsSpawned(copy.Owner()); });
}

}  // namespace fenmo::lua
