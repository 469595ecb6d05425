#pragma once

#include <chrono>
#include <ctime>
#include <string>

#include "base/error.h"
#include "base/numbers.h"

// The calendar's time, as opposed to the game's.
namespace fenmo::Util {

// Milliseconds since 1970-01-01 00:00 UTC.
inline int64_t GetTime() {
  using namespace std::chrono;
  return round<milliseconds>(system_clock::now().time_since_epoch()).count();
}

inline std::string GetTimeString() { return std::to_string(GetTime()); }

// The Unix time of a local date and time.
inline int Time2Stamp(std::tm dateTime) {
  dateTime.tm_isdst = -1;
  std::optional<int> stamp = Truncate<int>(static_cast<double>(std::mktime(&dateTime)));
  if (!stamp) throw Error("the date does not fit a 32-bit time stamp");
  return *stamp;
}

}  // namespace fenmo::Util
