#pragma once

#include "base/bytes.h"

namespace fenmo {

// The server's end of TCP connections on a free loopback port, one at a time, driven by the test itself.
// Every call blocks, and raises an Error after a minute.
class TcpPeer {
 public:
  TcpPeer();
  TcpPeer(const TcpPeer&) = delete;
  TcpPeer& operator=(const TcpPeer&) = delete;
  ~TcpPeer();

  int Port() const { return port_; }

  // Closes the connection before it.
  void Accept();
  void Write(ByteView bytes);
  // Fewer only when the client has closed.
  Bytes Read(size_t count);
  void Close();
  // Closes with a reset in place of an orderly end.
  void Reset();

 private:
  int listener_;
  int port_;
  int connection_ = -1;
};

// A loopback port that refuses connections for as long as this process lives.
int RefusingPort();

}  // namespace fenmo
