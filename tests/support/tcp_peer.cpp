/*
 * Plays the server's end of a TCP connection with blocking sockets on the loopback address. The
 * constructor listens on a free port, Accept takes one connection at a time, and Write and Read
 * work on that one until Close or Reset. Checked turns a failing socket call into an Error.
 */
#include "support/tcp_peer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <cstring>
#include <utility>

#include "base/error.h"

namespace fenmo {
namespace {

template <class Result>
Result Checked(Result result) {
  if (result < 0) throw Error("the test's socket failed: {}", std::strerror(errno));
  return result;
}

void SetOption(int socket, int level, int name, const auto& value) {
  Checked(setsockopt(socket, level, name, &value, sizeof value));
}

int NewSocket() { return Checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)); }

// The port is left at 0, for which the system picks a free one; getsockname then tells which.
int BindToFreePort(int socket) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  Checked(bind(socket, reinterpret_cast<sockaddr*>(&address), size));
  Checked(getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size));
  return ntohs(address.sin_port);
}

}  // namespace

TcpPeer::TcpPeer() : listener_(NewSocket()), port_(BindToFreePort(listener_)) {
  // Accepted connections inherit these.
  SetOption(listener_, SOL_SOCKET, SO_RCVTIMEO, timeval{60, 0});
  SetOption(listener_, SOL_SOCKET, SO_SNDTIMEO, timeval{60, 0});
  SetOption(listener_, IPPROTO_TCP, TCP_NODELAY, 1);
  Checked(listen(listener_, SOMAXCONN));
}

TcpPeer::~TcpPeer() {
  Close();
  close(listener_);
}

void TcpPeer::Accept() {
  Close();
  connection_ = Checked(accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC));
}

void TcpPeer::Write(ByteView bytes) {
  // send may take a part of the bytes, so the loop goes on with the rest. MSG_NOSIGNAL makes a
  // closed connection an error instead of a SIGPIPE.
  while (!bytes.empty())
    bytes.remove_prefix(Checked(send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL)));
}

Bytes TcpPeer::Read(size_t count) {
  Bytes bytes(count, '\0');
  bytes.resize(Checked(recv(connection_, bytes.data(), count, MSG_WAITALL)));
  return bytes;
}

void TcpPeer::Close() {
  if (connection_ >= 0) close(std::exchange(connection_, -1));
}

void TcpPeer::Reset() {
  // Lingering for zero seconds makes close send a reset.
  SetOption(connection_, SOL_SOCKET, SO_LINGER, linger{1, 0});
  Close();
}

int RefusingPort() {
  // Bound, so that nobody else takes it, but never listened on.
  static const int port = BindToFreePort(NewSocket());
  return port;
}

}  // namespace fenmo
