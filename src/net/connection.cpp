#include "net/connection.h"

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <fmt/chrono.h>
#include <poll.h>

#include <mutex>
#include <optional>
#include <thread>

#include "base/error.h"
#include "base/scope_exit.h"
#include "engine/core/log.h"
#include "net/frames.h"
#include "net/socket_events.h"

namespace fenmo {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

// Dropping the context drops the pending operations, and with them the connections.
struct SocketThread {
  asio::io_context context{1};
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
  std::thread thread{[this] { context.run(); }};

  ~SocketThread() {
    context.stop();
    thread.join();
  }
};

std::optional<SocketThread> socketThread;

// Only the socket thread touches `socket_`. The main thread writes to its descriptor, which stays the same
// from the moment the link is established until the object goes: closing only shuts it down.
class TcpConnection final : public Connection, public std::enable_shared_from_this<TcpConnection> {
 public:
  TcpConnection(asio::io_context& context, Reception reception)
      : context_(context), socket_(context), room_(context), reception_(std::move(reception)) {}

  void Connect(tcp::resolver::results_type addresses, bool noDelay) {
    backlog_ = std::make_shared<Backlog>([weak = weak_from_this()] {
      if (auto self = weak.lock()) asio::post(self->context_, [self] { self->room_.cancel(); });
    });
    asio::post(context_, [this, addresses = std::move(addresses), noDelay, self = shared_from_this()] {
      asio::async_connect(socket_, addresses, [=, this, self = self](std::error_code error, const auto&) {
        OnConnect(error, noDelay);
      });
    });
  }

  void SetReception(Reception reception) override {
    std::lock_guard lock(lock_);
    reception_ = std::move(reception);
  }

  bool IsOpen() const override { return state_ != State::Closed; }
  bool IsEstablished() const override { return state_ == State::Established; }
  bool IsWritable() override { return IsEstablished() && AwaitWritable(1ms) == POLLOUT; }

