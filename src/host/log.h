#pragma once

#include <fmt/core.h>

#include <optional>
#include <string_view>

#include "engine/core/log.h"

// The hook that copies the engine log into the log file, and the host's formatted log, which is silent
// in production and in demo mode. Any thread.
namespace fenmo::LOG {

// Main thread, before any worker starts.
void RegLogHander(bool isSaveLog);
void FlushLog();
void OnDestory();
bool IsOnMainThread();

using LogFunction = void (*)(std::string_view);

// Placeholders are "{0}", "{1}" and so on. Without `objs` the text is taken as it stands.
void LogFromate(LogFunction func, std::string_view str, std::optional<fmt::format_args> objs);

template <class... Objs>
void LogWith(LogFunction func, std::string_view str, const Objs&... objs) {
  if constexpr (sizeof...(objs) == 0) {
    LogFromate(func, str, std::nullopt);
  } else {
    LogFromate(func, str, fmt::make_format_args(objs...));
  }
}

void Log(std::string_view str, const auto&... objs) { LogWith(LogInfo, str, objs...); }
void Warn(std::string_view str, const auto&... objs) { LogWith(LogWarning, str, objs...); }
void Error(std::string_view str, const auto&... objs) { LogWith(LogError, str, objs...); }

void Assert(bool condition, std::string_view str, const auto&... objs) {
  if (!condition) Error(str, objs...);
}

}  // namespace fenmo::LOG
