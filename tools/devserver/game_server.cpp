/*
 * Serves framed TCP messages on the loopback address and passes them to a GameRules object. One
 * background thread runs accepting, reading, writing and ticking, so sessions and rules share
 * state without locks. Received bytes go through the frame splitter and optional decryption to the
 * rules, whose replies are encrypted, framed and queued for writing.
 */
#include "devserver/game_server.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <optional>
#include <thread>

#include "base/error.h"
#include "crypto/block_cipher.h"
#include "engine/core/log.h"
#include "net/frames.h"

namespace fenmo {

using asio::ip::tcp;

// Owned by its pending operations.
class GameServer::Session final : public Player, public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, const RsaKey& privateKey, GameRules& rules)
      : socket_(std::move(socket)), privateKey_(privateKey), rules_(rules) {}

  // Keeps one read pending at a time; the captured pointer keeps the session alive. Closing the
  // socket from elsewhere makes that read fail, so every ending passes through here and OnLeave
  // runs once, only for a player who joined.
  void Receive() {
    socket_.async_read_some(asio::buffer(chunk_), [this, self = shared_from_this()](auto error,
                                                                                    size_t count) {
      auto feed = [&] { splitter_.Feed({chunk_, count}, [this](ByteView payload) { OnFrame(payload); }); };
      if (!error && Guarded(feed)) return Receive();
      Disconnect();
      if (joined_) Guarded([this] { rules_.OnLeave(*this); });
    });
  }

  void Send(ByteView body) override {
    // Limits what a client that doesn't read can pile up, to 64 MiB plus the last frame.
    if (waiting_.size() > largestBacklog) return Disconnect();
    waiting_ += MakeFrame(cipher_ ? cipher_->Encrypt(body) : body);
    Write();
  }

  void Disconnect() override {
    std::error_code ignored;
    socket_.close(ignored);
  }

 private:
  static constexpr size_t largestBacklog = 64 << 20;

  // The first frame may carry an RSA-encrypted session key. If it decrypts to a usable key it is
  // consumed; otherwise the same frame is handled as a plain message and the session stays
  // unencrypted.
  void OnFrame(ByteView payload) {
    if (!joined_ && !cipher_ && TakeSessionKey(payload)) return;
    Bytes body = cipher_ ? cipher_->Decrypt(payload) : Bytes(payload);
    // Set before OnJoin runs, so OnLeave follows even if OnJoin throws.
    if (!std::exchange(joined_, true)) rules_.OnJoin(*this);
    rules_.OnMessage(*this, body);
  }

  bool TakeSessionKey(ByteView payload) {
    try {
      cipher_.emplace(BlockCipher::Des(privateKey_.Decrypt(payload)));
      return true;
    } catch (const Error&) {
      return false;
    }
  }

  // Only one write may run at a time, and its buffer must not change meanwhile. Frames sent during
  // a write gather in waiting_ and leave together in the next one; a non-empty writing_ marks a
  // write in progress.
  void Write() {
    if (!writing_.empty() || waiting_.empty()) return;
    writing_.swap(waiting_);
    asio::async_write(socket_, asio::buffer(writing_), [this, self = shared_from_this()](auto error, size_t) {
      writing_.clear();
      error ? Disconnect() : Write();
    });
  }

  tcp::socket socket_;
  const RsaKey& privateKey_;
  GameRules& rules_;
  char chunk_[8192];
  FrameSplitter splitter_;
  std::optional<BlockCipher> cipher_;
  Bytes writing_;
  Bytes waiting_;
  bool joined_ = false;
};

// Members are destroyed in reverse order: the context goes before the key and rules, which
// sessions held by its pending operations still refer to.
struct GameServer::State {
  RsaKey privateKey;
  std::unique_ptr<GameRules> rules;
  asio::io_context context{1};
  tcp::acceptor acceptor{context};
  asio::steady_timer timer{context};
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  int port = 0;
  std::thread thread;

  void Accept() {
    acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
      if (!error) socket.set_option(tcp::no_delay(true), error);
      if (!error) std::make_shared<Session>(std::move(socket), privateKey, *rules)->Receive();
      Accept();
    });
  }

  void Tick() {
    std::chrono::duration<double> now = std::chrono::steady_clock::now() - started;
    Guarded([&] { rules->OnTick(now.count()); });
    // Counted from the end of the rules' work, so ticks come at least 50 ms apart; rules get the
    // total seconds elapsed, not a step.
    timer.expires_after(std::chrono::milliseconds(50));
    timer.async_wait([this](std::error_code) { Tick(); });
  }
};

GameServer::GameServer(int port, RsaKey privateKey, std::unique_ptr<GameRules> rules)
    : state_(new State{std::move(privateKey), std::move(rules)}) {
  try {
    tcp::endpoint address(asio::ip::address_v4::loopback(), static_cast<uint16_t>(port));
    // Listening starts before the thread does, so a port in use is reported to the caller.
    state_->acceptor = tcp::acceptor(state_->context, address);
  } catch (const std::system_error& error) {
    throw Error("cannot listen on port {} ({}): choose another, or 0 for a free one", port, error.what());
  }
  // Asks the socket, because port 0 lets the system choose.
  state_->port = state_->acceptor.local_endpoint().port();
  state_->thread = std::thread([state = state_.get()] {
    state->Accept();
    state->Tick();
    state->context.run();
  });
}

// The thread uses the state through a plain pointer, so it must have ended before the state goes.
GameServer::~GameServer() {
  state_->context.stop();
  state_->thread.join();
}

int GameServer::Port() const { return state_->port; }

}  // namespace fenmo
