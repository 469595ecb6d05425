#pragma once

#include "engine/physics/collider_2d.h"
#include "fish/fish_behaviour.h"

namespace fenmo {

// The scripts' handle on a fish, on its root object. That object's name is the fish's identity in every
// report of a hit.
class FishController final : public Component {
 public:
  // The tag of the objects that carry a fish's hit colliders.
  static constexpr std::string_view hitTag = "Fish";

  // The one on that object or the nearest above it, if any.
  static const FishController* Of(const SceneObject& part);

  Handle<FishBehaviour> controller;
  // What EnableCollider was last told.
  bool enableCollider = true;

  // Without a back-end these give 0, do nothing and give false.
  float Play(std::string_view name) { return controller ? controller->Play(*this, name) : 0; }
  void Speed(float speed);
  bool IsPlaying(std::string_view name) const { return controller && controller->IsPlaying(name); }

  // Switches the box colliders that the fish had on active objects when it was created.
  void EnableCollider(bool state);

  void DeclareFields(Fields& field) override;
  void OnCreate() override;

 private:
  std::vector<Handle<BoxCollider2D>> colliders;
};

}  // namespace fenmo
