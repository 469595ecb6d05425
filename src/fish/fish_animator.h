#pragma once

#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/toolkit/image.h"
#include "fish/fish_behaviour.h"

namespace fenmo {

// The back-end over the Animator of its own object, for a fish that is an image, a sprite or a mesh.
class FishAnimator final : public FishBehaviour {
 public:
  // Found when it is created, unless the template sets all three.
  Handle<Image> uiImg;
  Handle<SpriteRenderer> img;
  Handle<SkinnedMeshRenderer> skinnedMeshRenderer;

  float Play(FishController& controller, std::string_view name) override;
  void Pause(bool paused) override;
  bool IsPlaying(std::string_view name) const override;
  void Speed(float speed) override;
  void SetColor(Color color) override;
  void FadeToColor(Color from, Color to, float time) override;
  AnimatorType GetAnimatorType() const override { return AnimatorType::FishAnimator; }
  Renderer* GetRenderer() const override { return skinnedMeshRenderer.Get(); }

  // For a clip's last event: gives a sprite fish its "Idle" material back.
  void OnAnimationEnd(std::string_view name);

  void DeclareFields(Fields& field) override;
  bool Perform(std::string_view operation, const CallArgument& argument) override;
  void OnCreate() override;
  void OnEnable() override { Pause(false); }
  void OnDisable() override;

 private:
  Handle<Animator> animator;
  // This fish's own copies, made at the first change of colour so that uncoloured fish share theirs.
  Renderer::MaterialList skinnedMaterials;
};

}  // namespace fenmo
