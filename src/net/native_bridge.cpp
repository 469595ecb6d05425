// Older lines here keep their log channels (see "Two log channels" in docs/architecture.md); a new line
// follows the rule there.

#include "net/native_bridge.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include "base/scope_exit.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "host/log.h"
#include "host/util/calls.h"

namespace fenmo {
namespace {

// One row of the table that Perform searches: a call named `name` goes to `function` in the
// scripts' `module`, and `logLine`, when a row has one, is logged first.
struct Callback {
  std::string_view name;
  std::string_view module;
  std::string_view function;
  std::string_view logLine;
};

// Names are matched exactly, case included: "OnLoginCallback" and "OnPayCallBack" spell their
// endings differently. A row without a fourth text leaves logLine empty, which Perform takes as
// nothing to log.
constexpr Callback callbacks[] = {
    {"OnLoginCallback", "BridgeSDK", "LoginCallback"},
    {"OnPayCallBack", "BridgeSDK", "PayCallback"},
    {"OnShareCallBack", "BridgeSDK", "ShareCallback"},
    {"OnPayCallBackNotifyServer", "BridgeSDK", "PayCallbackNotitfServer"},
    {"TipPlayToLoginGGL", "BridgeSDK", "TipPlayToLoginGGL", "Google  BridgeSDK TipPlayToLoginGGL///////"},
    {"SDkPushAd", "AdManager", "PushManager", "Google  ADmob ///////"},
    {"BackRatingPrompt", "BridgeSDK", "PushRatingPrompt", "BackRatingPrompt ///////"},
};

}  // namespace

void NativeBridge::OnCreate() {
  // Only an instance that finds the slot empty claims it and is kept across scenes. A later one
  // still fetches the activity below, so calls made on it directly work too.
  if (!_instance) {
    _instance = *this;
    Owner().KeepAcrossScenes();
  }
  currentActivity = Activity::Current();
}

void NativeBridge::FaceBookLogin() {
  LogInfo("FaceBookLogin");
  Tell("FaceBookLogin");
}

void NativeBridge::Login(const std::string& call) {
  LogInfo("call {}", call);
  Tell(call);
}

void NativeBridge::Logout() {
  LogInfo("logout");
  Tell("Logout");
}

void NativeBridge::Customer() {
  LogInfo("Customer");
  Tell("OnCustomer");
}

void NativeBridge::ShowGoogleAd(const std::string& type, const std::string& adtype) {
  LogInfo("adtype {}", adtype);
  Tell("showInterstitial", {type, adtype});
}

void NativeBridge::AdClose(const std::string& adtype) {
  LogInfo("AdClose ");
  Tell("ShowAdToClose", {adtype});
}

// `call` is itself the name of the activity's method and `order` its one argument. Login and Share
// choose their method in the same way.
void NativeBridge::Pay(const std::string& call, const std::string& order) {
  LogInfo("order {}{}", call, order);
  Tell(call, {order});
}

void NativeBridge::Share(const std::string& call, const std::string& para) {
  LogInfo("share {}{}", call, para);
  Tell(call, {para});
}

void NativeBridge::InstallAPK(const std::string& apkPath) {
  LogInfo("install apk {}", apkPath);
  Tell("InstallAPK", {apkPath});
}

void NativeBridge::UploadUserInfo(const std::string& userInfo) {
  LogInfo("upload user info {}", userInfo);
  Tell("UploadUserInfo", {userInfo});
}

// Looks the name up and keeps the IPv4 addresses outside loopback, in the resolver's order. A name
// that resolves to none of these gives an empty list, unlike one that does not resolve.
std::vector<std::string> NativeBridge::GetIpList(const std::string& defHostName) {
  std::string host = defHostName.empty() ? Device::Name() : defHostName;
  // Asking for one socket type keeps the resolver from listing each address once per type. The
  // family stays open, so IPv6 results can come back and are skipped in the loop.
  addrinfo wanted{.ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  // This returns the argument as it was given, not the device name that may have been looked up in
  // its place.
  if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return {defHostName};
  ScopeExit release([found] { freeaddrinfo(found); });

  std::vector<std::string> addresses;
  for (const addrinfo* each = found; each; each = each->ai_next) {
    if (each->ai_family != AF_INET) continue;
    in_addr address = reinterpret_cast<const sockaddr_in*>(each->ai_addr)->sin_addr;
    if (ntohl(address.s_addr) >> IN_CLASSA_NSHIFT != IN_LOOPBACKNET)
      addresses.emplace_back(inet_ntoa(address));
  }
  return addresses;
}

// Returns false for a name that is neither the exit callback nor in the table, having called
// nothing.
bool NativeBridge::Perform(std::string_view operation, const CallArgument& argument) {
  if (operation == "OnExitCallBack") {
    Quit();
    return true;
  }
  const Callback* callback = std::ranges::find(callbacks, operation, &Callback::name);
  if (callback == std::end(callbacks)) return false;
  if (!callback->logLine.empty()) LOG::Log(callback->logLine);
  Util::CallMethod(callback->module, callback->function, argument.text);
  return true;
}

// The function's name comes from the caller and skips the table of Perform, but the module is
// fixed.
void NativeBridge::SDKCallBack(const std::string& func, const std::string& result1) {
  LOG::Log("SDKCallBack ///////");
  Util::CallMethod("BridgeSDK", func, result1);
}

void NativeBridge::Tell(const std::string& method, const Activity::Arguments& arguments) {
  CurrentActivity().Call(method, arguments);
}

NativeBridge::Answer NativeBridge::Ask(const std::string& method, const Activity::Arguments& arguments) {
  return CurrentActivity().CallForText(method, arguments);
}

NativeBridge::Answer NativeBridge::NativeCall(const std::string& method,
                                              const Activity::Arguments& arguments) {
  LogInfo("native call {}", method);
  return Ask(method, arguments);
}

// Tell and Ask both pass through here, so a call made before OnCreate has stored an activity
// raises this Error rather than following a null pointer.
Activity& NativeBridge::CurrentActivity() const {
  if (!currentActivity) throw Error("this NativeBridge has never been active: use NativeBridge.Instance");
  return *currentActivity;
}

}  // namespace fenmo