  void Send(ByteView frame, std::chrono::milliseconds timeout) override {
    if (!IsEstablished()) throw Error("the socket is not connected");
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!Flush(std::exchange(frame, {}))) {
      auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left <= 0ms) throw Error("the send timed out after {}", timeout);
      AwaitWritable(left);
    }
  }

  void SendLater(ByteView frame) override {
    if (Flush(frame) || awaitingRoom_.exchange(true)) return;
    asio::post(context_, [this, self = shared_from_this()] {
      socket_.async_wait(tcp::socket::wait_write, [this, self](std::error_code) {
        awaitingRoom_ = false;
        // The reader sees the end of a broken link, and reports it.
        try {
          SendLater({});
        } catch (const std::exception& error) {
          LogError("OnWrite--->>>{}", error.what());
        }
      });
    });
  }

  void Close() override {
    State before = state_.exchange(State::Closed);
    // Shutting down also completes whatever waits on the socket. It fails only if the link is down already.
    if (before == State::Established) shutdown(descriptor_, SHUT_RDWR);
    if (before == State::Closed) return;
    asio::post(context_, [this, before, self = shared_from_this()] {
      room_.cancel();
      std::error_code error;
      before == State::Connecting ? socket_.close(error) : socket_.cancel(error);
      if (error) LogWarning("NetSocket.close, exp: {}", error.message());
    });
  }

  void OnDisconnected(DisType reason, std::string_view message) override {
    Close();
    bool failed = reason == DisType::Exception;
    LogWarning("Time:{:%F %T},Connection was closed by the server:>{} Distype:>{}",
               fmt::localtime(std::time(nullptr)), message, failed ? "Exception" : "Disconnect");
    SocketEvents::Add({failed ? Protocal::Exception : Protocal::Disconnect});
  }

 private:
  enum class State { Connecting, Established, Closed };

  void OnConnect(std::error_code error, bool noDelay) {
    descriptor_ = socket_.native_handle();
    State connecting = State::Connecting;
    if (!error && noDelay) socket_.set_option(tcp::no_delay(true), error);
    if (error || !state_.compare_exchange_strong(connecting, State::Established)) {
      state_ = State::Closed;
      LogError("OnConnect asr{}", error ? error.message() : "the socket was closed");
      return SocketEvents::Add({Protocal::Exception});
    }
    Receive();
    LogInfo("connected");
    SocketEvents::Add({Protocal::Connect});
  }

  void Receive() {
    chunk_.resize(CurrentReception().chunkSize);
    socket_.async_read_some(asio::buffer(chunk_),
                            [this, self = shared_from_this()](auto error, size_t count) {
                              try {
                                OnRead(error, count);
                              } catch (const std::exception& failure) {
                                LogWarning("OnRead ex = {}", failure.what());
                                OnDisconnected(DisType::Exception, failure.what());
                              }
                            });
  }

  void OnRead(std::error_code error, size_t count) {
    if (!IsOpen()) throw Error("the socket was closed");
    if (error == asio::error::eof) {
      LogError("SocketClient OnRead bytesRead < 1");
      return OnDisconnected(DisType::Disconnect, "bytesRead < 1");
    }
    if (error) throw Error(error.message());

    OnReceive({chunk_.data(), count}) ? Receive() : AwaitRoom();
  }

  // False when the queue holds too much of this connection's for another read.
  bool OnReceive(ByteView chunk) {
    EncryptFun decrypt = CurrentReception().decrypt;
    MessageBatch bodies(backlog_);
    bool room = true;
    {
      // The frames before one that does not decipher are still delivered.
      ScopeExit queue([&] { room = SocketEvents::AddMessages(std::move(bodies)); });
      splitter_.Feed(chunk, [&](ByteView payload) { bodies.Add(decrypt ? decrypt(payload) : payload); });
    }
    return room;
  }

  // Until the drain has taken enough, or Close. The wait owns the connection as a read would.
  void AwaitRoom() {
    room_.expires_at(asio::steady_timer::time_point::max());
    room_.async_wait([this, self = shared_from_this()](std::error_code) { Receive(); });
  }

  Reception CurrentReception() {
    std::lock_guard lock(lock_);
    return reception_;
  }

  // Adds to the outbox and hands the system as much of that as it takes without waiting. True when that
  // was all. Either thread.
  bool Flush(ByteView more) {
    std::lock_guard lock(lock_);
    outbox_ += more;
    ssize_t count = send(descriptor_, &outbox_[sent_], outbox_.size() - sent_, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (count < 0 && errno != EAGAIN) throw Error(std::generic_category().message(errno));
    sent_ += std::max<ssize_t>(count, 0);
    // By halves, so that a long backlog is not moved once for every frame in it.
    if (sent_ * 2 >= outbox_.size()) outbox_.erase(0, std::exchange(sent_, 0));
    return outbox_.empty();
  }

  short AwaitWritable(std::chrono::milliseconds timeout) const {
    pollfd watched{descriptor_, POLLOUT};
    if (poll(&watched, 1, static_cast<int>(timeout.count())) < 0 && errno != EINTR) {
      throw Error(std::generic_category().message(errno));
    }
    return watched.revents;
  }

  asio::io_context& context_;
  tcp::socket socket_;
  Bytes chunk_;
  FrameSplitter splitter_;
  asio::steady_timer room_;
  std::shared_ptr<Backlog> backlog_;

  std::atomic<State> state_ = State::Connecting;
  std::atomic<bool> awaitingRoom_ = false;
  int descriptor_ = -1;  // Published by the change to Established.

  // Never held while waiting.
  std::mutex lock_;
  Reception reception_;
  Bytes outbox_;
  size_t sent_ = 0;
};

}  // namespace

std::shared_ptr<Connection> Connection::Open(const std::string& host, int port, bool noDelay,
                                             Reception reception) {
  if (port < 0 || port > 0xFFFF) throw Error("{} is not a port", port);
  if (!socketThread) socketThread.emplace();
  tcp::resolver resolver(socketThread->context);
  auto addresses = resolver.resolve(host, std::to_string(port), tcp::resolver::numeric_service);
  if (addresses.empty()) return nullptr;
  auto connection = std::make_shared<TcpConnection>(socketThread->context, std::move(reception));
  connection->Connect(std::move(addresses), noDelay);
  return connection;
}

void Connection::StopAll() { socketThread.reset(); }

}  // namespace fenmo
