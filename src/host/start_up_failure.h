#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/gui/gui.h"

namespace fenmo {

// The scripts could not start: logs the error (so the assert dialog has it, when that is on) and ends the
// program with status 1. With a window that shows the failure, the program stays until the user closes
// it: outside the release environment the window shows the failure's text instead of staying black,
// after the assert dialog's "OK" when that is on.
// Main thread only.
// `cause`, when not empty, is said after the error's message. `earlier`, when not empty, is a failure
// logged before, which may have caused this one: the window shows it first, as the log does.
void AbandonStartUp(const std::exception& error, std::string_view cause = "", std::string_view earlier = "");

// What the start is doing until the scripts start, for a run that ends before they do: a phrase that
// follows "the start was still", such as "downloading the update's packages". Each holds until the next.
// Main thread only.
void EnterStartUpStage(std::string_view stage);
const std::string& StartUpStage();

// The failure's text over the whole screen, for a developer who started the program from a file manager
// and has no terminal to read.
class StartUpFailure final : public GuiComponent {
 public:
  std::string text;

  void OnGui() override;

 private:
  Vector2 scroll_;
};

}  // namespace fenmo
