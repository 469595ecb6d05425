/*
 * Passes engine log lines to the log file and shows errors in a dialog as well. RegLogHander
 * subscribes two listeners that divide the lines by thread, and both end in LogHandlerCallback.
 * LogFromate goes the other way, handing the host's own text to an engine log function.
 */
#include "host/log.h"

#include <mutex>

#include "engine/core/threads.h"
#include "host/app_const.h"
#include "host/assert_dialog.h"
#include "host/log_to_file.h"

namespace fenmo::LOG {
namespace {

void LogHandlerCallback(const LogLine& line) {
  try {
    LogToFile::WriteLogToFile(line.message, 0);
    if (!AppConst::showAssertDialog || line.type == LogType::Info || line.type == LogType::Warning) return;
    // The dialog has the error already, and a text that changes with every count would queue anew.
    if (line.countsRepeats) return;
    AssertDialog::AssertMessageBox(fmt::format("截图给开发：[exception message]:{0}\r\n[stack trace]:{1}\r\n",
                                               line.message, line.stackTrace));
  } catch (const std::exception& error) {
    if (!AppConst::showAssertDialog) return;
    AssertDialog::AssertMessageBox(
        fmt::format("截图给开发：LogHandlerCallback try...catch error:{}", error.what()));
  }
}

// The All listener is given main-thread lines too, which the Main listener handles; without this
// test they would be written twice.
void LogHandlerCallbackThreaded(const LogLine& line) {
  if (!IsOnMainThread()) LogHandlerCallback(line);
}

}  // namespace

void RegLogHander(bool isSaveLog) {
  static std::once_flag subscribed;
  // A repeated call only runs InitLogFile again, as a second subscription would duplicate lines.
  std::call_once(subscribed, [] {
    AddLogListener(LogThreads::Main, LogHandlerCallback);
    AddLogListener(LogThreads::All, LogHandlerCallbackThreaded);
  });
  LogToFile::InitLogFile(isSaveLog);
}

void FlushLog() { LogToFile::FlushLog(); }
void OnDestory() { LogToFile::OnDestory(); }
bool IsOnMainThread() { return OnMainThread(); }

void LogFromate(LogFunction func, std::string_view str, std::optional<fmt::format_args> objs) {
  // Tested before formatting, so a silenced call neither spends time on it nor fails on a bad
  // placeholder.
  if (AppConst::IsProduction() || AppConst::Demo) return;
  objs ? func(fmt::vformat(str, *objs)) : func(str);
}

}  // namespace fenmo::LOG
