#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace fenmo {

// Emits, moves and draws small pictures that face the camera. They fly in the object's XY plane, on scaled
// time, and their sizes and speeds follow the object's scale.
class ParticleSystem final : public Renderer {
 public:
  bool playOnEnable = true;
  bool loop = true;
  // Of one round of emission, in seconds.
  float duration = 5;
  // Particles a second, and particles at the start of each round.
  float rate = 10;
  int burst = 0;
  int maxParticles = 1000;

  // They start within `radius` of the origin, heading up to `spread` degrees to either side of +Y.
  float radius = 0;
  float spread = 180;
  float startLifetime = 1;
  float startSpeed = 1;
  Vector3 gravity;
  // Whether they stay behind when the object moves.
  bool worldSpace = false;

  float startSize = 1;
  // When set, `startSizes` holds in place of `startSize`.
  bool sizePerAxis = false;
  Vector3 startSizes{1, 1, 1};
  // What a particle's size and colour have been multiplied by when it ends.
  float endScale = 1;
  Color endTint;
  Color startColor;
  // Without one, the material's texture.
  Handle<Sprite> sprite;

  // These three also reach the systems on the objects below. Stopping lets the particles live out their time.
  void Play();
  void Stop();
  void Clear();
  // From Play until Stop, or until a system that does not loop has seen its last particle end.
  bool IsPlaying() const { return playing_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void DeclareFields(Fields& field) override;
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;
  void Draw(const Camera* camera, DrawList& list) override;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    Vector2 size;
    Color32 color;
    float lifetime;
    float age = 0;
  };

  void Begin();
  void EmitFor(float seconds);
  void Emit(int count);

  std::vector<Particle> particles_;
  Geometry quads_;
  bool playing_ = false;
  bool burstDue_ = false;
  float roundTime_ = 0;
  // The fraction of a particle that earlier frames left over.
  float owed_ = 0;
};

}  // namespace fenmo
