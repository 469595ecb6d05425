#pragma once

#include "net/byte_buffer.h"
#include "net/connection.h"

namespace fenmo {

// A transport: the scripts' way to the game server, one connection after another. It never calls them:
// every outcome is a queued event (see socket_events.h). Main thread only.
//
// A transport that is dropped without OnRemove leaves its connection up until the peer or shutdown ends it.
class ISocketClient {
 public:
  virtual ~ISocketClient() = default;

  // Right after construction, and once a frame. Neither of these two transports has anything to do then.
  virtual void OnInit() {}
  virtual void Update() {}
  void OnRemove() { Close(); }
  // For this transport's next receive, and for later transports of its class.
  void SetRecvMaxSize(int maxSize);
  // To AppConst's SocketAddress and SocketPort.
  virtual void SendConnect();
  void Close();
  virtual void SendMessage(ByteBuffer& buffer) = 0;
  // Returns when the system has taken the frame. When that takes too long, the connection ends.
  virtual void SendMessageSync(ByteView bytes) = 0;
  bool IsConnected() const;
  virtual void SetEncryptFun(EncryptFun encrypt, EncryptFun decrypt) = 0;

 protected:
  struct Traits {
    int& maxRead;
    std::chrono::milliseconds sendTimeout;
    bool noDelay;
  };

  explicit ISocketClient(Traits traits) : traits_(traits), reception_{static_cast<size_t>(traits.maxRead)} {}

  // Null when closed.
  std::shared_ptr<Connection> Current() const;
  void SetDecrypt(EncryptFun decrypt);
  // A frame that the system refuses ends the connection.
  void SendFrame(Connection& connection, ByteView payload, bool blocking,
                 std::string_view failurePrefix) const;

 private:
  void ConnectServer(const std::string& host, int port);

  Traits traits_;
  Connection::Reception reception_;
  std::weak_ptr<Connection> connection_;
};

// The default transport: blocking sends only, and payloads that may be enciphered.
class NetworkClient final : public ISocketClient {
 public:
  NetworkClient() : ISocketClient({MAX_READ, std::chrono::milliseconds(500), false}) {}

  void SendMessage(ByteBuffer& buffer) override;
  void SendMessageSync(ByteView bytes) override;
  void SetEncryptFun(EncryptFun encrypt, EncryptFun decrypt) override;

 private:
  static inline int MAX_READ = 8192;

  EncryptFun encryptFun_;
};

// Sends that need not block, without delay and without a cipher.
class SocketClient final : public ISocketClient {
 public:
  SocketClient() : ISocketClient({MAX_READ, std::chrono::milliseconds(1000), true}) {}

  void SendConnect() override;
  // Closes the buffer.
  void SendMessage(ByteBuffer& buffer) override;
  void SendMessageSync(ByteView bytes) override;
  void SetEncryptFun(EncryptFun encrypt, EncryptFun decrypt) override;

 private:
  static inline int MAX_READ = 8192;
};

}  // namespace fenmo
