#pragma once

#include "engine/scene/scene_object.h"

namespace fenmo {

// Keeps its object across scene loads.
class DontDestroyObject final : public Component {
 public:
  void OnCreate() override { Owner().KeepAcrossScenes(); }
};

// Reveals the game master's button, once, as soon as the hall has one.
class GMEasterEgg final : public Component {
 public:
  void OnStart() override { Owner().KeepAcrossScenes(); }

  void OnFrame() override {
    if (found_) return;
    SceneObject* button = SceneObject::Find("Canvas/HallPanel/Panel/GM", Inactive::Include);
    found_ = button != nullptr;
    if (button) button->SetActive(true);
  }

 private:
  bool found_ = false;
};

}  // namespace fenmo
