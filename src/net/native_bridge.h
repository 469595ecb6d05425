#pragma once

#include "engine/scene/component.h"
#include "net/activity.h"

namespace fenmo {

// The scripts' way to the platform's SDKs: each call goes to a method of the activity, and the activity's
// answers go to functions of the scripts. The first one to be created serves the whole process.
class NativeBridge final : public Component {
 public:
  using Answer = std::optional<std::string>;

  static Handle<NativeBridge> Instance() { return _instance; }

  // The activity sets its SDKs up, and fetches its tokens, by itself.
  void InitSDK() {}
  void GetAccessToken(const std::string& /*code*/) {}

  Answer GetDeviceId() { return Ask("GetAndroidId"); }
  Answer GetIMEI(int slotId) { return Ask("getIMEI", {slotId}); }
  Answer GetMEID() { return Ask("getMEID"); }
  Answer GetInstallSource() { return Ask("GetInstallSource"); }
  Answer GetLanguage() { return Ask("getLanguage"); }
  Answer GetCountry() { return Ask("getCountry"); }

  void FaceBookLogin();
  void Login(const std::string& call);
  void Logout();
  void Customer();
  void ShowGoogleAd(const std::string& type, const std::string& adtype);
  void AdClose(const std::string& adtype);
  void Pay(const std::string& call, const std::string& order);
  void Share(const std::string& call, const std::string& para);
  void InstallAPK(const std::string& apkPath);
  void UploadUserInfo(const std::string& userInfo);
  void OpenGooglePlay() { Tell("UpdateGooglePlay"); }
  void CopyTextToClipboard(const std::string& content) { Tell("CopyTextToClipboard", {content}); }
  void ServerNotitfPayBackUrl(const std::string& url) { Tell("PayBackUrl", {url}); }

  Answer NativeCallNoArgs(const std::string& methed) { return NativeCall(methed, {}); }
  Answer NativeCallArgs1(const std::string& methed, const std::string& text) {
    return NativeCall(methed, {text});
  }
  Answer NativeCallArgs2(const std::string& methed, const std::string& first, const std::string& second) {
    return NativeCall(methed, {first, second});
  }

  // The IPv4 addresses, but for loopback, of the host or else of this device. Just the name that was
  // given, when it does not resolve.
  std::vector<std::string> GetIpList(const std::string& defHostName);

  // The activity's callbacks of one text, by name.
  bool Perform(std::string_view operation, const CallArgument& argument) override;
  void SDKCallBack(const std::string& func, const std::string& result1);

  void OnCreate() override;

 private:
  void Tell(const std::string& method, const Activity::Arguments& arguments = {});
  Answer Ask(const std::string& method, const Activity::Arguments& arguments = {});
  Answer NativeCall(const std::string& method, const Activity::Arguments& arguments);
  Activity& CurrentActivity() const;

  static inline Handle<NativeBridge> _instance;
  std::shared_ptr<Activity> currentActivity;
};

}  // namespace fenmo
