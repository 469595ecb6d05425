#include "net/activity.h"

#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "net/native_bridge.h"

namespace fenmo {
namespace {

std::shared_ptr<Activity> current = std::make_shared<Activity>();

}  // namespace

std::shared_ptr<Activity> Activity::Current() { return current; }
void Activity::SetCurrent(std::shared_ptr<Activity> activity) { current = std::move(activity); }

void Activity::Answer(std::string callback, std::string text) {
  PostToMainThread([callback = std::move(callback), text = std::move(text)] {
    if (!NativeBridge::Instance()->Perform(callback, {text})) {
      LogError("the SDK bridge has no callback \"{}\"", callback);
    }
  });
}

void Activity::AnswerFunction(std::string function, std::string text) {
  PostToMainThread([function = std::move(function), text = std::move(text)] {
    NativeBridge::Instance()->SDKCallBack(function, text);
  });
}

}  // namespace fenmo
