#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace fenmo {

// The platform's side of the SDK bridge: on Android, the activity that wraps the SDKs. This base class is
// the desktop's, which does nothing and gives no text. It is called on the main thread, and an Error that
// it raises reaches the script that made the call.
class Activity {
 public:
  using Arguments = std::vector<std::variant<std::string, int>>;

  virtual ~Activity() = default;

  virtual void Call(const std::string& /*method*/, const Arguments&) {}
  virtual std::optional<std::string> CallForText(const std::string& /*method*/, const Arguments&) {
    return {};
  }

  static std::shared_ptr<Activity> Current();
  // Before the first scene is loaded.
  static void SetCurrent(std::shared_ptr<Activity> activity);

  // How an activity answers: with one of the bridge's callbacks, such as "OnLoginCallback", or with any
  // function of the scripts' BridgeSDK. Any thread; delivered when the main thread next runs its jobs.
  static void Answer(std::string callback, std::string text);
  static void AnswerFunction(std::string function, std::string text);
};

}  // namespace fenmo
