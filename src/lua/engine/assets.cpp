#include "engine/assets/bundle.h"
#include "engine/assets/missing_asset.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {
namespace {

// Scripts name the class that they want, or leave it to the file's extension.
const std::type_info& AssetClass(const std::optional<std::string>& name) {
  if (!name) return typeid(Asset);
  for (const AssetType* type : AssetTypesFor(typeid(Asset))) {
    if (ShortTypeName(*type->type) == *name) return *type->type;
  }
  throw Error("unknown asset class \"{}\"", *name);
}

Handle<Object> LoadFrom(Bundle& bundle, std::string_view name, const std::optional<std::string>& className) {
  return AsUsed(bundle.Load(name, AssetClass(className)));
}

Handle<Object> Load(std::string_view path, const std::optional<std::string>& className) {
  const std::type_info& type = AssetClass(className);
  if (Bundle* holder = Bundle::Holding(path, type)) return LoadFrom(*holder, path, className);
  WarnOfNoAsset("Engine.Load", path, type, Bundle::AllOpen());
  return nullptr;
}

void Unload(Bundle& bundle, bool withAssets) {
  bundle.Unload(withAssets ? Bundle::Assets::Unload : Bundle::Assets::Keep);
}

}  // namespace

void BindAssets() {
  Class<Asset>("Engine.Asset").Property("name", &Asset::Name, &Asset::SetName);

  Class<TextAsset, Asset>("Engine.TextAsset")
      .Property("text", &TextAsset::Text)
      .Property("bytes", &TextAsset::Content);

  Class<Bundle>("Engine.Bundle")
      .Property("name", &Bundle::Name)
      .Property("paths", &Bundle::Paths)
      .Method("Load", &LoadFrom)
      .Method("Unload", &Unload);

  Class<SceneLoad>("Engine.SceneLoad")
      .Property("progress", &SceneLoad::Progress)
      .Property("isDone", &SceneLoad::IsDone)
      .Property("failure", &SceneLoad::Failure)
      .Field("allowActivation", &SceneLoad::allowActivation);

  Table("Engine")
      .Function("Load", &Load)
      .Function("LoadScene", &LoadScene)
      .StaticProperty("sceneName", &ActiveSceneName);
}

}  // namespace fenmo::lua
