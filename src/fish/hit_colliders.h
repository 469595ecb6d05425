#pragma once

#include "engine/physics/collider_2d.h"
#include "lua/function.h"

// The host notices hits and the scripts decide what they mean. A listener is called with the fish's name.
namespace fenmo {

// On a bullet with a trigger collider: reports the fish that it touches.
class BulletCollider final : public TriggerListener {
 public:
  // Unless it is to stay, the listener hears of one fish only.
  void AttachColliderListener(lua::Function func, bool stay);

  void OnTriggerEnter(Collider2D& other) override;
  void OnDestroy() override { luaFunc = nullptr; }

 private:
  lua::Function luaFunc;
  bool stayCollider = false;
};

// On a child of a fish, with a trigger collider: reports the other fish that it touches.
class FishAttackCollider final : public TriggerListener {
 public:
  void AddAttackListener(lua::Function func) { luaFunc = std::move(func); }
  void EnableAttack(bool state);

  void OnCreate() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnDestroy() override { luaFunc = nullptr; }

 private:
  lua::Function luaFunc;
  Handle<Collider2D> attacCollider;
};

// A developer's aid on a child of a fish: other fish vanish when they come just ahead of it.
class FishRaycast final : public Component {
 public:
  float distance = 1;
  // Templates carry it; the ray sees every layer.
  int mask = 0;

  void DeclareFields(Fields& field) override;
  void OnFrame() override;
};

}  // namespace fenmo
