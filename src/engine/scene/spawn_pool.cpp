/*
 * Hands out copies of original objects and takes them back, inactive, for reuse. Spawn takes a
 * waiting copy or makes one, places it and switches it on; Despawn switches it off and returns it
 * to its stock. The map of copies records the stock of a copy and whether it is in use. Other code
 * may destroy a copy at any time, so handles in the map and the waiting lists can be empty. Stocks
 * are added but not removed, which keeps their indices valid even when the vector moves them.
 */
#include "engine/scene/spawn_pool.h"

#include <algorithm>
#include <climits>

#include "base/error.h"
#include "base/strings.h"
#include "engine/core/clock.h"

namespace fenmo {
namespace {

StringMap<Handle<SpawnPool>> pools;

}  // namespace

SpawnPool& SpawnPool::Create(const std::string& name, Transform* parent) {
  if (Find(name)) throw Error("there is a pool named \"{}\" already", name);
  auto& pool = SceneObject::Create(name + "Pool", parent).AddComponent<SpawnPool>();
  pool.name_ = name;
  pools[name] = pool;
  return pool;
}

SpawnPool* SpawnPool::Find(std::string_view name) {
  auto found = pools.find(name);
  // The name can outlast its pool. The handle then gives null, and Create may take the name again.
  return found == pools.end() ? nullptr : found->second.Get();
}

void SpawnPool::DestroyNamed(std::string_view name) {
  if (SpawnPool* pool = Find(name)) {
    // Spawned copies may stand under other parents, where destroying the pool's object would not
    // reach them.
    pool->DestroyCopies();
    Destroy(pool->Owner());
  }
  pools.erase(std::string(name));
}

void SpawnPool::DestroyAll() {
  while (!pools.empty()) DestroyNamed(pools.begin()->first);
}

void SpawnPool::AddEntry(const Entry& entry) {
  size_t stock = StockOf(*entry.original);
  // For an original that has a stock already, this replaces the settings, and the preloaded copies
  // join those that wait.
  stocks_[stock].entry = entry;
  for (int i = 0; i < entry.preloadAmount; ++i) stocks_[stock].waiting.emplace_back(MakeCopy(stock));
}

SceneObject& SpawnPool::OriginalNamed(std::string_view name) const {
  for (const Stock& stock : stocks_) {
    if (stock.entry.original && stock.entry.original->Name() == name) return *stock.entry.original;
  }
  throw Error("the pool \"{}\" has no template \"{}\"", name_, name);
}

SceneObject& SpawnPool::Spawn(SceneObject& original, Transform* parent,
                              const std::function<void(Transform&)>& place) {
  SceneObject& copy = TakeCopy(StockOf(original));
  Transform& transform = copy.GetTransform();
  transform.SetParent(parent ? parent : &GetTransform(), Transform::Keep::LocalPlacement);
  // A reused copy may have been moved, turned or resized. This follows SetParent because a
  // rectangle is laid out against its parent.
  transform.CopyPlacement(original.GetTransform());
  if (place) place(transform);
  // Set before the hooks run, so a copy that despawns itself in one of them is really taken back.
  copies_[&copy].spawned = true;
  copy.SetActive(true);
  return copy;
}

void SpawnPool::Despawn(SceneObject& copy) {
  auto found = copies_.find(&copy);
  if (found == copies_.end()) throw Error("\"{}\" is not from the pool \"{}\"", copy.Name(), name_);
  if (!std::exchange(found->second.spawned, false)) return;
  // Copied out now because the hooks below may spawn, which can change the map and invalidate the
  // iterator.
  size_t index = found->second.stock;

  copy.SetActive(false);
  // The hooks may have destroyed the copy or the pool, and then nothing goes back into the stock.
  if (!copy.IsLive() || !IsLive()) return;
  copy.GetTransform().SetParent(&GetTransform(), Transform::Keep::LocalPlacement);
  Stock& stock = stocks_[index];
  stock.waiting.emplace_back(copy);
  // A running countdown is not restarted. With a limit of 5 the sixth waiting copy starts it, and
  // a seventh does not put it off.
  if (!stock.cullAt && stock.entry.cullAbove && std::ssize(stock.waiting) > *stock.entry.cullAbove) {
    stock.cullAt = Time::Now() + stock.entry.cullDelay;
  }
}

void SpawnPool::DespawnAll() {
  // The list is a snapshot, and despawning one copy may end another, hence the test.
  for (SceneObject* copy : Spawned()) {
    if (copy->IsLive()) Despawn(*copy);
  }
}

bool SpawnPool::IsSpawned(const SceneObject& copy) const {
  auto found = copies_.find(&copy);
  return found != copies_.end() && found->second.spawned;
}

std::vector<SceneObject*> SpawnPool::Spawned() const {
  std::vector<SceneObject*> spawned;
  for (const auto& [address, copy] : copies_) {
    if (copy.spawned && copy.object) spawned.push_back(copy.object.Get());
  }
  return spawned;
}

void SpawnPool::OnFrame() {
  for (Stock& stock : stocks_) {
    if (stock.cullAt && Time::Now() + Time::slack >= *stock.cullAt) Cull(stock);
  }
}

void SpawnPool::DestroyCopies() {
  for (const auto& [address, copy] : copies_) {
    if (copy.object) Destroy(*copy.object);
  }
}

size_t SpawnPool::StockOf(SceneObject& original) {
  auto found =
      std::ranges::find_if(stocks_, [&](const Stock& stock) { return stock.entry.original == &original; });
  if (found != stocks_.end()) return found - stocks_.begin();
  stocks_.push_back({{original}});
  return stocks_.size() - 1;
}

SceneObject& SpawnPool::MakeCopy(size_t stock) {
  if (copies_.size() >= sweepAt_) {
    std::erase_if(copies_, [](const auto& entry) { return !entry.second.object; });
    // Doubling keeps the cost of sweeping small per copy made: if 10 copies remain, the next sweep
    // comes at 21.
    sweepAt_ = 2 * copies_.size() + 1;
  }
  SceneObject& copy = InstantiateInactive(*stocks_[stock].entry.original, &GetTransform());
  copies_[&copy] = {copy, stock};
  return copy;
}

SceneObject& SpawnPool::TakeCopy(size_t stock) {
  // The copy that was returned last is used first. Handles of destroyed copies are dropped on the
  // way.
  for (auto& waiting = stocks_[stock].waiting; !waiting.empty();) {
    SceneObject* copy = waiting.back().Get();
    waiting.pop_back();
    if (copy) return *copy;
  }
  return MakeCopy(stock);
}

void SpawnPool::Cull(Stock& stock) {
  stock.cullAt.reset();
  // Empty handles must go first, or they would count towards the limit and be dereferenced below.
  std::erase(stock.waiting, Handle<SceneObject>());
  // With a limit of 3 and 5 waiting, two are destroyed. A limit withdrawn since the countdown
  // began destroys none, and a negative one counts as 0.
  for (; std::ssize(stock.waiting) > std::max(stock.entry.cullAbove.value_or(INT_MAX), 0);
       stock.waiting.pop_back()) {
    Destroy(*stock.waiting.back());
  }
}

}  // namespace fenmo
