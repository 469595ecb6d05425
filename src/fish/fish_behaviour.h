#pragma once

#include <functional>
#include <optional>

#include "engine/render/renderer.h"
#include "fish/property_data.h"

namespace fenmo {

class FishController;

// What animates a fish and changes its looks, behind its FishController. Main thread only.
class FishBehaviour : public Component {
 public:
  enum class AnimatorType { FishAnimator, GpuAnimator };

  // Gives the material for a key, or nothing. It is asked until it has given one.
  using GetMatFun = std::function<Handle<Material>(std::string key)>;

  // Reads the state table. Raises an Error when two states have one name.
  virtual void Init(FishPropertyData& property);
  // The state's length; -1, with nothing changed, when there is no such state.
  virtual float Play(FishController& controller, std::string_view name) = 0;
  virtual void Pause(bool paused) = 0;
  virtual bool IsPlaying(std::string_view name) const = 0;
  virtual void Speed(float speed) = 0;
  virtual void SetColor(Color color) = 0;
  virtual void FadeToColor(Color from, Color to, float time) = 0;
  virtual AnimatorType GetAnimatorType() const = 0;

  // What the material operations below work on. Without it they log and do nothing.
  virtual Renderer* GetRenderer() const = 0;
  // Prepares a material that has just been obtained.
  virtual void OnAddMat(Material&) {}
  // Lays a further material over the fish. Nothing when it is there already.
  Handle<Material> AdditiveMat(const std::string& key, const GetMatFun& getMatFun);
  void RemoveAdditiveMat(const std::string& key);
  // Swaps the fish's first material, until ResetToSrcMat.
  Handle<Material> ReplaceMat(const std::string& key, const GetMatFun& getMatFun);
  void ResetToSrcMat();

  // Hides the effects of all states.
  void OnDisable() override;

 protected:
  // A copy, which stays good whatever the hooks of its effect do.
  std::optional<PropertyData> StateNamed(std::string_view name) const;

 private:
  Renderer* RendererFor(std::string_view operation) const;
  Handle<Material> Obtain(StringMap<Handle<Material>>& known, const std::string& key,
                          const GetMatFun& getMatFun);

  StringMap<PropertyData> clips;
  StringMap<Handle<Material>> additiveMats;
  StringMap<Handle<Material>> cacheMats;
  Handle<Material> shareSrcMat;
};

FENMO_ENUM_NAMES(FishBehaviour::AnimatorType, FishAnimator, GpuAnimator)

}  // namespace fenmo
