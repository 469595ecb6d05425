#pragma once

#include <map>
#include <optional>
#include <set>

#include "base/embedded.h"
#include "base/files.h"
#include "engine/assets/asset.h"

namespace fenmo {

// The part of an asset path after its last "/", by which a load may also name it.
inline std::string_view FileNameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// A set of asset files, and the assets that have been loaded from them. It stays open until Unload.
// Names are matched without regard to case, with or without their extension. Main thread only.
class Bundle final : public Object {
 public:
  // What Unload does to the assets that something still holds.
  enum class Assets { Keep, Unload };

  using Reader = std::function<Bytes(size_t index)>;

  // A zip archive that begins at `offset` and is read in place. Both raise an Error for a damaged one.
  static Handle<Bundle> OpenFile(const fs::path& path, uint64_t offset);
  static Handle<Bundle> OpenBytes(Bytes archive, const fs::path& origin);

  // Hears of each bundle file found damaged, when it is opened or a file in it is read: its archive does
  // not open, or a file's data does not read back. One listener, which a later call replaces.
  using DamageListener = std::function<void(const fs::path& file, const std::string& cause)>;
  static void OnDamage(DamageListener listener);
  // Tells the listener of a file that the host could not use and that may be damaged, such as a loose
  // script that does not compile; the listener finds out whether it is.
  static void ReportDamage(const fs::path& file, const std::string& cause);

  // The built-in resources: the files in `folder`, over those that the program carries.
  static void OpenBuiltin(const fs::path& folder, EmbeddedFiles defaults);
  static Bundle& Builtin();
  static const fs::path& BuiltinFolder();
  bool IsBuiltin() const;

  // The newest open bundle that has the asset at this path, or else the built-in one, or null.
  static Bundle* Holding(std::string_view path, const std::type_info& type);
  // Newest first, ending with the built-in one.
  static std::vector<Bundle*> AllOpen();

  Bundle(std::string name, std::vector<std::string> paths, Reader read);

  const std::string& Name() const { return name_; }
  const std::vector<std::string>& Paths() const { return paths_; }

  bool HasPath(std::string_view path, const std::type_info& type) const;
  // As Load finds it: by path, or by file name alone.
  bool Has(std::string_view name, const std::type_info& type) const;
  // The paths of the files that a load of `type` would take, as a load names them: without the extension.
  std::vector<std::string> AssetPaths(const std::type_info& type) const;

  // By path, or by file name alone. Loading twice gives the same asset. Nothing when there is no such
  // file; a damaged one is logged, once for each fault, and gives its type's fallback or nothing.
  std::shared_ptr<Asset> Load(std::string_view name, const std::type_info& type);
  template <class T>
  Handle<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(Load(name, typeid(T)));
  }

  void Unload(Assets assets);

  // Has every open bundle let go of the assets that nothing else holds.
  static void ReleaseUnusedAssets();
  static void UnloadAll();

 private:
  // A file, and the way to load it.
  using Source = std::pair<size_t, const AssetType*>;

  static std::optional<Source> Locate(const StringMap<size_t>& index, std::string_view name,
                                      const std::type_info& type);
  // By path, or else by file name alone.
  std::optional<Source> Find(std::string_view name, const std::type_info& type) const;
  std::shared_ptr<Asset> Make(Source source);
  // Where the file at that index lies, as a fault names it: the built-in resources are no bundle file.
  std::string PlaceOf(size_t index) const;

  std::string name_;
  std::vector<std::string> paths_;
  Reader read_;
  StringMap<size_t> byPath_;
  StringMap<size_t> byFileName_;
  // An empty entry is an asset whose loading has not returned yet.
  std::map<Source, std::shared_ptr<Asset>> loaded_;
  // A damaged file without a fallback is read again at each load, which may come every frame.
  std::set<std::string> loggedFaults_;
};

// The asset at this path in any open bundle or among the built-in resources.
template <class T>
Handle<T> FindAsset(std::string_view path) {
  Bundle* holder = Bundle::Holding(path, typeid(T));
  return holder ? holder->Load<T>(path) : nullptr;
}

// The paths that `name` may mean in the file at `from`, in order of preference.
std::vector<std::string> ReferredPaths(std::string_view from, std::string_view name);

}  // namespace fenmo
