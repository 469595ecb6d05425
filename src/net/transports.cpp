/*
 * Sends payloads as length-prefixed frames over one connection at a time, and reports a failed
 * attempt to connect as a queued Exception event. A transport holds its connection only weakly, so
 * its calls go through Current to find an open one or null. Both classes end their sends in
 * SendFrame, which checks the size, adds the header and either blocks or hands the frame over for
 * later. The receive settings live in reception_, so they can be set before connecting and are
 * also passed to an open connection.
 */
#include "net/transports.h"

#include "base/error.h"
#include "engine/core/log.h"
#include "host/app_const.h"
#include "net/frames.h"
#include "net/socket_events.h"

namespace fenmo {
namespace {

// No socket hands over more at once.
constexpr int largestChunk = 8 << 20;

// Checked before MakeFrame, which would raise an Error; in SendFrame that would end the
// connection, whereas here an oversized message is merely logged and dropped. A payload of 65,535
// bytes still fits.
bool FitsAFrame(ByteView payload) {
  if (payload.size() <= largestPayload) return true;
  LogError("a message of {} bytes was not sent: a frame carries at most {}", payload.size(), largestPayload);
  return false;
}

}  // namespace

void ISocketClient::SetRecvMaxSize(int maxSize) {
  if (maxSize < 1) throw Error("the receive size must be at least 1, not {}", maxSize);
  // maxRead refers to the concrete class's static MAX_READ, so this assignment also sets the
  // starting size of transports built later. Requests above 8,388,608 are cut to that.
  reception_.chunkSize = traits_.maxRead = std::min(maxSize, largestChunk);
  if (auto connection = Current()) connection->SetReception(reception_);
}

void ISocketClient::SetDecrypt(EncryptFun decrypt) {
  reception_.decrypt = std::move(decrypt);
  if (auto connection = Current()) connection->SetReception(reception_);
}

void ISocketClient::SendConnect() { ConnectServer(AppConst::SocketAddress, AppConst::SocketPort); }

// An open connection is closed first, even if the new attempt then fails. A null result and an
// exception both end in the same event, so the scripts see one kind of failure.
void ISocketClient::ConnectServer(const std::string& host, int port) {
  Close();
  try {
    auto connection = Connection::Open(host, port, traits_.noDelay, reception_);
    // Assigned before the null check, so that a failed attempt also forgets the previous
    // connection.
    connection_ = connection;
    if (connection) return;
    LogError("host invalid");
  } catch (const std::exception& error) {
    LogError("ConnectServer{}", error.what());
  }
  SocketEvents::Add({Protocal::Exception});
}

void ISocketClient::Close() {
  if (auto connection = Current()) connection->Close();
}

// An exception from the check counts as not connected, so callers need no handler of their own.
bool ISocketClient::IsConnected() const {
  try {
    auto connection = Current();
    return connection && connection->IsWritable();
  } catch (const std::exception& error) {
    LogError("SocketClient IsConnected err e = {}", error.what());
    return false;
  }
}

// The lock can succeed for a connection that has closed but is still held elsewhere, hence the
// second test. The returned pointer keeps the connection alive while the caller uses it.
std::shared_ptr<Connection> ISocketClient::Current() const {
  auto connection = connection_.lock();
  return connection && connection->IsOpen() ? connection : nullptr;
}

void ISocketClient::SendFrame(Connection& connection, ByteView payload, bool blocking,
                              std::string_view failurePrefix) const {
  try {
    if (!FitsAFrame(payload)) return;
    blocking ? connection.Send(MakeFrame(payload), traits_.sendTimeout)
             : connection.SendLater(MakeFrame(payload));
  } catch (const std::exception& error) {
    LogError("{}{}", failurePrefix, error.what());
    // After a failed send the stream may be broken in mid-frame, so the connection is ended rather
    // than used again.
    connection.OnDisconnected(DisType::Exception, {});
  }
}

void NetworkClient::SendMessage(ByteBuffer&) { LogError("SendMessage not impl..."); }

void NetworkClient::SendMessageSync(ByteView bytes) {
  auto connection = Current();
  if (!connection) return LogError("NetworkClient DirectSendMessage m_socket is null...");
  // Enciphering comes before framing, so the length in the header and the size limit both apply to
  // the enciphered bytes.
  SendFrame(*connection, encryptFun_ ? encryptFun_(bytes) : bytes, true, "Socket WriteMessage ex = ");
}

void NetworkClient::SetEncryptFun(EncryptFun encrypt, EncryptFun decrypt) {
  encryptFun_ = std::move(encrypt);
  SetDecrypt(std::move(decrypt));
}

void SocketClient::SendConnect() {
  // This only leaves a trace in the log: the base call closes the open connection and starts
  // another.
  if (Current()) LogInfo("SocketClient ConnectServer client is not null");
  ISocketClient::SendConnect();
}

void SocketClient::SendMessage(ByteBuffer& buffer) {
  auto connection = Current();
  if (!connection) {
    LogError("SocketClient SendMessage clinet is null...");
  } else if (Bytes body = buffer.ToBytes(); !connection->IsEstablished()) {
    LogError("WriteMessage client.connected----->>false");
  } else {
    SendFrame(*connection, body, false, "Socket WriteMessage ex = ");
  }
  buffer.Close();
}

void SocketClient::SendMessageSync(ByteView bytes) {
  auto connection = Current();
  if (!connection || !connection->IsEstablished()) {
    return LogError("SocketClient SendMessageSync clinet is null or not connected...");
  }
  SendFrame(*connection, bytes, true, "Socket SendMessageSync ex = ");
}

void SocketClient::SetEncryptFun(EncryptFun, EncryptFun) { LogError("Not Impl...."); }

}  // namespace fenmo
