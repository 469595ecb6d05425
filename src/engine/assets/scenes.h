#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/scene/tree_builder.h"

// A scene is a ".scene.json" file: a template whose children become the roots. It is found by its name,
// in any open bundle or among the built-in resources. Loading one destroys every root that is not kept
// across scenes. Main thread only.
namespace fenmo {

// A scene on its way in. It is read in the frame after the request and replaces the active one in the
// frame after that, or later when its activation is held.
class SceneLoad final : public Object {
 public:
  explicit SceneLoad(std::string name) : name_(std::move(name)) {}

  // Stays at 0.9 while the activation is held.
  float Progress() const { return done_ ? 1 : tree_ ? 0.9f : 0; }
  bool IsDone() const { return done_; }
  // Why it ended without changing the scene; empty otherwise.
  const std::string& Failure() const { return failure_; }
  Wait Completion() const {
    return WaitUntil([this] { return done_; });
  }

  bool allowActivation = true;

 private:
  friend class SceneLoader;

  std::string name_;
  std::unique_ptr<TreeBuilder> tree_;
  std::string failure_;
  bool done_ = false;
};

// A later request takes the place of one that is still on its way.
Handle<SceneLoad> LoadScene(std::string name);
// The same by its place in the list of scenes. Raises an Error when there is no such place.
Handle<SceneLoad> LoadSceneAt(int index);

// For the first scene: no hook may be running. Raises an Error when it cannot be read.
void LoadSceneNow(std::string name);

const std::string& ActiveSceneName();

// OnSceneLoaded reports a scene's place in this list, or -1.
void ListScenes(std::vector<std::string> names);

void InstallScenes();

}  // namespace fenmo
