#pragma once

#include <optional>
#include <unordered_map>

#include "engine/scene/scene_object.h"

namespace fenmo {

// Keeps copies of templates for reuse, under a name that any script can find it by. The copies that are
// not in use wait, inactive, under the pool's own object. They all end with the pool.
class SpawnPool final : public Component {
 public:
  struct Entry {
    Handle<SceneObject> original;
    // How many copies to make at once.
    int preloadAmount = 0;
    // Waiting copies beyond this many are destroyed after `cullDelay` scaled seconds. None: all stay.
    std::optional<int> cullAbove;
    double cullDelay = 1;
  };

  // On a new object. Raises an Error when the name is taken.
  static SpawnPool& Create(const std::string& name, Transform* parent = nullptr);
  static SpawnPool* Find(std::string_view name);
  // The name is free at once; the objects go at the end of the frame.
  static void DestroyNamed(std::string_view name);
  static void DestroyAll();

  const std::string& PoolName() const { return name_; }

  void AddEntry(const Entry& entry);
  // The original of the entry whose object has that name. Raises an Error when there is none.
  SceneObject& OriginalNamed(std::string_view name) const;

  // An active copy, placed as the original is, under `parent` or else the pool's object. An original
  // without an entry gets one. `place` runs before the copy's hooks do.
  SceneObject& Spawn(SceneObject& original, Transform* parent = nullptr,
                     const std::function<void(Transform&)>& place = {});
  // Raises an Error for an object that is not this pool's. Despawning twice is harmless.
  void Despawn(SceneObject& copy);
  void DespawnAll();

  bool IsSpawned(const SceneObject& copy) const;
  std::vector<SceneObject*> Spawned() const;

  void OnFrame() override;
  void OnDestroy() override { DestroyCopies(); }

 private:
  struct Stock {
    Entry entry;
    std::vector<Handle<SceneObject>> waiting;
    std::optional<double> cullAt;
  };

  struct Copy {
    // This also keeps the address, which is the key, from being reused.
    Handle<SceneObject> object;
    size_t stock;
    bool spawned = false;
  };

  size_t StockOf(SceneObject& original);
  SceneObject& MakeCopy(size_t stock);
  SceneObject& TakeCopy(size_t stock);
  void Cull(Stock& stock);
  void DestroyCopies();

  std::string name_;
  std::vector<Stock> stocks_;
  std::unordered_map<const SceneObject*, Copy> copies_;
  // The number of copies at which those that others have destroyed are next forgotten.
  size_t sweepAt_ = 0;
};

}  // namespace fenmo
