/*
 * Measures how long the host takes to bring a stream of numbered messages from a socket to a Lua
 * handler, as a multiple of what a plain LuaSocket loop needs for the same bytes. The stream is
 * built once; for each reading, a server thread hands it to one reader through a TcpPeer of its
 * own. Only the host's seconds count as the benchmark's time.
 */
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/scene/frame.h"
#include "lua/state.h"
#include "net/frames.h"
#include "seconds.h"
#include "support/tcp_peer.h"

namespace fenmo {
namespace {

// Has to stay below 2^24, as the LuaSocket reader rebuilds the number from its three low bytes.
constexpr int messageCount = 200'000;

// Both readers check the number that each message begins with.
constexpr const char* readers = R"(
  function ReadWithLuaSocket(port, count)
    local link = require("socket.core").tcp()
    assert(link:connect("127.0.0.1", port))
    for expected = 0, count - 1 do
      local high, low = link:receive(2):byte(1, 2)
      local a, b, c = link:receive(high * 256 + low):byte(1, 3)
      assert(a + b * 256 + c * 65536 == expected)
    end
    link:close()
  end

  local received, net = 0, LuaHelper.GetNetManager()
  Network = {}
  function Network.OnSocket(code, buffer)
    if code == 104 and buffer:ReadInt() == received then received = received + 1 end
  end
  function ConnectHost(port)
    received, AppConst.SocketAddress, AppConst.SocketPort = 0, "127.0.0.1", port
    net:InitNet(0)
    net:SendConnect()
  end
  function Received() return received end
  function CloseHost() net:Close() end)";

Bytes NumberedFrames() {
  Bytes stream;
  for (int i = 0; i < messageCount; ++i) {
    BinaryWriter body;
    body.Write(i);
    body.WriteBytes(Bytes(60, 'x'));
    stream += MakeFrame(body.Written());
  }
  return stream;
}

// The seconds that `read` takes over the stream, when it is given the port that serves it.
double SecondsToRead(const Bytes& stream, const std::function<void(int port)>& read) {
  TcpPeer peer;
  // The thread is joined on return, after the seconds are computed and before `peer` goes, so
  // waiting for it is not in the time.
  std::jthread server([&] {
    peer.Accept();
    peer.Write(stream);
    peer.Read(1);
  });
  Clock::time_point start = Clock::now();
  read(peer.Port());
  return SecondsSince(start);
}

// Frames of 64 bytes from a socket to Network.OnSocket, against a LuaSocket loop that only splits them.
void GameMessages(benchmark::State& state) {
  lua::State& scripts = *lua::State::Current();
  scripts.DoString(readers, "readers");
  Bytes stream = NumberedFrames();
  double baseline = 0;
  double host = 0;
  for (auto _ : state) {
    baseline += SecondsToRead(
        stream, [&](int port) { scripts.FindFunction("ReadWithLuaSocket")(port, messageCount); });
    double seconds = SecondsToRead(stream, [&](int port) {
      // ConnectHost also sets the Lua count back to 0, since the stream numbers its messages from
      // 0 each time.
      scripts.FindFunction("ConnectHost")(port);
      while (scripts.FindFunction("Received").Call<int>() < messageCount) RunFrame();
      scripts.FindFunction("CloseHost")();
    });
    host += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["vs_luasocket"] = host / baseline;
}
BENCHMARK(GameMessages)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fenmo
