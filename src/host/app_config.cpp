#include "host/app_config.h"

#include <algorithm>
#include <span>
#include <variant>

#include "base/error.h"
#include "base/strings.h"
#include "engine/core/log.h"
#include "host/app_const.h"

namespace fenmo {
namespace {

struct Key {
  const char* name;
  bool required;
  std::variant<bool*, std::string*, Synchronized<bool>*, Synchronized<std::string>*> setting;
};

template <class Setting>
constexpr bool isText = std::is_convertible_v<Setting, std::string>;

// What the file's text makes of a setting: a bool becomes true exactly for the text "true".
template <class Setting>
auto ValueOf(const std::string& text) {
  if constexpr (isText<Setting>) {
    return text;
  } else {
    return text == "true";
  }
}

// In the order of reading, which decides what a fault in the middle leaves unread.
const Key packagedKeys[] = {
    {"Channel", true, &AppConst::Channel},
    {"UpdateChannel", false, &AppConst::UpdateChannel},
    {"ChannelCode", true, &AppConst::ChannelCode},
    {"LuaBundleMode", true, &AppConst::LuaBundleMode},
    {"UpdateMode", true, &AppConst::UpdateMode},
    {"UpdateCheck", true, &AppConst::UpdateCheck},
    {"UpdateUrl", true, &AppConst::UpdateUrl},
    {"CheckStopServerUrl", true, &AppConst::CheckStopServerUrl},
    {"GM", true, &AppConst::GM},
    {"Visitor", true, &AppConst::Visitor},
    {"Environment", true, &AppConst::Environment},
    {"VersionFlag", true, &AppConst::VersionFlag},
    {"ExcuteEnvironment", true, &AppConst::ExcuteEnvironment},
    {"isReleaseEnvironment", true, &AppConst::isReleaseEnvironment},
    {"EnableInstallApk", false, &AppConst::EnableInstallApk},
    {"isDotBeforeLogin", false, &AppConst::isDotBeforeLogin},
    {"isGameDotEnable", false, &AppConst::isGameDotEnable},
    {"GameIp", true, &AppConst::GameIp},
    {"GamePort", true, &AppConst::GamePort},
    {"WebIp", true, &AppConst::WebIp},
    {"WebPort", true, &AppConst::WebPort},
    {"Version", false, &AppConst::Version},
    {"Demo", false, &AppConst::Demo},
    {"ReferenceChannel", false, &AppConst::ReferenceChannel},
    {"Language", false, &AppConst::Language},
    {"IsLanguage", false, &AppConst::IsLanguage},
};

// All optional.
const std::string_view overrideKeys[] = {
    "GM",     "Visitor",  "Environment", "VersionFlag", "UpdateUrl", "CheckStopServerUrl",
    "GameIp", "GamePort", "WebIp",       "WebPort"};

void Read(const Json& config, const Key& key) {
  if (!key.required && !config.Find(key.name)) return;
  const std::string& text = config[key.name].AsString();
  std::visit([&](auto* setting) { *setting = ValueOf<std::remove_pointer_t<decltype(setting)>>(text); },
             key.setting);
}

// Names the keys after the failing one whose values in the file are lost.
std::string WhatFollows(const Json& config, size_t failing) {
  std::string text =
      fmt::format("the keys from \"{}\" on keep their built-in defaults", packagedKeys[failing].name);
  const char* separator = ", not the file's values of ";
  for (const Key& key : std::span(packagedKeys).subspan(failing + 1)) {
    std::optional<Json> given = config.IsObject() ? config.Find(key.name) : std::nullopt;
    if (!given || !given->IsString()) continue;
    const std::string& wanted = given->AsString();
    bool kept = std::visit(
        [&](auto* setting) {
          auto value = ValueOf<std::remove_pointer_t<decltype(setting)>>(wanted);
          return decltype(value)(*setting) == value;
        },
        key.setting);
    if (!kept) text += std::exchange(separator, ", ") + std::string(key.name);
  }
  return text;
}

void WarnOfUnreadKeys(const Json& config) {
  if (!config.IsObject()) return;
  std::vector<std::string_view> names;
  for (const Key& key : packagedKeys) names.push_back(key.name);
  for (const auto& [name, value] : config.Members()) {
    if (std::ranges::count(names, name) > 0) continue;
    std::optional<std::string> nearest = NearestName(name, names);
    LogWarning("config.txt: the host reads no key \"{}\"{}", name,
               nearest ? fmt::format("; the nearest that it reads is \"{}\"", *nearest) : "");
  }
}

// Only "true" turns a flag on, so "True", "yes" or "1" most likely says the opposite of what its author
// meant. For a key that was read, and so holds a string.
void WarnIfDoubtful(const Json& config, const Key& key) {
  bool isFlag = std::visit([](auto* setting) { return !isText<std::remove_pointer_t<decltype(setting)>>; },
                           key.setting);
  std::optional<Json> given = isFlag ? config.Find(key.name) : std::nullopt;
  if (!given) return;
  const std::string& text = given->AsString();
  if (text != "true" && text != "false") {
    LogWarning("config.txt: the flag \"{}\" is \"{}\"; only \"true\" turns it on", key.name, text);
  }
}

}  // namespace

void ApplyPackagedConfig(const Json& config) {
  WarnOfUnreadKeys(config);
  for (size_t i = 0; i < std::size(packagedKeys); ++i) {
    try {
      Read(config, packagedKeys[i]);
    } catch (const Error& error) {
      throw Error("{}; {}", error.what(), WhatFollows(config, i));
    }
    // The keys after a fault keep their defaults, so their texts are not warned of.
    WarnIfDoubtful(config, packagedKeys[i]);
  }
}

void ApplyConfigOverride(const Json& config) {
  for (std::string_view name : overrideKeys) {
    Key key = *std::ranges::find(packagedKeys, name, &Key::name);
    key.required = false;
    Read(config, key);
  }
}

}  // namespace fenmo
