#pragma once

#include "host/base.h"
#include "net/socket_events.h"
#include "net/transports.h"

namespace fenmo {

// The scripts' handle on the game connection. It passes their calls to its transport, ignoring them while
// there is none, and once a frame hands them the queued events, oldest first. Main thread only.
class NetworkManager final : public Manager {
 public:
  static constexpr const char* registryName = ManagerName::Network;
  // The rest waits for the next frame: a server that never pauses, or a script that answers each failure
  // with another attempt, would otherwise hold the frame for ever.
  static constexpr int mostEventsInAFrame = 2000;

  void OnInit() {}
  // A SocketClient for 1, else a NetworkClient. The transport that it replaces is not closed.
  void InitNet(int clientType);

  // The session cipher of UEncrypt.
  void SetDesEncryptFun();
  void ClearEncryptFun();

  void SetRecvMaxSize(int maxSize);
  void SendConnect();
  void Close();
  bool IsConnected() const { return socket_ && socket_->IsConnected(); }

  void SendBufferMessageSync(ByteBuffer& buffer);
  void SendMessage(ByteBuffer& buffer);
  void SendMessageSync(ByteView bytes);

  // Any thread.
  static void AddEvent(int _event, std::shared_ptr<ByteBuffer> data);

  // Tells the scripts' Network.Unload, if there is one.
  void Unload();

  void OnFrame() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<ISocketClient> socket_;
};

// The command of "DispatchMessage": gives the SocketEvent in its body to the scripts' Network.OnSocket.
class SocketCommand final : public ControllerCommand {
 public:
  void Execute(IMessage& message) override;
};

}  // namespace fenmo
