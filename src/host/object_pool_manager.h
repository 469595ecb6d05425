#pragma once

#include "host/base.h"

namespace fenmo {

// How a pool is to be set up.
struct PoolInfo {
  std::string poolName;
  Handle<SceneObject> prefab;
  int poolSize = 0;
  bool fixedSize = false;
};

// Inactive copies of one template, last in, first out. It never grows by itself, and a copy that it has
// handed out is the caller's until it is returned.
class GameObjectPool final : public Object {
 public:
  GameObjectPool(std::string name, SceneObject& prefab, int initCount, int limit, Transform* pool);

  // Logs a warning and gives null when it is empty.
  SceneObject* NextAvailableObject();
  void ReturnObjectToPool(std::string_view pool, SceneObject& po);
  // Destroys the copies that are in the pool.
  void Clear();

  const int maxSize;
  const int poolSize;
  const std::string poolName;

 private:
  void AddObjectToPool(SceneObject& object);

  Handle<Transform> poolRoot;
  Handle<SceneObject> poolObjectPrefab;
  std::vector<Handle<SceneObject>> availableObjStack;
};

// The scripts' pools, by name. Main thread only.
class ObjectPoolManager final : public Manager {
 public:
  static constexpr const char* registryName = ManagerName::ObjectPool;

  // Where the inactive copies wait; made at first use.
  Transform& PoolRootObject();

  // Takes the place of a pool of the same name.
  Handle<GameObjectPool> CreatePool(const std::string& poolName, int initSize, int maxSize,
                                    SceneObject& prefab);
  Handle<GameObjectPool> GetPool(std::string_view poolName) const;
  SceneObject* Get(std::string_view poolName) const;
  void Release(std::string_view poolName, SceneObject& go) const;

 private:
  Handle<Transform> m_PoolRootObject;
  StringMap<Handle<GameObjectPool>> m_GameObjectPools;
};

}  // namespace fenmo
