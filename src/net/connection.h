#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "base/bytes.h"

namespace fenmo {

// Turns a body into a payload, or back.
using EncryptFun = std::function<Bytes(ByteView)>;

enum class DisType { Exception, Disconnect };

// One attempt to reach the game server, and the link that comes of it. It queues Connect once it is up,
// a Message for each frame, and exactly one Exception or Disconnect at its end, whoever ends it.
// It stops reading while the queue holds as much of its messages as the Backlog allows, until the drain
// has taken half of that.
//
// Its pending operations on the socket thread own it, so it lasts until that last event; others keep a weak
// pointer. Nothing is shared between connections, so the end of an old one cannot disturb a new one.
// The members are for the main thread.
class Connection {
 public:
  struct Reception {
    size_t chunkSize;
    // Runs on the socket thread. May be empty.
    EncryptFun decrypt;
  };

  // Resolves the host before it returns, and raises an Error when that fails. Null when the host has no
  // address.
  static std::shared_ptr<Connection> Open(const std::string& host, int port, bool noDelay,
                                          Reception reception);

  // Closes every connection without an event and joins the socket thread.
  static void StopAll();

  virtual ~Connection() = default;

  // From the next chunk on.
  virtual void SetReception(Reception reception) = 0;

  // Connecting or connected.
  virtual bool IsOpen() const = 0;
  virtual bool IsEstablished() const = 0;
  // Waits up to a millisecond for it.
  virtual bool IsWritable() = 0;

  // Frames leave whole and in the order of these calls. The first returns when the system has taken the
  // frame and all before it, and raises an Error when it refuses or the time is up. The second never waits,
  // and raises an Error only when the system refuses the frame at once.
  virtual void Send(ByteView frame, std::chrono::milliseconds timeout) = 0;
  virtual void SendLater(ByteView frame) = 0;

  virtual void Close() = 0;
  // Closes, queues the reason's event and logs it.
  virtual void OnDisconnected(DisType reason, std::string_view message) = 0;
};

}  // namespace fenmo
