/*
 * Gives Lua scripts the base of the Engine table: the host's object, listener, list and routine
 * classes, the beats of a frame, the clocks and the rotations. BindCore registers them through
 * chained binder calls. A function that a script gives to OnFrame, OnLateFrame or OnFixedStep goes
 * through Listen into the matching signal of the current State, and the script gets back a
 * Listener whose removal takes it out of that signal. A beat can therefore be joined only while a
 * State is current.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/core/clock.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"
#include "lua/script_routines.h"
#include "lua/state.h"

namespace fenmo::lua {
namespace {

// Beat is a member of State chosen at compile time, so each instantiation, such as
// Listen<&State::onFrame>, is an ordinary function whose only parameter is the script's function.
// The signal takes over that function; the Listener holds just the means of leaving.
template <Signal<double> State::*Beat>
std::shared_ptr<Listener> Listen(std::function<void(double)> listener) {
  State* state = State::Current();
  // An empty std::function would throw only when the beat called it, so it is refused here, during
  // the script's own call. Without a current State there is no signal to join, and the same error
  // is thrown.
  if (!state || !listener) throw Error("argument 1: expected function, got nil");
  // Add runs while the closure is being built, so the function is already on the beat when the
  // Listener is made, and the closure keeps nothing but its id.
  return std::make_shared<Listener>([id = (state->*Beat).Add(std::move(listener))] {
    // The state is looked up again instead of being captured, because a Listener may be removed
    // when no State is current any more; the removal then does nothing. Beat is a template
    // argument and needs no capture.
    if (State* current = State::Current()) (current->*Beat).Remove(id);
  });
}

}  // namespace

// A Doc belongs to the entry just before it in the chain, and the first one to the class or table
// itself, so an entry and its Doc have to be moved together.
void BindCore() {
  Class<Object>("Engine.Object").Doc("The base of every host object that scripts hold.");
  Class<Listener>("Engine.Listener")
      .Doc("A script function's place on an event or beat, as OnFrame and the Add…Listener methods give it.")
      .Method("Remove", &Listener::Remove)
      .Doc(
          "the function is not called again; removing twice, or after the event's owner has gone, does "
          "nothing");
  // With three items, Get finds something at 1 to 3, while Set and Insert also take 4, where both
  // append. As no position is 0, IndexOf can use 0 for no match; in Lua 0 counts as true, so
  // scripts must compare it and not merely test it.
  Class<LiveList>("Engine.List")
      .Doc(
          "A host object's list as the scripts see it: not a copy, so a change reaches its owner. Positions "
          "count from 1, and using it after its owner has been destroyed is an error.")
      .Property("Count", &LiveList::Count)
      .Method("Get", &LiveList::Get)
      .Doc("nil outside the list, as with a table")
      .Method("Set", &LiveList::Set)
      .Doc("the position after the last appends; any other outside the list is an error")
      .Method("Add", &LiveList::Add)
      .Doc("appends")
      .Method("Insert", &LiveList::Insert)
      .Doc("at a position from 1 to one after the last, moving the rest up")
      .Method("Remove", &LiveList::Remove)
      .Doc("removes the first equal item; false when there was none")
      .Method("RemoveAt", &LiveList::RemoveAt)
      .Method("Clear", &LiveList::Clear)
      .Method("IndexOf", &LiveList::IndexOf)
      .Doc("the position of the first equal item; 0 when there is none");
  Class<HostRoutine>("Engine.Routine")
      .Doc(
          "Work that a host member hands back to be run as a routine: it runs once, when a script passes it "
          "to Engine.StartRoutine or waits for it.");

  // IsLive needs only a null test, since nil and a destroyed object both reach it as a null
  // pointer; it cannot tell the two apart. OnFixedStep functions may run several times in a frame
  // or not at all: 0.05 seconds of scaled time hold two steps of 0.02.
  Table("Engine")
      .Doc("The engine: scene objects, assets, time and the frame's beats, with the classes below.")
      .Function("IsLive", [](const Object* object) { return object != nullptr; })
      .Doc("false for nil and for an object that has been destroyed")
      .Function("OnFrame", &Listen<&State::onFrame>)
      .Doc("calls the function with Time.delta once a frame, until its Listener is removed")
      .Function("OnLateFrame", &Listen<&State::onLateFrame>)
      .Doc(
          "calls the function with Time.delta once a frame, after the components' frame work and the "
          "routines")
      .Function("OnFixedStep", &Listen<&State::onFixedStep>)
      .Doc(
          "calls the function with Time.fixedStep for each fixed step of scaled time that is due, after the "
          "frame's input and before its OnFrame functions");

  // The getters run at each read, so a script that stores one of these values keeps an old one.
  // Assigning scale goes through SetScale, which can refuse the value, whereas fixedStep is bound
  // to the variable itself.
  Table("Engine.Time")
      .Doc(
          "The game's clocks, in seconds. Scaled time runs at Time.scale, and a frame counts for at most a "
          "third "
          "of a second of it, so that the game slows down after a stall rather than leap.")
      .StaticProperty("delta", &Time::Delta)
      .Doc("the scaled length of the last frame; inside a fixed step, that step")
      .StaticProperty("unscaledDelta", &Time::UnscaledDelta)
      .Doc("the real length of the last frame")
      .StaticProperty("now", &Time::Now)
      .Doc("scaled time since start-up, as of the beginning of this frame")
      .StaticProperty("unscaled", &Time::Unscaled)
      .Doc("unscaled time since start-up, as of the beginning of this frame")
      .StaticProperty("real", &Time::Real)
      .Doc(
          "real time since start-up, which goes on within a frame unless the host runs with a fixed frame "
          "step")
      .StaticProperty("sinceSceneLoad", &Time::SinceSceneLoad)
      .Doc("scaled time since the active scene was loaded")
      .StaticProperty("frameCount", &Time::FrameCount)
      .Doc("the frames begun since start-up")
      .StaticProperty("scale", &Time::Scale, &Time::SetScale)
      .Doc("how fast scaled time runs, from 0 to 100; another value is an error")
      .Variable("fixedStep", &Time::fixedStep)
      .Doc("the length of a fixed step");

  // Combine(a, b) applies b first: turning v by it equals Rotate(a, Rotate(b, v)), so swapping the
  // arguments generally gives another rotation. LookRotation is bound twice because a function's
  // address carries no default argument; the lambda with one parameter lets the compiler fill in
  // the up direction.
  Table("Engine.Quaternion")
      .Doc("Functions of rotations; angles are in degrees.")
      .Function("Euler", &FromEuler)
      .Doc("turns about Z, then X, then Y")
      .Function("Euler",
                [](float x, float y, float z) {
                  // The braces gather the three numbers into the single argument of FromEuler, so
                  // Euler(0, 90, 0) and Euler of a vector with those parts give the same rotation.
                  return FromEuler({x, y, z});
                })
      .Function("ToEuler", &ToEuler)
      .Doc("each angle from 0 up to 360")
      .Function("LookRotation", [](Vector3 forward) { return LookRotation(forward); })
      .Doc(
          "turns +Z to forward, keeping +Y as near to up (by default +Y) as it can; no turn when forward is "
          "zero")
      .Function("LookRotation", &LookRotation)
      .Function("Slerp", &Slerp)
      .Doc("by the shorter way round; the share is clamped to 0..1")
      .Function("Combine", [](Quaternion outer, Quaternion inner) { return outer * inner; })
      .Doc("the second rotation, then the first")
      .Function("Rotate", [](Quaternion rotation, Vector3 vector) { return rotation * vector; })
      .Doc("the vector turned by the rotation");
}

}  // namespace fenmo::lua
