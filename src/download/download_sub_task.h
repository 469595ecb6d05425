#pragma once

#include "engine/web/web_request.h"

namespace fenmo {

class DownloadTask;

// One byte range of a package. It hands its task nothing but the bytes that it asked for, and reports its
// end once. The task owns it. Main thread only.
class DownloadSubTask {
 public:
  DownloadSubTask(DownloadTask& owner, int64_t first, int64_t last) : from(first), to(last), task(owner) {}

  // Both are included.
  const int64_t from;
  const int64_t to;
  int64_t current = 0;
  std::optional<std::string> error;

  void DoDownload();
  void Hold(bool held) { request.Hold(held); }

 private:
  int64_t Size() const { return to - from + 1; }
  std::optional<std::string> FaultOf(const ResponseHead& head) const;
  void OnResponse(Bytes fragment);
  void End(std::optional<std::string> failure);

  DownloadTask& task;
  WebRequest request;
};

}  // namespace fenmo
