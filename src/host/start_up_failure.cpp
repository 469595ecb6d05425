#include "host/start_up_failure.h"

#include "base/error.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "host/app_const.h"
#include "host/assert_dialog.h"

namespace fenmo {
namespace {

std::string stage = "creating the first scene";

}  // namespace

void EnterStartUpStage(std::string_view next) { stage = next; }
const std::string& StartUpStage() { return stage; }

void AbandonStartUp(const std::exception& error, std::string_view cause, std::string_view earlier) {
  const auto* ours = dynamic_cast<const Error*>(&error);
  std::string message = cause.empty() ? error.what() : fmt::format("{}; {}", error.what(), cause);
  std::string_view trace = ours ? ours->Trace() : std::string_view();
  WriteLog({LogType::Exception, message, trace});
  // In the release environment players see no traces.
  if (!AppConst::isReleaseEnvironment) {
    SceneObject& object = SceneObject::Create("StartUpFailure");
    object.KeepAcrossScenes();
    std::string failure = trace.empty() ? message : fmt::format("{}\n{}", message, trace);
    object.AddComponent<StartUpFailure>().text =
        earlier.empty() ? failure : fmt::format("{}\n\n{}", earlier, failure);
  }
  bool shown = !AppConst::isReleaseEnvironment || AppConst::showAssertDialog;
  Platform().headless || !shown ? Quit(1) : QuitWhenAsked(1);
}

void StartUpFailure::OnGui() {
  // The assert dialog shows the failure first, and this after its "OK".
  if (AssertDialog::HasText()) return;
  ScreenSize screen = Screen();
  Rect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  GuiStyle style{.fontSize = 20};
  // Headless, the panel is seen only in a screenshot, and there is no window to close.
  std::string title = Platform().headless ? "The scripts could not start."
                                          : "The scripts could not start. Close the window to quit.";
  Gui::Window(whole, title, style, [&] {
    Gui::ScrollingLabel({10, 40, whole.width - 20, whole.height - 50}, text, style, scroll_);
  });
}

}  // namespace fenmo
