/*
 * Gives Lua scripts their access to fish, hits and effects by registering C++ classes under script
 * names. BindFish, the one function visible outside, runs three binders that are built as chains:
 * lua::Class names the type and, where there is one, its base; Field, Variable and Method tie a
 * script name to a member; a Doc describes the entry just before it. The bindings hold no
 * behaviour of their own, so when a bound member changes what it does, its Doc text has to be
 * changed here by hand.
 */
#include "fish/effect_switches.h"
#include "fish/fish_animator.h"
#include "fish/fish_controller.h"
#include "fish/hit_colliders.h"
#include "fish/install.h"
#include "fish/laser_bullet_raycast.h"
#include "lua/bind.h"

namespace fenmo {
namespace {

// A call to play runs down these classes: the script names a state to FishController, which hands
// it to the FishBehaviour in its controller field, and the back-end looks the name up in the copy
// of the FishPropertyData states that Init took.
void BindActors() {
  // No field or method of its own is bound, so through this binding a script can hold the table
  // but not read or change a state. State names must be unique: FishBehaviour::Init throws at the
  // second state of the same name.
  lua::Class<FishPropertyData, Component>("FishPropertyData")
      .Doc(
          "The state table of a fish, on its root object: for each state its name, length, speed, whether "
          "the fish can be hit, and effects. Templates fill it; the scripts play its states through "
          "FishController.");

  // Scripts that wait for the result of Play must tell its values apart. With a FishAnimator
  // behind it, -1 means that the lookup failed before anything was switched. A state that is found
  // gives the length from the table, which is not divided by the speed: length 2 at speed 2 still
  // returns 2.
  lua::Class<FishController, Component>("FishController")
      .Doc(
          "The scripts' handle on a fish, on its root object, whose name is the fish's name in every report "
          "of a hit. It plays the states of the FishPropertyData beside it through its back-end, and "
          "switches the fish's hit colliders.")
      .Field("controller", &FishController::controller)
      .Doc("the back-end, set by the template; it reads the state table when the fish is created")
      .Field("enableCollider", &FishController::enableCollider)
      .Doc("what EnableCollider was last told; setting it switches nothing")
      .Method("Play", &FishController::Play)
      .Doc(
          "plays the state of that name, switches the colliders to its collision flag, restarts its effect "
          "and returns its length in seconds; -1, with nothing changed, for an unknown state; 0 without a "
          "back-end")
      .Method("Speed", &FishController::Speed)
      .Doc("the animation's speed, until the next Play sets the state's")
      .Method("IsPlaying", &FishController::IsPlaying)
      .Doc("whether the back-end plays that state now; false without a back-end")
      .Method("EnableCollider", &FishController::EnableCollider)
      .Doc("switches the box colliders that the fish had on active objects when it was created");

  // A pointer to a virtual method calls the override of the object's own class, so Play, Pause or
  // SetColor bound here reach FishAnimator without being bound for it again. AdditiveMat and
  // ReplaceMat keep separate stores, so one key may stand for a different material in each. When
  // function(key) returns nil nothing is stored, and the next call with that key asks again. A nil
  // from AdditiveMat thus has three causes: no renderer, no material, or a layer that is already
  // there.
  lua::Class<FishBehaviour, Component>("FishBehaviour")
      .Doc(
          "What animates a fish and changes its looks, behind its FishController: a FishAnimator over an "
          "Animator, or baked animation played by the shader of its renderer. The material operations work "
          "on GetRenderer; without one they log a line and do nothing.")
      .Method("Init", &FishBehaviour::Init)
      .Doc(
          "reads the state table; FishController calls it when the fish is created; an error when two "
          "states share a name")
      .Method("Play", &FishBehaviour::Play)
      .Doc("what FishController.Play does for that controller")
      .Method("Pause", &FishBehaviour::Pause)
      .Doc("true holds the animation, false lets it go on")
      .Method("IsPlaying", &FishBehaviour::IsPlaying)
      .Doc("whether the state or clip of that name is the one playing")
      .Method("Speed", &FishBehaviour::Speed)
      .Doc("the animation's speed; baked animation ignores one that is not above 0")
      .Method("SetColor", &FishBehaviour::SetColor)
      .Doc(
          "tints the fish; a mesh fish first gets its own copies of its materials, unless it already has "
          "that colour")
      .Method("FadeToColor", &FishBehaviour::FadeToColor)
      .Doc("tints the fish with the first colour and fades it to the second over that many seconds")
      .Method("GetAnimatorType", &FishBehaviour::GetAnimatorType)
      .Method("GetRenderer", &FishBehaviour::GetRenderer)
      .Doc(
          "what the material operations work on: the mesh of a FishAnimator or the renderer of baked "
          "animation; nil for an image or sprite fish")
      .Method("OnAddMat", &FishBehaviour::OnAddMat)
      .Doc(
          "prepares a material that AdditiveMat or ReplaceMat has just obtained; baked animation gives it "
          "the fish's animation map and picture")
      .Method("AdditiveMat", &FishBehaviour::AdditiveMat)
      .Doc(
          "lays the material of that key over the fish and returns it, asking function(key) for it the "
          "first time; nil when no material comes, or, with a logged line, when it lies there already")
      .Method("RemoveAdditiveMat", &FishBehaviour::RemoveAdditiveMat)
      .Doc(
          "takes the layer of that key off again, copies made by a colouring included; the material stays "
          "known for the key, and an unknown key is logged")
      .Method("ReplaceMat", &FishBehaviour::ReplaceMat)
      .Doc(
          "puts the material of that key, asked of function(key) the first time, in place of the fish's "
          "first one and returns it; the first call remembers the former for ResetToSrcMat; nil when no "
          "material comes")
      .Method("ResetToSrcMat", &FishBehaviour::ResetToSrcMat)
      .Doc("puts back the material that the first ReplaceMat found; logged when ReplaceMat never ran");
  // These are the values that GetAnimatorType returns. A FishAnimator gives the same one whether
  // it draws an image, a sprite or a mesh, so the type does not tell whether GetRenderer will be
  // nil.
  lua::Enum<FishBehaviour::AnimatorType>(
      "FishBehaviour.AnimatorType",
      "Which back-end a FishBehaviour is: over an Animator, or baked animation.");

  // Only what FishBehaviour lacks is added. OnAnimationEnd has a second way in:
  // FishAnimator::Perform accepts the same name from an event, so a new name must be changed there
  // and in the clips too. A sprite fish whose Idle state is absent or has no material keeps the
  // material that it has.
  lua::Class<FishAnimator, FishBehaviour>("FishAnimator")
      .Doc(
          "The back-end over the Animator of its own object, for a fish that is an image, a sprite or a "
          "skinned mesh. It also sets a sprite fish's state material, and hides a state's hideffect object "
          "as the state plays, with the Idle effect when the state is Die.")
      .Field("uiImg", &FishAnimator::uiImg)
      .Doc(
          "the picture of an image fish. Unless the template sets all three fields, creation looks for an "
          "image, then a sprite, then a skinned mesh, and fills the field of the first found")
      .Field("img", &FishAnimator::img)
      .Doc("the picture of a sprite fish, whose states may carry a material")
      .Field("skinnedMeshRenderer", &FishAnimator::skinnedMeshRenderer)
      .Doc("the mesh of a 3D fish, on its object or below; the renderer of the material operations")
      .Method("OnAnimationEnd", &FishAnimator::OnAnimationEnd)
      .Doc(
          "for a clip's last event: gives a sprite fish the material of its Idle state back; the name is "
          "not read");
}

// The listeners get a name, not an object, and find it in different ways. The bullet and the laser
// look for a FishController at or above the part, while FishAttackCollider takes the part's
// parent, so there the touched part must be a direct child of the fish's root for the names to
// agree.
void BindHits() {
  // Without true, one touch uses the function up, so a bullet that is to report several fish needs
  // either the flag or a new listener after each touch.
  lua::Class<BulletCollider, Component>("BulletCollider")
      .Doc(
          "On a bullet with a trigger collider: tells the scripts of the fish that it touches, by the "
          "fish's name.")
      .Method("AttachColliderListener", &BulletCollider::AttachColliderListener)
      .Doc(
          "calls function(name) at the first touch of a part tagged Fish that has a FishController at or "
          "above it, then lets the function go; with true, at every such touch. It replaces the former");

  // CheckRaycast itself tells only whether something was hit; a script that needs the name must
  // attach its listener first. With a cast in every frame of firing, that listener can hear of the
  // same fish many times over.
  lua::Class<LaserBulletRaycast, Component>("LaserBulletRaycast")
      .Doc(
          "A laser beam, drawn by the line renderer of its object, which the scripts aim in every frame "
          "that it fires. It reports the fish that it ends on, by name.")
      .Field("HitEffect", &LaserBulletRaycast::HitEffect)
      .Doc(
          "kept at the end of the beam and turned to the surface hit; its particles play while the beam "
          "hits, and a hit starts the beam's own too")
      .Method("AttachColliderListener", &LaserBulletRaycast::AttachColliderListener)
      .Doc(
          "calls function(name) at every hit of CheckRaycast, whatever the flag says: the name of the "
          "FishController at or above the collider hit, else that object's own name if it has fish or Fish "
          "in it or is a number")
      .Method("CheckRaycast", &LaserBulletRaycast::CheckRaycast)
      .Doc(
          "casts a ray in the XY plane from the start along the direction and draws the beam to the first "
          "collider or its full length; true when something was hit; false, with an error logged, without a "
          "line renderer")
      .Method("DisableLaser", &LaserBulletRaycast::DisableLaser)
      .Doc("hides the beam and stops its particles and those of HitEffect");

  lua::Class<FishAttackCollider, Component>("FishAttackCollider")
      .Doc(
          "On a child of a fish, with a trigger collider: tells the scripts of another fish that it "
          "touches, by the name of that part's parent.")
      .Method("AddAttackListener", &FishAttackCollider::AddAttackListener)
      .Doc("calls function(name) at each touch of a part tagged Fish of another fish; it replaces the former")
      .Method("EnableAttack", &FishAttackCollider::EnableAttack)
      .Doc("switches its collider; an error when its object has none");
}

void BindEffects() {
  // LodLevel is a static member, one value for all effects, hence Variable and not Field. OnCreate
  // reads it once, so a new level leaves existing effects as they are.
  lua::Class<EffectLod, Component>("EffectLod")
      .Doc("Thins an effect out by the quality level, once, when the effect is created.")
      .Variable("LodLevel", &EffectLod::LodLevel)
      .Doc("the quality of the effects created from now on: 3 and above high, 2 middle, 1 and below low")
      .Field("highList", &EffectLod::highList)
      .Doc("hidden below high quality")
      .Field("middleList", &EffectLod::middleList)
      .Doc("hidden at low quality")
      .Field("highShowList", &EffectLod::highShowList)
      .Doc("shown at high quality")
      .Field("middleShowList", &EffectLod::middleShowList)
      .Doc("shown from middle quality up");

  // This is a plain object and not a component, so scripts get a constructor to make new groups
  // with. An empty entry in the list of groups counts as a group without effects.
  lua::Class<EffectArrays>("EffectArrays")
      .Doc("A group of effect objects of an EffectShowOrHide.")
      .New<>()
      .Field("effects", &EffectArrays::effects);
  // The name `_Effect` is also the one in EffectShowOrHide::DeclareFields, so the two strings must
  // change together. Numbers start at 1, as in Lua's own lists, so a script can pass its list
  // index on unchanged.
  lua::Class<EffectShowOrHide, Component>("EffectShowOrHide")
      .Doc("Shows one numbered group of effect objects at a time.")
      .Field("_Effect", &EffectShowOrHide::groups)
      .Doc("the groups, numbered from 1")
      .Method("HideAllEffect", &EffectShowOrHide::HideAllEffect)
      .Doc("hides the objects of every group")
      .Method("UpdateEffect", &EffectShowOrHide::UpdateEffect)
      .Doc("hides every group, then shows the one of that number, if there is one");

  // The numbers of UpdateEffect do not follow the order of these fields: 0 is enterEffects, bound
  // last, and 1 is idleEffects, bound first. An unknown number shows the idle group, where
  // EffectShowOrHide would show nothing.
  lua::Class<TurretEffect, Component>("TurretEffect")
      .Doc("Shows the effect group of a turret's state, one at a time. All are hidden when it is created.")
      .Field("idleEffects", &TurretEffect::idleEffects)
      .Field("attackEffects", &TurretEffect::attackEffects)
      .Field("rampageIdleEffects", &TurretEffect::rampageIdleEffects)
      .Field("rampageAttackEffects", &TurretEffect::rampageAttackEffects)
      .Field("switchEffects", &TurretEffect::switchEffects)
      .Field("enterEffects", &TurretEffect::enterEffects)
      .Method("HideAllEffect", &TurretEffect::HideAllEffect)
      .Doc("hides the objects of all six groups")
      .Method("UpdateEffect", &TurretEffect::UpdateEffect)
      .Doc(
          "hides them all, then shows one group: 0 enter, 1 idle, 2 attack, 3 rampage attack, 4 rampage "
          "idle, 5 switch, any other idle");
}

}  // namespace

// No class in one binder is the base of a class in another; FishBehaviour and FishAnimator, which
// derives from it, are both in BindActors, base first.
void BindFish() {
  BindActors();
  BindHits();
  BindEffects();
}

}  // namespace fenmo
