/*
 * Forwards the scripts' calls to whichever transport InitNet chose, and carries queued socket
 * events back to them. Outcomes do not return through the calls: OnFrame takes events from
 * SocketEvents and sends each as a DISPATCH_MESSAGE command, whose SocketEvent body SocketCommand
 * unpacks for Lua. InitNet must come first, since until then the other transport calls do nothing.
 */
#include "net/network_manager.h"

#include "crypto/u_encrypt.h"
#include "host/util/calls.h"

namespace fenmo {

void NetworkManager::InitNet(int clientType) {
  if (clientType == 1) {
    socket_ = std::make_unique<SocketClient>();
  } else {
    socket_ = std::make_unique<NetworkClient>();
  }
  socket_->OnInit();
}

void NetworkManager::SetDesEncryptFun() {
  // Takes effect only with a NetworkClient; a SocketClient logs an error and keeps sending its
  // payloads as they are.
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

// The transport gets the buffer itself here, not its bytes: a SocketClient closes it after the
// attempt, and a NetworkClient only logs an error.
void NetworkManager::SendMessage(ByteBuffer& buffer) {
  if (socket_) socket_->SendMessage(buffer);
}

void NetworkManager::SendMessageSync(ByteView bytes) {
  if (socket_) socket_->SendMessageSync(bytes);
}

void NetworkManager::AddEvent(int _event, std::shared_ptr<ByteBuffer> data) {
  SocketEvents::Add({_event, std::move(data)});
}

void NetworkManager::Unload() { Util::CallLuaMethod("Network", "Unload", false); }

// A script's error ends this frame's turn, and the other events wait for the next.
void NetworkManager::OnFrame() {
  if (socket_) socket_->Update();
  // Events that a script adds while it handles one are taken in this same frame, as long as the
  // limit is not reached.
  for (int taken = 0; taken < mostEventsInAFrame; ++taken) {
    std::optional<SocketEvent> event = SocketEvents::Take();
    if (!event) return;
    facade().SendMessageCommand(NotiConst::DISPATCH_MESSAGE, std::move(*event));
  }
}

void NetworkManager::OnDestroy() {
  if (socket_) socket_->OnRemove();
  LogInfo("~NetworkManager was destroy");
}

void SocketCommand::Execute(IMessage& message) {
  // The pointer form of any_cast gives null for a body of another type, so such a message is
  // ignored rather than raising an exception.
  if (const auto* event = std::any_cast<SocketEvent>(&message.Body())) {
    // Without the function the event goes unremarked: a line for each would flood the log with the socket.
    if (auto* lua = FindManager<LuaManager>())
      lua->CallIfDefined("Network.OnSocket", false, event->code, event->buffer);
  }
}

}  // namespace fenmo
