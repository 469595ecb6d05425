/*
 * Lets scripts load assets, open scenes and inspect bundles. A request for an asset turns the
 * optional class name into a C++ type, finds the bundle that holds the path and loads from it.
 * Both Engine.Load and a bundle's own Load end in LoadFrom, so they give the same kind of result.
 * Errors thrown on the way reach the script as Lua errors, whereas an asset that is not found is
 * only a warning and nil.
 */
#include "base/strings.h"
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
  // The common base stands for any class and leaves the choice to the loading code.
  if (!name) return typeid(Asset);
  // Names are gathered during the search so that a failed one can suggest the nearest. Nothing is
  // returned by value: a type_info lives until the program ends, so the reference stays valid.
  std::vector<std::string> known;
  for (const AssetType* type : AssetTypesFor(typeid(Asset))) {
    if (ShortTypeName(*type->type) == *name) return *type->type;
    known.emplace_back(ShortTypeName(*type->type));
  }
  if (std::optional<std::string> nearest = NearestName(*name, known))
    throw Error("unknown asset class \"{}\"; the nearest is \"{}\"", *name, *nearest);
  throw Error("unknown asset class \"{}\"", *name);
}

// Bound as a method of Bundle, with the bundle parameter as self, and also called by Load once it
// has found the right bundle. AsUsed decides what scripts receive for the asset, such as the root
// object for a template.
Handle<Object> LoadFrom(Bundle& bundle, std::string_view name, const std::optional<std::string>& className) {
  return AsUsed(bundle.Load(name, AssetClass(className)));
}

Handle<Object> Load(std::string_view path, const std::optional<std::string>& className) {
  // Resolved before the search, so a misspelt class is an error even when no bundle has the path.
  // LoadFrom resolves the same name again and comes to the same type.
  const std::type_info& type = AssetClass(className);
  if (Bundle* holder = Bundle::Holding(path, type)) return LoadFrom(*holder, path, className);
  WarnOfNoAsset("Engine.Load", path, type, Bundle::AllOpen());
  // A null handle arrives in the script as nil.
  return nullptr;
}

// Turns the script's flag into the enumeration that Bundle expects. A plain bool does not accept
// nil, so the script must say true or false.
void Unload(Bundle& bundle, bool withAssets) {
  bundle.Unload(withAssets ? Bundle::Assets::Unload : Bundle::Assets::Keep);
}

}  // namespace

void BindAssets() {
  Class<Asset>("Engine.Asset")
      .Doc(
          "A picture, sound, template or the like, loaded from a file or made at run time. It stays for as "
          "long as its bundle or anything else holds it, unless it is unloaded first.")
      .Property("name", &Asset::Name, &Asset::SetName)
      .Doc("a loaded asset is named after its file, without folder and extension");

  Class<TextAsset, Asset>("Engine.TextAsset")
      .Doc("The bytes of any file.")
      .Property("text", &TextAsset::Text)
      .Doc("the bytes as text, with bad UTF-8 repaired and without a leading byte-order mark")
      .Property("bytes", &TextAsset::Content);

  Class<Bundle>("Engine.Bundle")
      .Doc(
          "A set of asset files, and the assets loaded from them; it stays open until Unload. Paths are "
          "matched in any case, with or without their extension.")
      .Property("name", &Bundle::Name)
      .Property("paths", &Bundle::Paths)
      .Doc("the paths of its files, within the assets")
      .Method("Load", &LoadFrom)
      .Doc(
          "the asset at that path, or of that file name alone, as the class named (by default what the "
          "file's extension says); the same asset every time, the root object for a template, and nil when "
          "there is none. A damaged file is logged, and gives a stand-in or nil")
      .Method("Unload", &Unload)
      .Doc("closes it; true also unloads the assets loaded from it, even those still in use");

  // allowActivation is a plain data member that scripts write directly; the other members have no
  // setter and only report how far the load has come.
  Class<SceneLoad>("Engine.SceneLoad")
      .Doc(
          "A scene on its way in. It is read in the frame after the request and replaces the active one in "
          "the frame after that, or later while its activation is held.")
      .Property("progress", &SceneLoad::Progress)
      .Doc("0, then 0.9 once it has been read (and while its activation is held), then 1")
      .Property("isDone", &SceneLoad::IsDone)
      .Doc("true once it has ended, whether it replaced the scene or failed")
      .Property("failure", &SceneLoad::Failure)
      .Doc("why it ended without changing the scene; empty otherwise")
      .Field("allowActivation", &SceneLoad::allowActivation)
      .Doc("false holds the read scene back until it is set true again");

  // These are free functions on the Engine table and take no self, so scripts call them with a
  // dot. sceneName has a getter alone: the scene is changed through LoadScene.
  Table("Engine")
      .Function("Load", &Load)
      .Doc(
          "the asset at that path in the newest open bundle that has it, or in Builtin, as the class named "
          "(by default what the file's extension says); the root object for a template. Nil when there is "
          "none, with a warning once for each path and cause that names where it looked and the nearest "
          "asset "
          "path, the bundle that would hold it when that one is not open, or that it is there as another "
          "class; an unknown class is an error")
      .Function("LoadScene", &LoadScene)
      .Doc(
          "starts loading the scene of that name, from any open bundle or Builtin, in place of a load still "
          "on its way; every root not kept across scenes is destroyed when it comes in")
      .StaticProperty("sceneName", &ActiveSceneName)
      .Doc("the name of the active scene");
}

}  // namespace fenmo::lua
