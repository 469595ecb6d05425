/*
 * Replaces the running scene in two steps: one Advance reads the requested file into a tree
 * builder, and a later one destroys the old roots and lets the new tree in. InstallScenes puts
 * Advance into a frame slot, so a request waits in `pending` until that slot runs. LoadSceneNow
 * takes the same two steps at once, with a load of its own that never touches `pending`.
 */
#include "engine/assets/scenes.h"

#include <algorithm>

#include "base/error.h"
#include "engine/assets/bundle.h"
#include "engine/assets/template.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/frame.h"

namespace fenmo {
namespace {

// Unlike a template, a scene is built anew for each load, so its asset is the file itself.
struct SceneFile final : Asset {
  explicit SceneFile(const AssetFile& source) : file(source) {}
  AssetFile file;
};

std::vector<std::string> sceneNames;
std::string activeScene;
Handle<SceneLoad> pending;

}  // namespace

class SceneLoader {
 public:
  static void Read(SceneLoad& load) {
    for (Bundle* bundle : Bundle::AllOpen()) {
      Handle<SceneFile> scene = bundle->Load<SceneFile>(load.name_);
      if (!scene) continue;
      // Handed to the load only once it is fully read, so a failed read leaves `tree_` null.
      auto tree = std::make_unique<TreeBuilder>(load.name_);
      ReadTree(scene->file.ParseJson(), scene->file, *tree);
      load.tree_ = std::move(tree);
      // The asset's own name replaces the requested one, as it is what Activate looks up in the
      // list.
      load.name_ = scene->Name();
      return;
    }
    throw Error("no loaded bundle and no built-in resource has \"{}.scene.json\"", load.name_);
  }

  static void Activate(SceneLoad& load) {
    std::unique_ptr<TreeBuilder> tree = std::move(load.tree_);
    // Set before any object is destroyed or enters, so that a LoadScene called from their hooks
    // finds this load finished and Abandon leaves it alone.
    load.done_ = true;
    // Walks a copy, because destroying a root changes the list of roots.
    for (SceneObject* root : std::vector(SceneObject::Roots().begin(), SceneObject::Roots().end())) {
      if (!root->IsKeptAcrossScenes() && !root->GetTransform().Parent()) DestroyImmediate(*root);
    }
    activeScene = load.name_;
    Time::MarkSceneLoad();
    tree->EnterSceneAsRoots();
    auto listed = std::ranges::find(sceneNames, activeScene);
    BroadcastSceneLoaded(listed == sceneNames.end() ? -1 : listed - sceneNames.begin());
  }

  static void Abandon(SceneLoad& load, std::string reason) {
    if (std::exchange(load.done_, true)) return;
    load.tree_ = nullptr;
    load.failure_ = std::move(reason);
  }

  static void Advance() {
    // A handle of its own keeps the load alive when a hook asks for another scene and `pending` is
    // replaced.
    Handle<SceneLoad> load = pending;
    if (!load || load->done_) return;
    try {
      if (!load->tree_) {
        Read(*load);
      } else if (load->allowActivation) {
        Activate(*load);
      }
    } catch (const Error& error) {
      LogError("cannot load the scene \"{}\": {}", load->name_, error.what());
      Abandon(*load, error.what());
    }
  }
};

Handle<SceneLoad> LoadScene(std::string name) {
  if (pending) SceneLoader::Abandon(*pending, "another scene was asked for");
  pending = std::make_shared<SceneLoad>(std::move(name));
  return pending;
}

Handle<SceneLoad> LoadSceneAt(int index) {
  if (index < 0 || index >= std::ssize(sceneNames)) {
    throw Error("there is no scene {}: \"scenes\" in \"settings.json\" lists {}, counted from 0", index,
                sceneNames.size());
  }
  return LoadScene(sceneNames[index]);
}

void LoadSceneNow(std::string name) {
  SceneLoad load(std::move(name));
  SceneLoader::Read(load);
  SceneLoader::Activate(load);
}

const std::string& ActiveSceneName() { return activeScene; }

void ListScenes(std::vector<std::string> names) { sceneNames = std::move(names); }

void InstallScenes() {
  RegisterAssetType({&typeid(SceneFile), {".scene.json"}, [](AssetFile& file) {
                       return std::make_shared<SceneFile>(file);
                     }});
  FillFrameSlot(FrameSlot::SceneLoads, SceneLoader::Advance);
  AddShutdownStep([] { pending = nullptr; });
}

}  // namespace fenmo
