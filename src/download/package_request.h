#pragma once

#include <cstdint>
#include <string>

// How the engines that keep a body in memory ask for it. Any thread.
namespace fenmo {

// With the local date and time as its query, so that no cache answers with an earlier reply.
std::string TimestampedUrl(std::string_view url);

// Beyond 2 MiB a body gets four times the usual time.
inline double TimeoutFor(int64_t size, double usual) { return size > (2 << 20) ? usual * 4 : usual; }

}  // namespace fenmo
