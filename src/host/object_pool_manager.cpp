/*
 * Lends out copies of a template by pool name and takes them back. The manager looks the pool up
 * in its map, and the pool keeps its waiting copies as a stack of handles: taking one activates
 * it, returning one deactivates it and moves it under the shared root. Copies are made only while
 * a pool is being built, so one that has run dry gives null until something is returned.
 */
#include "host/object_pool_manager.h"

#include "base/error.h"
#include "engine/core/log.h"

namespace fenmo {
namespace {

// Beyond this, a count is a script's mistake that would exhaust the memory.
constexpr int largestPool = 100'000;

}  // namespace

GameObjectPool::GameObjectPool(std::string name, SceneObject& prefab, int initCount, int limit,
                               Transform* pool)
    : maxSize(limit),
      poolSize(initCount),
      poolName(std::move(name)),
      poolRoot(pool),
      poolObjectPrefab(prefab) {
  // The bound is inclusive and checked before any copy is made: 100,000 passes, 100,001 throws.
  // Zero or less gives an empty pool.
  if (initCount > largestPool) throw Error("a pool holds at most {} copies, not {}", largestPool, initCount);
  for (int i = 0; i < initCount; ++i) AddObjectToPool(Instantiate(*poolObjectPrefab));
}

SceneObject* GameObjectPool::NextAvailableObject() {
  while (!availableObjStack.empty()) {
    // The handle is popped whether its object lives or not. With A below a destroyed B, B is
    // dropped and A handed out.
    SceneObject* object = availableObjStack.back().Get();
    availableObjStack.pop_back();
    if (!object) continue;  // Destroyed while it waited.
    object->SetActive(true);
    return object;
  }
  LogWarning("No object available & cannot grow pool: {}", poolName);
  return nullptr;
}

void GameObjectPool::ReturnObjectToPool(std::string_view pool, SceneObject& po) {
  if (pool != poolName) return LogError("Trying to add object to incorrect pool {0} ", poolName);
  AddObjectToPool(po);
}

void GameObjectPool::Clear() {
  // The stack is emptied before the first Destroy, so the loop walks a list that nothing else can
  // change.
  for (const Handle<SceneObject>& object : std::exchange(availableObjStack, {})) {
    if (object) Destroy(*object);
  }
}

void GameObjectPool::AddObjectToPool(SceneObject& object) {
  // Checked first, so that a template is neither deactivated nor moved.
  if (object.IsTemplate()) throw Error("\"{}\" is a template: a pool takes its copies", object.Name());
  object.SetActive(false);
  availableObjStack.emplace_back(object);
  object.GetTransform().SetParent(poolRoot.Get(), Transform::Keep::LocalPlacement);
}

Transform& ObjectPoolManager::PoolRootObject() {
  if (!m_PoolRootObject) m_PoolRootObject = SceneObject::Create("ObjectPool", &GetTransform()).GetTransform();
  return *m_PoolRootObject;
}

Handle<GameObjectPool> ObjectPoolManager::CreatePool(const std::string& poolName, int initSize, int maxSize,
                                                     SceneObject& prefab) {
  auto pool = std::make_shared<GameObjectPool>(poolName, prefab, initSize, maxSize, &PoolRootObject());
  // Clear is not called on a pool that this replaces; call it beforehand to have its waiting
  // copies destroyed.
  m_GameObjectPools[poolName] = pool;
  return pool;
}

Handle<GameObjectPool> ObjectPoolManager::GetPool(std::string_view poolName) const {
  auto entry = m_GameObjectPools.find(poolName);
  return entry == m_GameObjectPools.end() ? nullptr : entry->second;
}

SceneObject* ObjectPoolManager::Get(std::string_view poolName) const {
  Handle<GameObjectPool> pool = GetPool(poolName);
  if (!pool) {
    LogError("Invalid pool name specified: {}", poolName);
    return nullptr;
  }
  SceneObject* object = pool->NextAvailableObject();
  if (!object) LogWarning("No object available in pool. Consider setting fixedSize to false.: {}", poolName);
  return object;
}

void ObjectPoolManager::Release(std::string_view poolName, SceneObject& go) const {
  Handle<GameObjectPool> pool = GetPool(poolName);
  if (!pool) return LogWarning("No pool available with name: {}", poolName);
  pool->ReturnObjectToPool(poolName, go);
}

}  // namespace fenmo
