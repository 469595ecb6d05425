/*
 * Sets device information and input at creation, starts the facade afterwards, and then forwards
 * events to the script table "Game".
 */
#include "flows/main_component.h"

#include "base/utf8.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "host/util/application.h"
#include "host/util/calls.h"

namespace fenmo {

void Main::OnCreate() {
  std::string model = Device::Model();
  // The bare "Xiaomi" has 6 characters and gives OTHERS, while "Xiaomi Mi 9" has 11 and gives
  // XIAOMI.
  bool xiaomi = DecodeUtf8(model).size() >= 10 && Contains(model, "Xiaomi");
  Util::SetDeviceInformation(xiaomi ? DEVICE_NAME::XIAOMI : DEVICE_NAME::OTHERS, DEVICE_TYPE::ANDROID);
  Input::SetMultiTouchEnabled(false);
}

void Main::OnStart() { AppFacade::Instance().StartUp(); }

void Main::OnFrame() {
  // This tests for held, so the call repeats each frame while Escape stays down.
  if (Input::StateOf(Key::Escape).held) Util::CallMethod("Game", "CheckApplicationQuit");
}

void Main::OnPause(bool paused) { Util::GetFunction("Game.OnApplicationPause", false)(paused); }
void Main::OnFocus(bool focused) { Util::GetFunction("Game.OnApplicationFocus", false)(focused); }

}  // namespace fenmo
