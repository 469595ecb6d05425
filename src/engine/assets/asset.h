#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "engine/scene/fields.h"

namespace fenmo {

class Bundle;

// A picture, sound, template or the like, loaded from a file or made at run time. It stays for as long
// as its bundle or a Handle holds it, unless it is unloaded first. Main thread only.
class Asset : public Object {
 public:
  // A loaded asset is named after its file, without folder and extension.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Ends the asset for all its holders.
  void Unload();

 protected:
  // Gives up what is worth freeing before the last holder lets go.
  virtual void OnUnload() {}

 private:
  std::string name_;
};

// The bytes of any file.
class TextAsset final : public Asset {
 public:
  explicit TextAsset(Bytes bytes) : bytes_(std::move(bytes)) {}

  const Bytes& Content() const { return bytes_; }
  std::string Text() const;

 private:
  Bytes bytes_;
};

// A file on its way to becoming an asset. As a LoadContext it finds the assets that the file names, by
// their paths without extension: beside the file first, then from the top of the assets.
class AssetFile final : public LoadContext {
 public:
  AssetFile(Bundle& bundle, std::string path, Bytes content);

  // Within the assets, such as "Arts/Fish/clown.png".
  const std::string& Path() const { return path_; }
  const Bytes& Content() const { return content_; }
  Json ParseJson() const;

  Handle<Object> Resolve(const Json& name, const std::type_info& type, bool (*is)(const Object&)) override;

 private:
  Handle<Bundle> bundle_;
  std::string path_;
  Bytes content_;
};

// How files become assets of one class.
struct AssetType {
  const std::type_info* type;
  // With their leading point. An empty one takes any file that is asked for by its whole name.
  std::vector<std::string> extensions;
  // Raises an Error for a damaged file.
  std::function<std::shared_ptr<Asset>(AssetFile&)> load;
  // Optional: a new asset to stand in, once the error is logged, for a damaged file or a broken reference.
  std::function<std::shared_ptr<Asset>()> fallback;
};

// When any asset will do, the type registered first takes a file that several could load.
void RegisterAssetType(AssetType type);

// The registered types that serve a request for `type`; all of them for Asset.
std::vector<const AssetType*> AssetTypesFor(const std::type_info& type);

}  // namespace fenmo
