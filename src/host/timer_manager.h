#pragma once

#include "host/base.h"

namespace fenmo {

class ITimerBehaviour {
 public:
  virtual ~ITimerBehaviour() = default;
  virtual void TimerUpdate() = 0;
};

struct TimerInfo final : Object {
  TimerInfo(std::string label, Handle<Object> toTick)
      : target(std::move(toTick)), className(std::move(label)) {}

  int64_t tick = 0;
  // Skipped, but kept.
  bool stop = false;
  // Removed at the end of the next tick.
  bool delete_ = false;
  // Ticked when it is an ITimerBehaviour.
  Handle<Object> target;
  std::string className;
};

// Ticks its entries once a second, from its start on. Main thread only.
class TimerManager final : public Manager {
 public:
  static constexpr const char* registryName = ManagerName::Timer;

  float interval = 0;

  // Each call adds a schedule; the first tick comes at once.
  void StartTimer(float value);
  void StopTimer() { CancelRepeats(); }

  void AddTimerEvent(TimerInfo& info);
  // These three ignore an entry that is not in the list.
  void RemoveTimerEvent(TimerInfo& info);
  void StopTimerEvent(TimerInfo& info);
  void ResumeTimerEvent(TimerInfo& info);

  void Run();

  void OnStart() override;

 private:
  bool Holds(const TimerInfo& info) const;

  std::vector<Handle<TimerInfo>> objects;
};

}  // namespace fenmo
