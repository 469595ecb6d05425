#pragma once

#include <string_view>

// "Log/output_log.txt" in the persistent data folder, made anew at each start. Any thread. Failures are
// logged, never raised.
namespace fenmo::LogToFile {

void InitLogFile(bool bWrite);

// The line is with the system when this returns, so it survives a crash. A positive tag is shown first.
void WriteLogToFile(std::string_view log, int logTag);
void WriteLogToFileFlush(std::string_view log, int logTag);

// Makes the lines so far survive a loss of power.
void FlushLog();
void OnDestory();

}  // namespace fenmo::LogToFile
