#pragma once

#include "engine/scene/component.h"

namespace fenmo {

// Holds the components' routines and repeating calls. Internal to the scene.
class Scheduler {
 public:
  static void Start(Component& owner, Routine routine);
  static void Repeat(Component& owner, std::function<void()> action, double delay, double interval);

  static void ResumeRoutines(Wait::Moment moment);
  static void RunRepeats();

  // Ends the stopped routines. Their locals may refer to their owner, so this precedes its freeing.
  static void DropStopped();

 private:
  struct Running;
  struct Repeating;

  static std::vector<std::unique_ptr<Running>> routines_;
  static std::vector<std::unique_ptr<Repeating>> repeats_;
};

}  // namespace fenmo
