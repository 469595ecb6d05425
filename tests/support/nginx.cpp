#include "support/nginx.h"

#include "base/error.h"
#include "support/tcp_peer.h"

namespace fenmo {
namespace {

// One process, so that killing it leaves nothing behind.
constexpr const char* configuration = R"(
  daemon off;
  master_process off;
  pid nginx.pid;
  error_log stderr notice;
  events {{}}
  http {{
    log_format short '$uri $http_range $status';
    access_log access.log short;
    client_body_temp_path .;
    proxy_temp_path .;
    fastcgi_temp_path .;
    uwsgi_temp_path .;
    scgi_temp_path .;
    sendfile on;
    server {{
      listen 127.0.0.1:{};
      root "{}";
      # A service's reply may be a file: a POST to it gets the file, as a GET does.
      error_page 405 =200 $uri;
    }}
  }})";

}  // namespace

Nginx::Nginx(const fs::path& root) {
  const char* program = FileExists("/usr/sbin/nginx") ? "/usr/sbin/nginx" : "nginx";
  // It cannot pick a port itself, and another process may take the one that was free a moment ago.
  for (int attempt = 0; attempt < 3; ++attempt) {
    port_ = TcpPeer().Port();
    WriteFile(folder_ / "nginx.conf", fmt::format(configuration, port_, root.string()));
    program_.emplace(
        std::vector<std::string>{program, "-e", "stderr", "-p", folder_.Path(), "-c", "nginx.conf"});
    // It has opened its port by the time that it says this.
    if (program_->WaitForOutput("getrlimit")) return;
  }
  throw Error("nginx did not start:\n{}", program_->Output());
}

std::string Nginx::Url() const { return fmt::format("http://127.0.0.1:{}", port_); }

std::string Nginx::AccessLog() const { return ReadFile(folder_ / "access.log"); }

}  // namespace fenmo
