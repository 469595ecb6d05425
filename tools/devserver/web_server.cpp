#include "devserver/web_server.h"

#include "base/error.h"

namespace fenmo {
namespace {

constexpr const char* loopback = "127.0.0.1";

std::unique_ptr<httplib::Server> MakeServer(const Certificate* certificate) {
  if (!certificate) return std::make_unique<httplib::Server>();
  return std::make_unique<httplib::SSLServer>(certificate->x509.get(), certificate->key.get());
}

}  // namespace

WebServer::WebServer(int port, const Certificate* certificate)
    : server_(MakeServer(certificate)), port_(port) {
  // Enough threads for every range of every package, and no idle connection to wait for at the end.
  server_->new_task_queue = [] { return new httplib::ThreadPool(32); };
  server_->set_keep_alive_max_count(1).set_tcp_nodelay(true).set_write_timeout(60);

  // The library's own options would share a port that another server is using.
  socket_t listener = -1;
  server_->set_socket_options([&listener](socket_t socket) {
    int on = 1;
    setsockopt(listener = socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  if (port == 0) port_ = server_->bind_to_any_port(loopback);
  if (port == 0 ? port_ <= 0 : !server_->bind_to_port(loopback, port)) {
    throw Error("cannot listen on port {}: choose another, or 0 for a free one", port);
  }
  // The library's queue of five would make a burst of connections wait a second for a retry.
  listen(listener, SOMAXCONN);
}

WebServer::~WebServer() {
  if (!thread_.joinable()) return;
  server_->stop();
  thread_.join();
}

void WebServer::Start() {
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Until then, stopping it would do nothing.
  while (!server_->is_running()) std::this_thread::yield();
}

}  // namespace fenmo
