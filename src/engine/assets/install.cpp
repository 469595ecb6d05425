/*
 * Sets up the asset system in the order that it needs: the asset types are registered, the
 * built-in bundle is opened, and the settings are then read through that bundle and passed on to
 * the layers and scenes. The name returned is the first in the settings' list of scenes.
 */
#include "engine/assets/install.h"

#include "engine/assets/bundle.h"
#include "engine/assets/manifest.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/platform/platform.h"
#include "engine/scene/frame.h"
#include "engine/scene/layers.h"

namespace fenmo {
namespace {

struct Settings {
  std::vector<std::string> layers = {"Default"};
  std::vector<std::string> sortingLayers = {"Default"};
  std::vector<std::string> scenes;

  void DeclareFields(Fields& field) {
    field("layers", layers);
    field("sortingLayers", sortingLayers);
    field("scenes", scenes);
  }
};

// The application's file goes over the program's, so it need only say what differs.
Settings ReadSettings(EmbeddedFiles defaults) {
  constexpr const char* name = "settings.json";
  Settings settings;
  auto read = [&](ByteView content) {
    AssetFile file(Bundle::Builtin(), name, Bytes(content));
    LoadValue(settings, file.ParseJson(), file);
    // Checked after each read, so that InstallAssets can take the front of the list.
    if (settings.scenes.empty()) file.ParseJson().Fail("\"scenes\" must name the first scene");
  };
  for (const EmbeddedFile& file : defaults) {
    if (file.path == name) read(file.content);
  }
  // The folder's file comes first in the built-in bundle; without one, this finds the program's
  // own again.
  read(Bundle::Builtin().Load<TextAsset>(name)->Content());
  return settings;
}

}  // namespace

std::string InstallAssets(EmbeddedFiles builtinDefaults) {
  RegisterAssetType({&typeid(Template), {".template.json"}, Template::Load});
  RegisterAssetType({&typeid(BundleManifest), {".manifest.json"}, [](AssetFile& file) {
                       return std::make_shared<BundleManifest>(file);
                     }});
  InstallScenes();

  Bundle::OpenBuiltin(Platform().applicationDataPath / "Builtin", builtinDefaults);
  AddShutdownStep(Bundle::UnloadAll);

  Settings settings = ReadSettings(builtinDefaults);
  NameLayers(settings.layers, settings.sortingLayers);
  ListScenes(settings.scenes);
  return settings.scenes.front();
}

}  // namespace fenmo
