#include "net/network_manager.h"

#include "crypto/u_encrypt.h"
#include "host/util/calls.h"

namespace fenmo {
namespace {

// What arrives while events are dispatched is dispatched in the same frame, but not without end: a server
// that never pauses, or a script that answers each failure with another attempt, would hold the frame for
// ever.
constexpr int mostRoundsInAFrame = 16;

}  // namespace

void NetworkManager::InitNet(int clientType) {
  if (clientType == 1) {
    socket_ = std::make_unique<SocketClient>();
  } else {
    socket_ = std::make_unique<NetworkClient>();
  }
}

void NetworkManager::SetDesEncryptFun() {
  if (socket_) socket_->SetEncryptFun(UEncrypt::DESEncryptByBytes, UEncrypt::DESDecryptByBytes);
}

void NetworkManager::ClearEncryptFun() {
  if (socket_) socket_->SetEncryptFun(nullptr, nullptr);
}

void NetworkManager::SetRecvMaxSize(int maxSize) {
  if (socket_) socket_->SetRecvMaxSize(maxSize);
}

void NetworkManager::SendConnect() {
  if (socket_) socket_->SendConnect();
}

void NetworkManager::Close() {
  if (socket_) socket_->Close();
}

void NetworkManager::SendBufferMessageSync(ByteBuffer& buffer) {
  if (socket_) socket_->SendMessageSync(buffer.ToBytes());
}

void NetworkManager::SendMessage(ByteBuffer& buffer) {
  if (socket_) socket_->SendMessage(buffer);
}

void NetworkManager::SendMessageSync(ByteView bytes) {
  if (socket_) socket_->SendMessageSync(bytes);
}

void NetworkManager::AddEvent(int _event, std::shared_ptr<ByteBuffer> data) {
  QueueSocketEvent({_event, std::move(data)});
}

void NetworkManager::Unload() { Util::CallLuaMethod("Network", "Unload", false); }

void NetworkManager::OnFrame() {
  DispatchTaken();
  for (int round = 0; round < mostRoundsInAFrame; ++round) {
    taken_ = TakeSocketEvents();
    if (taken_.empty()) return;
    DispatchTaken();
  }
}

// A script's error ends the frame's turn, and the rest wait for the next.
void NetworkManager::DispatchTaken() {
  while (!taken_.empty()) {
    SocketEvent event = std::move(taken_.front());
    taken_.pop_front();
    facade().SendMessageCommand(NotiConst::DISPATCH_MESSAGE, std::move(event));
  }
}

void NetworkManager::OnDestroy() {
  if (socket_) socket_->OnRemove();
  LogInfo("~NetworkManager was destroy");
}

void SocketCommand::Execute(IMessage& message) {
  if (const auto* event = std::any_cast<SocketEvent>(&message.Body())) {
    Util::GetLuaFuncion("Network", "OnSocket")(event->code, event->buffer);
  }
}

}  // namespace fenmo
