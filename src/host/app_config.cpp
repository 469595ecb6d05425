#include "host/app_config.h"

#include "host/app_const.h"

namespace fenmo {
namespace {

class KeyReader {
 public:
  explicit KeyReader(const Json& config) : config_(config) {}

  template <class Setting>
  void Required(std::string_view key, Setting& setting) const {
    const std::string& text = config_[key].AsString();
    if constexpr (std::is_convertible_v<Setting, std::string>) {
      setting = text;
    } else {
      setting = text == "true";
    }
  }

  template <class Setting>
  void Optional(std::string_view key, Setting& setting) const {
    if (config_.Find(key)) Required(key, setting);
  }

 private:
  const Json& config_;
};

}  // namespace

void ApplyPackagedConfig(const Json& config) {
  KeyReader read(config);
  read.Required("Channel", AppConst::Channel);
  read.Optional("UpdateChannel", AppConst::UpdateChannel);
  read.Required("ChannelCode", AppConst::ChannelCode);
  read.Required("LuaBundleMode", AppConst::LuaBundleMode);
  read.Required("UpdateMode", AppConst::UpdateMode);
  read.Required("UpdateCheck", AppConst::UpdateCheck);
  read.Required("UpdateUrl", AppConst::UpdateUrl);
  read.Required("CheckStopServerUrl", AppConst::CheckStopServerUrl);
  read.Required("GM", AppConst::GM);
  read.Required("Visitor", AppConst::Visitor);
  read.Required("Environment", AppConst::Environment);
  read.Required("VersionFlag", AppConst::VersionFlag);
  read.Required("ExcuteEnvironment", AppConst::ExcuteEnvironment);
  read.Required("isReleaseEnvironment", AppConst::isReleaseEnvironment);
  read.Optional("EnableInstallApk", AppConst::EnableInstallApk);
  read.Optional("isDotBeforeLogin", AppConst::isDotBeforeLogin);
  read.Optional("isGameDotEnable", AppConst::isGameDotEnable);
  read.Required("GameIp", AppConst::GameIp);
  read.Required("GamePort", AppConst::GamePort);
  read.Required("WebIp", AppConst::WebIp);
  read.Required("WebPort", AppConst::WebPort);
  read.Optional("Version", AppConst::Version);
  read.Optional("Demo", AppConst::Demo);
  read.Optional("ReferenceChannel", AppConst::ReferenceChannel);
  read.Optional("Language", AppConst::Language);
  read.Optional("IsLanguage", AppConst::IsLanguage);
}

void ApplyConfigOverride(const Json& config) {
  KeyReader read(config);
  read.Optional("GM", AppConst::GM);
  read.Optional("Visitor", AppConst::Visitor);
  read.Optional("Environment", AppConst::Environment);
  read.Optional("VersionFlag", AppConst::VersionFlag);
  read.Optional("UpdateUrl", AppConst::UpdateUrl);
  read.Optional("CheckStopServerUrl", AppConst::CheckStopServerUrl);
  read.Optional("GameIp", AppConst::GameIp);
  read.Optional("GamePort", AppConst::GamePort);
  read.Optional("WebIp", AppConst::WebIp);
  read.Optional("WebPort", AppConst::WebPort);
}

}  // namespace fenmo
