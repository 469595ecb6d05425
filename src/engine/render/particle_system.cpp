/*
 * Simulates particles once a frame and turns the living ones into quads that face the camera.
 * OnLateFrame moves what exists, drops what has ended and then lets EmitFor add more, so a new
 * particle keeps an age of 0 until the next frame. Begin restarts the round's clock and makes a
 * burst due; EmitFor turns time into counts, and Emit turns counts into particles. Draw reads the
 * same list and rebuilds its quads from it.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"

namespace fenmo {
namespace {

constexpr int mostParticles = 100'000;

// Within `spread` degrees of +Y.
Vector3 RandomHeading(float spread) {
  // An angle of 0 is straight up, and a spread of 180 covers the whole circle.
  float angle = RandomFloat(-1, 1) * spread / degreesPerRadian;
  return {std::sin(angle), std::cos(angle), 0};
}

}  // namespace

void ParticleSystem::Play() {
  for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) system->playing_ = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::DeclareFields(Fields& field) {
  Renderer::DeclareFields(field);
  field("playOnEnable", playOnEnable);
  field("loop", loop);
  field("duration", duration);
  field("rate", rate);
  field("burst", burst);
  field("maxParticles", maxParticles);
  field("radius", radius);
  field("spread", spread);
  field("startLifetime", startLifetime);
  field("startSpeed", startSpeed);
  field("gravity", gravity);
  field("worldSpace", worldSpace);
  field("startSize", startSize);
  field("sizePerAxis", sizePerAxis);
  field("startSizes", startSizes);
  field("endScale", endScale);
  field("endTint", endTint);
  field("startColor", startColor);
  field("sprite", sprite);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  playing_ = false;
  particles_.clear();
}

// A system that is playing already is not restarted, so calling Play again neither repeats the
// burst nor resets the round.
void ParticleSystem::Begin() {
  if (playing_ || !IsActiveAndEnabled()) return;
  playing_ = burstDue_ = true;
  roundTime_ = owed_ = 0;
}

// Runs whether or not the system is playing, which is how particles live on after Stop. Velocity
// is changed before position, so gravity counts from the first step.
void ParticleSystem::OnLateFrame() {
  auto seconds = static_cast<float>(Time::Delta());
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  // Written as "not younger" so that a lifetime that is not a number ends the particle too, where
  // `age >= lifetime` would keep it for good.
  std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
  if (playing_) EmitFor(seconds);
}

void ParticleSystem::EmitFor(float seconds) {
  if (std::exchange(burstDue_, false)) Emit(burst);
  // Without looping, only the part of the frame that lies within the duration counts: at 4.75 of 5
  // seconds, a frame of 0.5 emits for 0.25.
  owed_ += rate * (loop ? seconds : std::min(seconds, std::max(duration - roundTime_, 0.f)));
  Emit(Saturate<int>(owed_));
  // Only the fraction is carried over. At a rate of 10, a frame of 0.25 seconds owes 2.5, emits 2
  // and keeps 0.5, and the next such frame emits 3. Particles refused for lack of room are not
  // made up for later.
  owed_ = Clamp01(owed_ - std::floor(owed_));

  roundTime_ += seconds;
  if (roundTime_ < duration) return;
  if (loop) {
    // The time past the end belongs to the next round, so 5.25 of 5 seconds goes on from 0.25. A
    // duration of 0 would make fmod give no number, hence the test; each frame is then a round
    // with its own burst.
    roundTime_ = duration > 0 ? std::fmod(roundTime_, duration) : 0;
    burstDue_ = true;
  } else if (particles_.empty()) {
    playing_ = false;
  }
}

void ParticleSystem::Emit(int count) {
  // The room left may be negative when maxParticles has been lowered, and then the loop does not
  // run.
  count = std::min(count, std::clamp(maxParticles, 0, mostParticles) - ParticleCount());
  // Particles are stored in the space they fly in. Local ones stay untransformed here and are
  // placed by Draw, so they follow the object.
  Matrix4 toSpace = worldSpace ? GetTransform().LocalToWorld() : Matrix4(1);
  for (int i = 0; i < count; ++i) {
    // The square root spreads the starts evenly over the disc. A random 0.25 gives half the
    // radius, which encloses a quarter of the area; without the root they would crowd at the
    // centre.
    Vector3 start = RandomHeading(180) * radius * std::sqrt(RandomFloat(0, 1));
    particles_.push_back({.position = toSpace * Vector4(start, 1),
                          .velocity = toSpace * Vector4(RandomHeading(spread) * startSpeed, 0),
                          .size = sizePerAxis ? Vector2(startSizes) : Vector2(startSize),
                          .color = ToColor32(startColor),
                          .lifetime = startLifetime});
  }
}

void ParticleSystem::Draw(const Camera* camera, DrawList& list) {
  if (particles_.empty()) return;
  const Sprite* shown = Shown(sprite);
  Vector3 scale = GetTransform().WorldScale();
  // Scaling the axes once here applies the object's scale to every quad, in either space.
  Vector3 right = camera->GetTransform().Right() * scale.x;
  Vector3 up = camera->GetTransform().Up() * scale.y;

  quads_.Clear();
  for (const Particle& particle : particles_) {
    float spent = Clamp01(particle.age / particle.lifetime);
    Vector2 size = particle.size * Lerp(1.f, endScale, spent);
    Vector3 center = worldSpace ? particle.position : GetTransform().TransformPoint(particle.position);
    quads_.AddQuad({-size.x / 2, -size.y / 2, size.x, size.y}, shown ? shown->Uv() : Rect{0, 0, 1, 1},
                   particle.color * ToColor32(Lerp(Color(), endTint, spent)));
    // AddQuad has just appended four corners as offsets from the centre. They become positions
    // along the camera's axes.
    for (auto corner = quads_.vertices.end() - 4; corner != quads_.vertices.end(); ++corner) {
      corner->position = center + right * corner->position.x + up * corner->position.y;
    }
  }
  // The item holds a pointer to the quads, which is why they are a member and not a local of this
  // call.
  DrawWithEachMaterial({.geometry = &quads_, .texture = shown ? Shown(shown->GetTexture()) : nullptr}, list);
}

}  // namespace fenmo
