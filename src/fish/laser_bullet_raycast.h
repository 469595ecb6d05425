#pragma once

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "lua/function.h"

namespace fenmo {

// A laser beam, on an object with a line renderer. The scripts aim it every frame that it fires.
class LaserBulletRaycast final : public Component {
 public:
  // Kept at the end of the beam.
  Handle<SceneObject> HitEffect;

  // The listener hears the fish's name at every hit, whatever `stay` says.
  void AttachColliderListener(lua::Function func, bool /*stay*/) { luaFunc = std::move(func); }
  // Draws the beam in the XY plane up to the first collider, and tells whether there was one.
  bool CheckRaycast(Vector3 startPosition, Vector3 direction, float maxDistance);
  void DisableLaser();

  void DeclareFields(Fields& field) override;
  void OnStart() override;

 private:
  using Particles = std::vector<Handle<ParticleSystem>>;

  void EndBeam(Vector3 end, float distance);
  void Report(const SceneObject& target);

  Handle<LineRenderer> Laser;
  // Those of the beam, and those of HitEffect.
  Particles Effects;
  Particles Hit;
  lua::Function luaFunc;
  // The texture scales: x and y of the main texture, z and w of the noise.
  Vector4 Length{1, 1, 1, 1};
};

}  // namespace fenmo
