#pragma once

#include <memory>

#include "crypto/rsa_key.h"

namespace fenmo {

// A connected client, from its OnJoin until its OnLeave returns.
class Player {
 public:
  virtual ~Player() = default;

  // Frames the body, enciphered if the session is.
  virtual void Send(ByteView body) = 0;
  // OnLeave follows later, never inside this call.
  virtual void Disconnect() = 0;
};

// What the messages mean. Everything runs on the server's one thread. An error in OnJoin or OnMessage
// disconnects that player.
class GameRules {
 public:
  virtual ~GameRules() = default;

  // Just before the player's first message: only then is it certain that the client can decipher a reply.
  virtual void OnJoin(Player&) {}
  virtual void OnMessage(Player& player, ByteView body) = 0;
  virtual void OnLeave(Player&) {}
  // Twenty times a second, with the seconds since the server started.
  virtual void OnTick(double /*now*/) {}
};

class EchoRules final : public GameRules {
 public:
  void OnMessage(Player& player, ByteView body) override { player.Send(body); }
};

// Speaks the game connection's frames on loopback, until it is dropped.
//
// A client that wants the session cipher sends its DES key, encrypted with UEncrypt.RSAEncrypt, as its first
// frame. Any other first frame is the first message of a plain session.
class GameServer {
 public:
  // Port 0 takes a free one.
  GameServer(int port, RsaKey privateKey, std::unique_ptr<GameRules> rules);
  ~GameServer();

  int Port() const;

 private:
  class Session;
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace fenmo
