/*
 * Drives a reel whose children fall by speed in OnFrame and are sent back up by WrapLowest. Run
 * starts the spin, RunCheck lays the children out with the chosen one a known number of steps from
 * the origin, and CheckLanding watches it come down, stops the reel and raises the callback. These
 * paths pass through Ready, which reads the children once and halts the reel when one is lost.
 */
#include "ui/widgets/loop_list.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace fenmo {

void LoopList::DeclareFields(Fields& field) {
  field("speed", speed);
  field("time", time);
  field("changde_value", changde_value);
}

bool LoopList::ReadChildren() {
  std::vector<Handle<Transform>> children;
  for (size_t i = 0; i < GetTransform().Children().size(); ++i) {
    if (!children.emplace_back(GetTransform().Find(std::to_string(i)))) return false;
  }
  if (children.size() < 2) return false;

  // Filled after the checks have passed, so a failed read leaves list empty and the next Ready
  // tries again.
  list = std::move(children);
  count = list.size();
  for (const Handle<Transform>& child : list) {
    child->SetLocalPosition(child == list[0] ? Vector3() : child->LocalPosition() * Vector3(1, -1, 1));
    list_vec3.push_back(child->LocalPosition());
  }
  distance = std::abs(list_vec3[1].y);
  last = list.back();
  return true;
}

bool LoopList::Ready() {
  if (list.empty() ? ReadChildren() : std::ranges::none_of(list, &Handle<Transform>::IsLost)) return true;
  LogError("the reel \"{}\" needs at least two children, named \"0\", \"1\" and so on", Name());
  ResetStataus();
  return false;
}

void LoopList::Run(int target, Action<> onLanded, float delay_time) {
  ResetStataus();
  if (!Ready()) return;
  if (target < 0 || target >= count) return LogError("the reel \"{}\" has no child \"{}\"", Name(), target);
  index = target;
  callback = std::move(onLanded);
  time = delay_time;
  if (delay_time != 0) StartRoutine(ArmLater());
  brun = true;
}

Routine LoopList::ArmLater() {
  co_await WaitSeconds(time);
  RunCheck();
}

void LoopList::RunCheck() {
  if (!Ready()) return;
  // With 8 children, index 2 and changde_value 4, first is 6: child 6 goes to the origin and child
  // 2 to home 4. Adding count keeps the remainder from turning negative.
  const int first = (index - changde_value % count + count) % count;
  for (int home = 0; home < count; ++home) list[(first + home) % count]->SetLocalPosition(list_vec3[home]);
  bcheck = true;
  bcheck_value = list[index]->LocalPosition().y < check_y;
}

void LoopList::ResetStataus() {
  StopRoutines();
  bcheck = bcheck_value = brun = false;
}

void LoopList::ResetPosition() {
  if (!Ready()) return;
  for (int i = 0; i < count; ++i) list[i]->SetLocalPosition(list_vec3[i]);
  indexResetPos = 0;
}

void LoopList::OnFrame() {
  if (!brun || !Ready()) return;
  for (const Handle<Transform>& child : list)
    child->SetLocalPosition(child->LocalPosition() - Vector3(0, speed, 0));
  WrapLowest();
  if (bcheck) CheckLanding();
}

void LoopList::WrapLowest() {
  const Handle<Transform>& lowest = list[indexResetPos];
  if (!(lowest->LocalPosition().y < -distance)) return;
  lowest->SetLocalPosition(last->LocalPosition() + Vector3(0, distance, 0));
  last = lowest;
  indexResetPos = (indexResetPos + 1) % count;
}

void LoopList::CheckLanding() {
  Transform& target = *list[index];
  const float y = target.LocalPosition().y;
  // A chosen child armed exactly at the origin has to be seen above it first. It falls past, wraps
  // and comes round, where without this flag it would land at once.
  if (!bcheck_value) {
    bcheck_value = y > check_y;
  } else if (y < 0.1f) {
    target.SetLocalPosition({});
    // Before the callback, which may start the next spin.
    brun = false;
    Raise(callback);
  }
}

}  // namespace fenmo
