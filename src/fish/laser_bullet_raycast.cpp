/*
 * Casts a ray each time the scripts aim, draws a line from the start to the hit or to full length,
 * and reports what was struck. CheckRaycast sets the start, EndBeam the end, the texture scales
 * and the place of HitEffect, and Report chooses the name for the listener. The particle lists are
 * filled in OnStart, so an earlier call can draw the beam but starts no particles.
 */
#include "fish/laser_bullet_raycast.h"

#include <algorithm>

#include "base/loose_number.h"
#include "engine/core/log.h"
#include "engine/physics/raycast.h"
#include "fish/fish_controller.h"

namespace fenmo {
namespace {

// A beam without a limit still has to end somewhere.
constexpr float longestBeam = 1e6f;

std::string Text(Vector3 vector) {
  return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
}

// Report's last resort for an object without a controller: its name must hold one of the two
// spellings or read as a number.
bool NamesAFish(std::string_view name) {
  return Contains(name, "fish") || Contains(name, "Fish") || ParseLooseNumber<int32_t>(name);
}

std::vector<Handle<ParticleSystem>> ParticlesUnder(SceneObject& object) {
  std::vector<ParticleSystem*> found = object.GetComponentsInChildren<ParticleSystem>();
  return {found.begin(), found.end()};
}

void SetPlaying(const std::vector<Handle<ParticleSystem>>& systems, bool playing) {
  for (const auto& system : systems) {
    // Touches only systems that are in the other state, so a beam aimed every frame does not start
    // running particles anew.
    if (system && system->IsPlaying() != playing) playing ? system->Play() : system->Stop();
  }
}

}  // namespace

bool LaserBulletRaycast::CheckRaycast(Vector3 startPosition, Vector3 direction, float maxDistance) {
  // Z is dropped before normalizing, so the heading keeps length 1 in the plane: (3, 4, 12)
  // becomes (0.6, 0.8, 0). The other way round, a missed beam would end short of maxDistance.
  Vector3 heading = Normalized({direction.x, direction.y, 0});
  // Keeps the end point finite: an infinite length times the heading's z of 0 would be NaN.
  maxDistance = std::clamp(maxDistance, -longestBeam, longestBeam);
  if (!Laser) Laser = Owner().GetComponent<LineRenderer>();
  if (!Laser) {
    LogError("LaserBulletRaycast: LineRenderer组件未找到！");
    return false;
  }
  Laser->SetEnabled(true);
  Laser->SetPosition(0, startPosition);
  LogInfo("LaserBulletRaycast: 原始方向 = {}, 修正为2D平面方向 = {}", Text(direction), Text(heading));

  RaycastHit hit = Raycast2D(startPosition, heading, maxDistance);
  if (!hit) {
    LogInfo("LaserBulletRaycast: 未击中鱼，开始检查场景中的鱼...");
    EndBeam(startPosition + heading * maxDistance, maxDistance);
    // A miss stops only this list. The particles in Effects are left as they are until
    // DisableLaser.
    if (HitEffect) SetPlaying(Hit, false);
    return false;
  }

  LogInfo("LaserBulletRaycast: 击中鱼了");
  // The hit lies in the plane and has no depth, so the end takes that of the start and the beam
  // stays level.
  Vector3 end(hit.point.x, hit.point.y, startPosition.z);
  EndBeam(end, hit.distance);
  if (HitEffect) {
    // Needs EndBeam to have moved the effect to the end already; from there it turns to face along
    // the surface normal.
    HitEffect->GetTransform().LookAt(end + hit.normal);
    SetPlaying(Effects, true);
    SetPlaying(Hit, true);
  }
  // Any collider ends the beam and gives true. Whether it was a fish is settled only in Report,
  // and does not change the result.
  if (luaFunc) Report(hit.collider->Owner());
  return true;
}

// The textures repeat once for each unit of length, so they do not stretch with the beam.
void LaserBulletRaycast::EndBeam(Vector3 end, float distance) {
  Laser->SetPosition(1, end);
  // Only x and z follow the beam. With y and w at 1, a beam of 5 units scales both textures by (5,
  // 1).
  Length.x = Length.z = distance;
  if (Handle<Material> material = Laser->OwnMaterial()) {
    material->SetTextureScale("_MainTex", {Length.x, Length.y});
    material->SetTextureScale("_Noise", {Length.z, Length.w});
  }
  if (HitEffect) HitEffect->GetTransform().SetPosition(end);
}

void LaserBulletRaycast::Report(const SceneObject& target) {
  // A controller gives the name of the object that it sits on, which may be far above the struck
  // part; the fallback gives the struck object's own name.
  if (const auto* fish = FishController::Of(target)) {
    LogInfo("LaserBulletRaycast: 找到鱼控制器，鱼名称: {}", fish->Name());
    luaFunc(fish->Name());
  } else if (NamesAFish(target.Name())) {
    LogInfo("LaserBulletRaycast: 通过名称识别鱼: {}", target.Name());
    luaFunc(target.Name());
  } else {
    LogInfo("LaserBulletRaycast: 击中物体没有FishController组件，也无法从名称识别: {}", target.Name());
  }
}

void LaserBulletRaycast::DisableLaser() {
  if (!Laser) Laser = Owner().GetComponent<LineRenderer>();
  if (Laser) Laser->SetEnabled(false);
  SetPlaying(Effects, false);
  SetPlaying(Hit, false);
}

void LaserBulletRaycast::DeclareFields(Fields& field) {
  field("HitEffect", HitEffect);
  field("Length", Length);
}

void LaserBulletRaycast::OnStart() {
  Laser = Owner().GetComponent<LineRenderer>();
  Effects = ParticlesUnder(Owner());
  if (HitEffect) Hit = ParticlesUnder(*HitEffect);
}

}  // namespace fenmo
