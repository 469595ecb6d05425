#pragma once

#include "host/controller.h"

namespace fenmo {

// Adds the managers, in the order in which they rely on each other.
class StartUpCommand final : public ControllerCommand {
 public:
  void Execute(IMessage& message) override;
};

}  // namespace fenmo
