#include <glm/gtc/quaternion.hpp>

#include "engine/core/clock.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"
#include "lua/script_routines.h"
#include "lua/state.h"

namespace fenmo::lua {
namespace {

template <Signal<double> State::*Beat>
std::shared_ptr<Listener> Listen(std::function<void(double)> listener) {
  State* state = State::Current();
  if (!state || !listener) throw Error("argument 1: expected function, got nil");
  return std::make_shared<Listener>([id = (state->*Beat).Add(std::move(listener))] {
    if (State* current = State::Current()) (current->*Beat).Remove(id);
  });
}

}  // namespace

void BindCore() {
  Class<Object>("Engine.Object");
  Class<Listener>("Engine.Listener").Method("Remove", &Listener::Remove);
  Class<LiveList>("Engine.List")
      .Property("Count", &LiveList::Count)
      .Method("Get", &LiveList::Get)
      .Method("Set", &LiveList::Set)
      .Method("Add", &LiveList::Add)
      .Method("Insert", &LiveList::Insert)
      .Method("Remove", &LiveList::Remove)
      .Method("RemoveAt", &LiveList::RemoveAt)
      .Method("Clear", &LiveList::Clear)
      .Method("IndexOf", &LiveList::IndexOf);
  Class<HostRoutine>("Engine.Routine");

  Table("Engine")
      .Function("IsLive", [](const Object* object) { return object != nullptr; })
      .Function("OnFrame", &Listen<&State::onFrame>)
      .Function("OnLateFrame", &Listen<&State::onLateFrame>)
      .Function("OnFixedStep", &Listen<&State::onFixedStep>);

  Table("Engine.Time")
      .StaticProperty("delta", &Time::Delta)
      .StaticProperty("unscaledDelta", &Time::UnscaledDelta)
      .StaticProperty("now", &Time::Now)
      .StaticProperty("unscaled", &Time::Unscaled)
      .StaticProperty("real", &Time::Real)
      .StaticProperty("sinceSceneLoad", &Time::SinceSceneLoad)
      .StaticProperty("frameCount", &Time::FrameCount)
      .StaticProperty("scale", &Time::Scale, &Time::SetScale)
      .Variable("fixedStep", &Time::fixedStep);

  Table("Engine.Quaternion")
      .Function("Euler", &FromEuler)
      .Function("Euler",
                [](float x, float y, float z) {
                  return FromEuler({x, y, z});
                })
      .Function("ToEuler", &ToEuler)
      .Function("LookRotation", [](Vector3 forward) { return LookRotation(forward); })
      .Function("LookRotation", &LookRotation)
      .Function("Slerp", &Slerp)
      .Function("Combine", [](Quaternion outer, Quaternion inner) { return outer * inner; })
      .Function("Rotate", [](Quaternion rotation, Vector3 vector) { return rotation * vector; });
}

}  // namespace fenmo::lua
