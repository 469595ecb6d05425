/*
 * Finds, loads and keeps the assets of archives and of the built-in resources. Load turns a name
 * into a file and the type that takes it, and Make reads and parses that file; its loader may come
 * back to Load through AssetFile::Resolve. A bundle remembers what it loaded, so a second request
 * shares the asset. Opened archives are listed newest last, and AllOpen walks them backwards with
 * the built-in bundle at the end.
 */
#include "engine/assets/bundle.h"

#include <algorithm>

#include "base/error.h"
#include "engine/assets/zip.h"
#include "engine/core/log.h"

namespace fenmo {
namespace {

std::vector<std::shared_ptr<Bundle>> openBundles;
std::shared_ptr<Bundle> builtin;
fs::path builtinFolder;
// The built-in resources list the folder's files first, then the program's own.
size_t builtinFolderFiles = 0;
Bundle::DamageListener damageListener;

// Nothing when the type takes no file of that name. The empty extension takes any, with nothing removed.
std::optional<std::string_view> WithoutExtension(std::string_view path, const AssetType& type) {
  // Extensions are compared with the lowered path, so they must be registered in lower case. The
  // result keeps the path's own case: "Fish/Clown.PNG" gives "Fish/Clown" for ".png".
  std::string lower = ToLower(path);
  for (const std::string& extension : type.extensions) {
    if (!extension.empty() && lower.ends_with(extension))
      return path.substr(0, path.size() - extension.size());
  }
  if (std::ranges::find(type.extensions, "") != type.extensions.end()) return path;
  return std::nullopt;
}

std::string AssetNameOf(std::string_view path, const AssetType& type) {
  std::string_view name = FileNameOf(path);
  return std::string(WithoutExtension(name, type).value_or(name));
}

template <class Open>
Handle<Bundle> OpenArchive(const fs::path& origin, Open open) {
  std::shared_ptr<ZipReader> archive;
  try {
    archive = open();
  } catch (const DamagedZip& error) {
    Bundle::ReportDamage(origin, error.what());
    throw;
  }
  // The reader shares ownership of the archive, which stays open until Unload clears the reader. A
  // damaged entry is reported and thrown on to Make, which logs it.
  auto read = [archive, origin](size_t index) {
    try {
      return archive->Read(index);
    } catch (const DamagedZip& error) {
      Bundle::ReportDamage(origin, error.what());
      throw;
    }
  };
  return openBundles.emplace_back(std::make_shared<Bundle>(origin.filename(), archive->Names(), read));
}

}  // namespace

Handle<Bundle> Bundle::OpenFile(const fs::path& path, uint64_t offset) {
  return OpenArchive(path, [&] { return std::make_shared<ZipReader>(path, offset); });
}

Handle<Bundle> Bundle::OpenBytes(Bytes archive, const fs::path& origin) {
  return OpenArchive(origin, [&] { return std::make_shared<ZipReader>(std::move(archive), origin); });
}

void Bundle::OnDamage(DamageListener listener) { damageListener = std::move(listener); }

void Bundle::ReportDamage(const fs::path& file, const std::string& cause) {
  if (damageListener) damageListener(file, cause);
}

void Bundle::OpenBuiltin(const fs::path& folder, EmbeddedFiles defaults) {
  builtinFolder = folder;
  std::vector<std::string> own = FolderExists(folder) ? ListFiles(folder) : std::vector<std::string>();
  std::vector<std::string> paths = own;
  builtinFolderFiles = own.size();
  for (const EmbeddedFile& file : defaults) paths.emplace_back(file.path);
  // Indexes run through the folder's files and then the defaults: with 2 files in the folder,
  // index 3 reads defaults[1].
  builtin = std::make_shared<Bundle>("Builtin", std::move(paths), [=](size_t index) {
    return index < own.size() ? ReadFile(folder / own[index]) : Bytes(defaults[index - own.size()].content);
  });
}

Bundle& Bundle::Builtin() { return *Handle<Bundle>(builtin); }
const fs::path& Bundle::BuiltinFolder() { return builtinFolder; }
bool Bundle::IsBuiltin() const { return builtin.get() == this; }

Bundle* Bundle::Holding(std::string_view path, const std::type_info& type) {
  for (Bundle* bundle : AllOpen()) {
    if (bundle->HasPath(path, type)) return bundle;
  }
  return nullptr;
}

std::vector<Bundle*> Bundle::AllOpen() {
  std::vector<Bundle*> all;
  for (size_t i = openBundles.size(); i-- > 0;) all.push_back(openBundles[i].get());
  if (builtin) all.push_back(builtin.get());
  return all;
}

Bundle::Bundle(std::string name, std::vector<std::string> paths, Reader read)
    : name_(std::move(name)), paths_(std::move(paths)), read_(std::move(read)) {
  for (size_t index = 0; index < paths_.size(); ++index) {
    std::string key = ToLower(paths_[index]);
    // Emplacing leaves an existing key alone, so of equal names the first file wins. This is what
    // puts the folder's files over the program's.
    byFileName_.emplace(FileNameOf(key), index);
    byPath_.emplace(std::move(key), index);
  }
}

bool Bundle::HasPath(std::string_view path, const std::type_info& type) const {
  return Locate(byPath_, path, type).has_value();
}

bool Bundle::Has(std::string_view name, const std::type_info& type) const {
  return Find(name, type).has_value();
}

std::vector<std::string> Bundle::AssetPaths(const std::type_info& type) const {
  std::vector<const AssetType*> types = AssetTypesFor(type);
  std::vector<std::string> found;
  for (const std::string& path : paths_) {
    for (const AssetType* each : types) {
      // The first fitting type names the file, so it is listed once: for Asset,
      // "hall.template.json" gives "hall" by Template, not "hall.template" by the text type's
      // ".json".
      if (std::optional<std::string_view> stem = WithoutExtension(path, *each)) {
        found.emplace_back(*stem);
        break;
      }
    }
  }
  return found;
}

std::optional<Bundle::Source> Bundle::Find(std::string_view name, const std::type_info& type) const {
  std::optional<Source> source = Locate(byPath_, name, type);
  return source ? source : Locate(byFileName_, name, type);
}

std::optional<Bundle::Source> Bundle::Locate(const StringMap<size_t>& index, std::string_view name,
                                             const std::type_info& type) {
  std::string key = ToLower(name);
  for (const AssetType* candidate : AssetTypesFor(type)) {
    for (const std::string& extension : candidate->extensions) {
      // For ".png", both "clown" and "clown.png" look up "clown.png"; the empty extension looks
      // the name up as it stands.
      auto file = index.find(key.ends_with(extension) ? key : key + extension);
      if (file != index.end()) return Source(file->second, candidate);
    }
  }
  return std::nullopt;
}

std::shared_ptr<Asset> Bundle::Load(std::string_view name, const std::type_info& type) {
  std::optional<Source> source = Find(name, type);
  if (!source || !IsLive()) return nullptr;

  // A new entry is empty and marks the load as under way. If A names B and B names A, the inner
  // load of A finds that entry and returns null instead of recursing without end.
  auto [entry, isNew] = loaded_.try_emplace(*source);
  if (!isNew && !entry->second) {
    LogError("{} refers, through other assets, to itself", paths_[source->first]);
    return nullptr;
  }
  if (!isNew && entry->second->IsLive()) return entry->second;

  entry->second = nullptr;
  std::shared_ptr<Asset> asset = Make(*source);
  if (asset) {
    entry->second = asset;
  } else {
    // Without this, the empty entry would make the next load report a reference to itself. Nested
    // loads may have added entries meanwhile, but a map's insertions leave the iterator valid.
    loaded_.erase(entry);
  }
  return asset;
}

std::string Bundle::PlaceOf(size_t index) const {
  if (!IsBuiltin()) return fmt::format("the bundle \"{}\"", name_);
  if (index < builtinFolderFiles) return fmt::format("the folder \"{}\"", builtinFolder.string());
  return "the program's own built-in resources";
}

std::shared_ptr<Asset> Bundle::Make(Source source) {
  const std::string& path = paths_[source.first];
  const AssetType& type = *source.second;
  std::shared_ptr<Asset> asset;
  try {
    AssetFile file(*this, path, read_(source.first));
    asset = type.load(file);
  } catch (const std::exception& error) {
    std::string fault =
        fmt::format("cannot load \"{}\" from {}: {}", path, PlaceOf(source.first), error.what());
    if (loggedFaults_.insert(fault).second) LogError(fault);
    if (type.fallback) asset = type.fallback();
  }
  if (asset) asset->SetName(AssetNameOf(path, type));
  return asset;
}

void Bundle::Unload(Assets assets) {
  // Erasing the bundle from the open ones may drop its last other owner, so this keeps it alive to
  // the end.
  std::shared_ptr<Object> self = shared_from_this();
  MarkDestroyed();
  read_ = nullptr;
  // The map is emptied before the walk, so an OnUnload that reaches this bundle cannot change what
  // is being walked.
  for (const auto& [source, asset] : std::exchange(loaded_, {})) {
    if (assets == Assets::Unload) asset->Unload();
  }
  std::erase(openBundles, self);
}

void Bundle::ReleaseUnusedAssets() {
  // Letting go of one asset may leave another unused.
  for (size_t released = 1; released > 0;) {
    released = 0;
    for (Bundle* bundle : AllOpen()) {
      // A count of 1 means that the map alone holds the asset. An asset still loading has an empty
      // entry, whose count is 0, so it stays.
      released +=
          std::erase_if(bundle->loaded_, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
  }
}

void Bundle::UnloadAll() {
  // AllOpen returns a list of its own, so the bundles may erase themselves from openBundles
  // meanwhile.
  for (Bundle* bundle : AllOpen()) bundle->Unload(Assets::Unload);
  builtin = nullptr;
}

std::vector<std::string> ReferredPaths(std::string_view from, std::string_view name) {
  // In "Arts/Fish/tank.json", the name "fin" means "Arts/Fish/fin" first and "fin" second.
  return {(fs::path(from).parent_path() / name).lexically_normal(), std::string(name)};
}

}  // namespace fenmo
