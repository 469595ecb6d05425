#pragma once

#include "engine/core/threads.h"
#include "engine/scene/component.h"

namespace fenmo {

// Runs the jobs posted to the main thread, once a frame. One lives on the application's root object.
class JobQueue final : public Component {
 public:
  void OnFrame() override { DrainMainThreadJobs(); }
};

}  // namespace fenmo
