/*
 * Runs a list of entries from a repeating schedule that OnStart sets up: each pass calls
 * TimerUpdate on the targets and counts the call in tick. Stopping, resuming and removing only set
 * flags on a listed entry, and the next pass reads them.
 */
#include "host/timer_manager.h"

#include <algorithm>

#include "host/app_const.h"

namespace fenmo {

void TimerManager::OnStart() { StartTimer(AppConst::TimerInterval); }

void TimerManager::StartTimer(float value) {
  interval = value;
  Repeat([this] { Run(); }, 0, value);
}

void TimerManager::AddTimerEvent(TimerInfo& info) {
  if (!Holds(info)) objects.emplace_back(info);
}

void TimerManager::RemoveTimerEvent(TimerInfo& info) {
  if (Holds(info)) info.delete_ = true;
}

void TimerManager::StopTimerEvent(TimerInfo& info) {
  if (Holds(info)) info.stop = true;
}

void TimerManager::ResumeTimerEvent(TimerInfo& info) {
  if (Holds(info)) info.stop = info.delete_ = false;
}

void TimerManager::Run() {
  // By index: a target may add entries.
  for (size_t i = 0; i < objects.size(); ++i) {
    TimerInfo& info = *objects[i];
    auto* target = dynamic_cast<ITimerBehaviour*>(info.target.Get());
    if (info.delete_ || info.stop || !target) continue;
    target->TimerUpdate();
    ++info.tick;
  }
  // Erasing waits until the loop is over, so that no index shifts under it. A marked entry that is
  // resumed before this point stays.
  std::erase_if(objects, [](const Handle<TimerInfo>& info) { return info->delete_; });
}

bool TimerManager::Holds(const TimerInfo& info) const {
  return std::ranges::find(objects, &info, &Handle<TimerInfo>::Get) != objects.end();
}

}  // namespace fenmo
