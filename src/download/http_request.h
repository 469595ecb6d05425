#pragma once

#include "download/request.h"

namespace fenmo {

class HttpDownloadHandler;
class WebRequest;

// A request as one GET, whose body is collected in memory on the transfer thread.
class HttpRequest final : public Request {
 public:
  using Request::Request;

  // In seconds; longer for a large range.
  double Timeout() const;

  void Start(bool isRetry) override;
  void Stop() override { Dispose(); }
  void Update() override;
  void Dispose() override;

 private:
  void Send(bool isRetry);
  std::optional<std::string> Fault() const;

  std::shared_ptr<WebRequest> m_webRequest;
  std::shared_ptr<HttpDownloadHandler> handler_;
  int64_t reportedBytes_ = 0;
};

}  // namespace fenmo
