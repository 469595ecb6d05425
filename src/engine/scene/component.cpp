/*
 * Runs the life of a component and keeps the table of component types by name. SetEnabled and
 * TearDown only change a switch and leave the rest to Settle, which compares what should be with
 * what is and calls the hooks that close the gap. The order is OnCreate, then OnEnable and
 * OnDisable by turns, then OnDestroy. The lower half finds types by name and words the errors for
 * names that cannot be used.
 */
#include "engine/scene/component.h"

#include <ranges>

#include "base/error.h"
#include "base/strings.h"
#include "engine/core/log.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"

namespace fenmo {
namespace {

// Transform is entered under two names, so code that walks the table has to allow for one type
// coming twice.
StringMap<const ComponentType*> registeredTypes = {{"Component", &detail::BaseTypeOf<Component>()},
                                                   {"RectTransform", &TypeOf<Transform>()},
                                                   {"Transform", &TypeOf<Transform>()}};

}  // namespace

Transform& Component::GetTransform() const { return owner_->GetTransform(); }
const std::string& Component::Name() const { return owner_->Name(); }
// Unlike the two above, this can be asked of a component that has no owner.
std::shared_ptr<Object> Component::Keeper() { return owner_ ? owner_->Keeper() : nullptr; }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Settle();
}

void Component::StartRoutine(Routine routine) {
  if (!IsLive() || !owner_->ActiveInHierarchy()) {
    throw Error("a routine cannot start on \"{}\", which is not active", Name());
  }
  Scheduler::Start(*this, std::move(routine));
}

// Only the count is raised here; the Scheduler is not called.
void Component::StopRoutines() { ++routineEpoch_; }

void Component::Repeat(std::function<void()> action, double delay, double interval) {
  Scheduler::Repeat(*this, std::move(action), delay, interval);
}

void Component::CancelRepeats() { ++repeatEpoch_; }

// A hook may flip any switch, so each step looks at them afresh.
void Component::Settle() {
  // Leaves out enabled_, so a disabled component on an active object still gets OnCreate, and
  // merely disabling one does not stop its routines.
  auto present = [this] { return !dying_ && owner_->ActiveInHierarchy(); };
  if (!created_ && present()) {
    // Set before the hook, so that a Settle from within OnCreate does not call it again.
    created_ = true;
    Guarded([this] { OnCreate(); });
  }
  if (!present()) StopRoutines();
  if (running_ == (present() && enabled_)) return;

  // Flipped before the hook too: if OnEnable calls SetEnabled(false), the inner Settle sees a
  // running component and calls OnDisable before the outer call returns.
  running_ = !running_;
  GetTransform().MarkTreeChanged();
  if (running_) {
    HookLists::Enter(*this);
    Guarded([this] { OnEnable(); });
  } else {
    HookLists::Leave(*this);
    Guarded([this] { OnDisable(); });
  }
}

void Component::TearDown() {
  if (std::exchange(dying_, true)) return;
  // With dying_ set, the component no longer counts as present, so this can disable it but not
  // create it. One that was never active gets neither OnCreate nor OnDestroy.
  Settle();
  if (created_) Guarded([this] { OnDestroy(); });
}

ComponentType detail::DescribeComponent(const std::type_info& type, ComponentType traits) {
  traits.name = ShortTypeName(type);
  return traits;
}

// The table keeps a pointer, so the type must outlive it. A second type of the same name replaces
// the first.
void detail::RegisterComponent(const ComponentType& type) { registeredTypes[type.name] = &type; }

const ComponentType* FindComponentType(std::string_view name) {
  auto found = registeredTypes.find(name);
  return found == registeredTypes.end() ? nullptr : found->second;
}

std::string UnknownComponentText(std::string_view name) {
  std::optional<std::string> nearest = NearestName(name, std::views::keys(registeredTypes));
  return fmt::format("unknown component \"{}\"{}", name,
                     nearest ? fmt::format("; the nearest is \"{}\"", *nearest) : "");
}

std::string NotAddableText(const ComponentType& type) {
  std::vector<std::string> kinds;
  for (const auto& [name, each] : registeredTypes) {
    // Only an instance tells what a class derives from; this runs for an error alone.
    if (each->make && each->name == name && type.is(*each->make())) kinds.push_back(name);
  }
  constexpr size_t fewKinds = 12;
  std::string text = fmt::format("a {} cannot be added to an object", type.name);
  if (kinds.empty()) return text;
  text += fmt::format(": {} is an abstract class; add one of its kinds", type.name);
  // Twelve kinds are still listed by name; thirteen give only the count.
  if (kinds.size() > fewKinds)
    return text + fmt::format(", which are the {} registered classes that derive from it", kinds.size());
  return text + (kinds.size() == 1 ? ", " : ", which are ") + Listed(kinds);
}

std::vector<const ComponentType*> RegisteredComponentTypes() {
  std::vector<const ComponentType*> types;
  for (const auto& [name, type] : registeredTypes) {
    // Compares pointers, so a type registered under several names is returned once.
    if (std::ranges::find(types, type) == types.end()) types.push_back(type);
  }
  return types;
}

}  // namespace fenmo
