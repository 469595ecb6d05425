#pragma once

#include <httplib.h>

#include "devserver/certificate.h"

namespace fenmo {

// An HTTP server on loopback, or an HTTPS one when it is given a certificate. Its handlers run on its own
// threads, from Start until it is dropped.
class WebServer {
 public:
  // Port 0 takes a free one.
  explicit WebServer(int port, const Certificate* certificate = nullptr);
  ~WebServer();

  // Before Start.
  httplib::Server& Routes() { return *server_; }
  void Start();

  int Port() const { return port_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_;
  std::thread thread_;
};

}  // namespace fenmo
