#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace fenmo {

class Fields;
class SceneObject;
class Transform;
struct ComponentType;

// The hooks that the frame loop calls from lists, so that a component without one costs nothing.
enum class Hook { Frame, LateFrame, FixedStep, Pause, Focus, SceneLoaded };
constexpr size_t hookCount = 6;

// What a call by name carries: see Component::Perform.
struct CallArgument {
  std::string text;
  Handle<SceneObject> object;
};

// A piece of data or behaviour on a scene object, which owns it. Main thread only.
//
// Its life: OnCreate once, when its object is first active in the scene; OnEnable whenever it becomes
// enabled on an active object; OnStart once, before its first frame; then the frame hooks until
// OnDisable; and at last OnDestroy, if it was ever created. Components of a template get no hooks at
// all. An error in a hook is logged and the frame goes on.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Not yet available in a constructor.
  SceneObject& Owner() const { return *owner_; }
  Transform& GetTransform() const;
  const std::string& Name() const;
  const ComponentType& Type() const { return *type_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return running_; }

  // Runs the routine up to its first wait and resumes it from then on. It stops when this component is
  // destroyed or its object is deactivated, so it may use `this` freely.
  void StartRoutine(Routine routine);
  void StopRoutines();

  // Calls `action` after `delay` and then every `interval` scaled seconds, at most once a frame, whether
  // or not the object is active.
  void Repeat(std::function<void()> action, double delay, double interval);
  void CancelRepeats();

  // The template fields: see fields.h. An override begins with its base's.
  virtual void DeclareFields(Fields&) {}

  // Runs the operation that a template's event, an animation or the platform names. False when this
  // component has none of that name.
  virtual bool Perform(std::string_view /*operation*/, const CallArgument&) { return false; }

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnSceneLoaded(int /*index*/) {}

  // These reach every created component, enabled or not. The first two also tell of an ancestor's move.
  virtual void OnBeforeParentChanged() {}
  virtual void OnParentChanged() {}
  virtual void OnChildrenChanged() {}
  virtual void OnRectChanged() {}
  // A child's rectangle has changed, or the child was switched on or off.
  virtual void OnChildExtentChanged() {}
  // An animation has written to the template fields.
  virtual void OnFieldsAnimated() {}

  std::shared_ptr<Object> Keeper() override;

 private:
  friend class SceneObject;
  friend class HookLists;
  friend class Scheduler;
  friend class TreeBuilder;

  // Brings the hooks' view of the component in line with its switches.
  void Settle();
  void TearDown();

  SceneObject* owner_ = nullptr;
  const ComponentType* type_ = nullptr;
  std::array<uint32_t, hookCount> hookSlots_{};
  // Raised to stop the routines, or the repeats, that were started under the former value.
  uint32_t routineEpoch_ = 0;
  uint32_t repeatEpoch_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool hooked_ = false;
  bool dying_ = false;
};

// What the engine knows of a component class.
struct ComponentType {
  std::string name;
  // Null for an abstract class.
  std::shared_ptr<Component> (*make)();
  bool (*is)(const Component&);
  std::array<bool, hookCount> hooks;
};

namespace detail {
ComponentType DescribeComponent(const std::type_info& type, ComponentType traits);
void RegisterComponent(const ComponentType& type);
}  // namespace detail

template <class T>
const ComponentType& TypeOf() {
  static const ComponentType type = detail::DescribeComponent(typeid(T), [] {
    ComponentType traits;
    traits.make = nullptr;
    if constexpr (std::is_default_constructible_v<T>) {
      traits.make = []() -> std::shared_ptr<Component> { return std::make_shared<T>(); };
    }
    traits.is = [](const Component& component) {
      // Every component is one; the cast would be a comparison of a reference's address with null.
      if constexpr (std::is_same_v<T, Component>) return true;
      return dynamic_cast<const T*>(&component) != nullptr;
    };
    // A hook that no class has overridden is still a member of Component itself.
    auto overridden = []<class Class, class... Args>(void (Class::*)(Args...)) {
      return !std::is_same_v<Class, Component>;
    };
    traits.hooks = {overridden(&T::OnFrame), overridden(&T::OnLateFrame), overridden(&T::OnFixedStep),
                    overridden(&T::OnPause), overridden(&T::OnFocus),     overridden(&T::OnSceneLoaded)};
    return traits;
  }());
  return type;
}

// Lets templates and scripts name these classes, each by its C++ name.
template <class... Ts>
void RegisterComponents() {
  (detail::RegisterComponent(TypeOf<Ts>()), ...);
}

namespace detail {
template <class T>
const ComponentType& BaseTypeOf() {
  static const ComponentType type = [] {
    ComponentType base = TypeOf<T>();
    base.make = nullptr;
    return base;
  }();
  return type;
}
}  // namespace detail

// Lets templates and scripts name these base classes, to find a component of any of their kinds; only those
// kinds can be added.
template <class... Ts>
void RegisterBaseComponents() {
  (detail::RegisterComponent(detail::BaseTypeOf<Ts>()), ...);
}

const ComponentType* FindComponentType(std::string_view name);
// For an error: that no class is registered as `name`, and the registered name that was probably meant.
std::string UnknownComponentText(std::string_view name);
// For an error: that `type` cannot be added, and the registered classes of its kinds that can.
std::string NotAddableText(const ComponentType& type);
// Each registered class once, for tests that check them all.
std::vector<const ComponentType*> RegisteredComponentTypes();

}  // namespace fenmo
