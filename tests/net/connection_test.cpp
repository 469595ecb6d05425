#include <thread>

#include "base/error.h"
#include "crypto/u_encrypt.h"
#include "net/frames.h"
#include "net/network_manager.h"
#include "support/fixture.h"
#include "support/heap.h"
#include "support/tcp_peer.h"

namespace fenmo {
namespace {

using namespace std::literals;

constexpr const char* recorder = R"(
  events = {}
  Network = {}
  function Network.OnSocket(code, buffer)
    events[#events + 1] = buffer and "<" .. buffer:ReadBytes(buffer.buffLen) .. ">" or code
  end
  function Main()
    net = LuaHelper.GetNetManager()
    AppConst.SocketAddress = "localhost"
  end)";

class Link : public SandboxTest {
 protected:
  void SetUp() override { StartHost(recorder); }

  void Connect(int clientType = 0) {
    Lua(fmt::format("AppConst.SocketPort = {} net:InitNet({}) net:SendConnect()", peer.Port(), clientType));
    peer.Accept();
    EXPECT_EQ(Events(1), "101");
  }

  // Waits for that many, and takes all that have come.
  std::string Events(int count) {
    EXPECT_TRUE(RunUntil([&] { return std::stoi(Lua("return #events")) >= count; }));
    return Lua("local taken = table.concat(events, ' ') events = {} return taken");
  }

  TcpPeer peer;
};

// By the client type that InitNet takes.
class EachTransport : public Link, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Of, EachTransport, testing::Values(0, 1));

TEST(FrameSplitting, GivesTheSameFramesWhereverTheStreamIsCut) {
  Bytes stream = "\0\2ab\0\0\1\x2C"s + Bytes(300, 'x') + "\0\0"s;
  for (size_t cut = 0; cut <= stream.size(); ++cut) {
    std::vector<Bytes> payloads;
    auto keep = [&](ByteView payload) { payloads.emplace_back(payload); };
    FrameSplitter splitter;
    splitter.Feed(stream.substr(0, cut), keep);
    splitter.Feed(stream.substr(cut), keep);
    ASSERT_THAT(payloads, ElementsAre("ab", "", Bytes(300, 'x'))) << cut;
  }
}

TEST_P(EachTransport, ExchangesMessagesWithTheStreamCutAtEveryByte) {
  Connect(GetParam());
  Lua("UEncrypt.SetDesKey('12345678') net:SetDesEncryptFun()");
  bool enciphered = GetParam() == 0;
  EXPECT_EQ(TakeErrors(), enciphered ? "" : "Not Impl....\n");
  auto frame = [&](ByteView body) {
    return MakeFrame(enciphered ? UEncrypt::DESEncrypt(body, "12345678") : body);
  };

  Lua("local b = ByteBuffer.New() b:WriteString(('x'):rep(300)) net:SendBufferMessageSync(b) b:WriteByte(1)");
  EXPECT_EQ(ToHex(peer.Read(2)), enciphered ? "0130" : "012c");
  EXPECT_EQ(peer.Read(enciphered ? 304 : 300), frame(Bytes(300, 'x')).substr(2));

  // A receive of that size cannot take the stream in one piece, however the system groups its bytes.
  Bytes stream = frame("first") + frame("the second one") + frame("3");
  for (size_t cut = 1; cut <= stream.size(); ++cut) {
    Lua(fmt::format("net:SetRecvMaxSize({})", cut));
    peer.Write(frame("resized"));
    ASSERT_EQ(Events(1), "<resized>");
    peer.Write(stream);
    ASSERT_EQ(Events(3), "<first> <the second one> <3>") << cut;
  }
}

TEST_P(EachTransport, TellsHowEachConnectionEnded) {
  Connect(GetParam());
  EXPECT_EQ(Lua("return net:IsConnected()"), "true");
  peer.Write("\0\1a\0\5cut"s);
  peer.Close();
  EXPECT_EQ(Events(2), "<a> 103");
  EXPECT_EQ(Lua("net:SendMessageSync('x') return net:IsConnected()"), "false");
  EXPECT_THAT(TakeErrors(), HasSubstr("is null"));

  // The frame that was cut short is forgotten.
  Lua("net:SendConnect()");
  peer.Accept();
  peer.Write("\0\1b"s);
  EXPECT_EQ(Events(2), "101 <b>");
  peer.Reset();
  EXPECT_EQ(Events(1), "102");

  Lua(fmt::format("AppConst.SocketPort = {} net:SendConnect()", RefusingPort()));
  EXPECT_EQ(Events(1), "102");
  EXPECT_THAT(TakeErrors(), HasSubstr("OnConnect asr"));
  Lua("AppConst.SocketPort = 70000 net:SendConnect()");
  EXPECT_EQ(Events(1), "102");
  EXPECT_THAT(TakeErrors(), HasSubstr("ConnectServer"));
}

// Counts the messages, which carry their numbers, and notes each other event after the count at its time.
constexpr const char* counter = R"(
  received, others = 0, ""
  function Network.OnSocket(code, buffer)
    if code ~= 104 then others = others .. code .. "@" .. received .. " " return end
    local number = buffer:ReadInt()
    if number ~= received then outOfOrder = outOfOrder or number end
    received = received + 1
  end)";

// Messages numbered from 0, the first `tiny` of them 4 bytes long and the rest `size` bytes, by default as
// long as a frame allows.
Bytes NumberedFrames(int total, int tiny, size_t size = largestPayload) {
  Bytes stream;
  for (int i = 0; i < total; ++i) {
    BinaryWriter body;
    body.Write(i);
    if (i >= tiny) body.WriteBytes(Bytes(size - 4, 'x'));
    stream += MakeFrame(body.Written());
  }
  return stream;
}

// What the queue may hold of 4-byte messages (each packed with its size), and one more chunk of them.
constexpr size_t mostTinyWaiting = Backlog::limit / 8 + 8192;

// Tiny messages without a pause, then far more bytes than the system's buffers and the queue together hold,
// so that the server cannot finish before the scripts have taken most of the tiny ones. The large ones come
// to 256 MiB, and the heap holds no more than a few times what the queue may.
TEST_P(EachTransport, AFloodIsHandedOutAFrameAtATimeWhileTheServerWaits) {
  Connect(GetParam());
  Lua(counter);
  constexpr int tiny = 300'000;
  constexpr int total = tiny + 4096;
  Bytes stream = NumberedFrames(total, tiny);
  size_t heapBefore = HeapInUse();
  std::atomic<bool> sending = true;
  std::jthread server([&] {
    peer.Write(stream);
    sending = false;
  });

  int before = 0;
  int mostInAFrame = 0;
  int framesWhileSending = 0;
  size_t mostWaiting = 0;
  size_t mostHeap = heapBefore;
  EXPECT_TRUE(RunUntil([&] {
    int received = std::stoi(Lua("return received"));
    mostInAFrame = std::max(mostInAFrame, received - before);
    before = received;
    framesWhileSending += sending;
    mostWaiting = std::max(mostWaiting, SocketEvents::Count());
    mostHeap = std::max(mostHeap, HeapInUse());
    return received == total;
  }));
  EXPECT_LE(mostInAFrame, NetworkManager::mostEventsInAFrame);
  EXPECT_LE(mostWaiting, mostTinyWaiting);
  EXPECT_GE(framesWhileSending, tiny / 2 / NetworkManager::mostEventsInAFrame);
#ifndef FENMO_SANITIZED
  EXPECT_LE(mostHeap - heapBefore, 8 * Backlog::limit);
#endif
  RunFrames(3);
  EXPECT_EQ(Lua("return received, outOfOrder, others"), fmt::format("{}, nil, ", total));
}

// Each of these buffers is too small to count alone, but together they come to 64 MiB, and the heap holds
// no more of them than of the large ones above.
TEST_P(EachTransport, AFloodOfSmallFramesStaysWithinAFewTimesTheQueue) {
#ifdef FENMO_SANITIZED
  GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
  Connect(GetParam());
  Lua(counter);
  constexpr int total = (64 << 20) / 1000;
  Bytes stream = NumberedFrames(total, 0, 1000);
  Lua("collectgarbage()");
  size_t heapBefore = HeapInUse();
  std::jthread server([&] { peer.Write(stream); });
  size_t mostHeap = heapBefore;
  EXPECT_TRUE(RunUntil([&] {
    mostHeap = std::max(mostHeap, HeapInUse());
    return std::stoi(Lua("return received")) == total;
  }));
  EXPECT_LE(mostHeap - heapBefore, 8 * Backlog::limit);
  EXPECT_EQ(Lua("return received, outOfOrder, others"), fmt::format("{}, nil, ", total));
}

TEST_P(EachTransport, AConnectionClosedWhileItWaitsForRoomEndsOnceAfterItsMessages) {
  Connect(GetParam());
  Lua(counter);
  constexpr int tiny = 400'000;
  Bytes stream = NumberedFrames(tiny, tiny);
  std::jthread server([&] {
    // The system may hold all of it, or refuse the rest once the host has closed.
    try {
      peer.Write(stream);
    } catch (const Error&) {
    }
  });
  // No frame runs, so only a reader that has stopped leaves the count there.
  auto deadline = std::chrono::steady_clock::now() + 1min;
  while (SocketEvents::Count() < Backlog::limit / 8 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_LE(SocketEvents::Count(), mostTinyWaiting);
  ASSERT_GE(SocketEvents::Count(), Backlog::limit / 8);

  Lua("net:Close()");
  EXPECT_TRUE(RunUntil([&] { return Lua("return others") != ""; }));
  RunFrames(3);
  int received = std::stoi(Lua("return received"));
  EXPECT_GE(received, Backlog::limit / 8);
  EXPECT_LT(received, tiny);
  EXPECT_EQ(Lua("return outOfOrder, others"), fmt::format("nil, 102@{} ", received));
  peer.Close();
}

TEST_P(EachTransport, APeerThatStopsReadingEndsABlockingSend) {
  Connect(GetParam());
  while (TakeErrors().empty()) Lua("net:SendMessageSync(('x'):rep(65535))");
  EXPECT_THAT(Log(), HasSubstr("timed out"));
  EXPECT_EQ(Events(2), "102 102");
}

TEST_P(EachTransport, ReconnectsAThousandTimesWithoutLeakingADescriptor) {
  auto descriptors = [] { return std::distance(fs::directory_iterator("/proc/self/fd"), {}); };
  Connect(GetParam());
  auto before = descriptors();
  for (int i = 0; i < 1000; ++i) {
    // The old connection's end comes first, and leaves the new one alone.
    Lua(i % 2 ? "net:SendConnect()" : "net:Close() net:SendConnect()");
    peer.Accept();
    peer.Write("\0\1a\0"s);
    ASSERT_EQ(Events(3), "102 101 <a>");
  }
  EXPECT_TRUE(RunUntil([&] { return descriptors() <= before; }));

  // Attempts that are given up half-way each end once, too.
  Lua("for i = 1, 50 do net:SendConnect() end net:Close()");
  EXPECT_TRUE(
      RunUntil([&] { return Lua("return select(2, table.concat(events, ' '):gsub('102', ''))") == "51"; }));
  EXPECT_TRUE(RunUntil([&] { return descriptors() < before; }));
  TakeErrors();
}

TEST_F(Link, AFrameThatDoesNotDecipherEndsTheConnection) {
  Connect();
  EXPECT_THAT(LuaError("net:SetDesEncryptFun() net:SendMessageSync('x')"), HasSubstr("SetDesKey"));
  Lua("UEncrypt.SetDesKey('12345678')");
  peer.Write(MakeFrame(UEncrypt::DESEncrypt("good", "12345678")) + MakeFrame("bad"));
  EXPECT_EQ(Events(2), "<good> 102");
  EXPECT_EQ(peer.Read(1), "");
}

TEST_F(Link, RefusesWhatItCannotSendAndStaysConnected) {
  Connect();
  Lua("net:SendMessageSync(('x'):rep(65536)) net:SendMessage(ByteBuffer.New()) net:SendMessageSync('ok')");
  EXPECT_THAT(TakeErrors(), AllOf(HasSubstr("65536 bytes"), HasSubstr("SendMessage not impl...")));
  EXPECT_EQ(peer.Read(4), "\0\2ok"s);
}

TEST_F(Link, AsynchronousSendsLeaveWholeAndInOrder) {
  Connect(1);
  // Far more than the system's buffers hold while the peer is not reading.
  Lua(R"(for i = 1, 250 do
           local b = ByteBuffer.New()
           b:WriteBytes(string.char(i):rep(65535))
           net:SendMessage(b)
           assert(not pcall(b.Flush, b))
         end)");
  for (int i = 1; i <= 250; ++i) {
    ASSERT_TRUE(peer.Read(65537) == "\xFF\xFF" + Bytes(65535, static_cast<char>(i))) << i;
  }
}

TEST_F(Link, ShutdownUnloadsTheScriptsAndClosesEvenAReplacedTransport) {
  Connect(1);
  Lua(R"(for i = 1, 200 do
           local b = ByteBuffer.New()
           b:WriteBytes(("x"):rep(65535))
           net:SendMessage(b)
         end
         net:InitNet(0)
         function Network.Unload() net:Close() print("unloaded") end)");
  peer.Write("\0\1a\0\7half"s);
  EXPECT_EQ(Events(1), "<a>");
  Stop();
  EXPECT_THAT(Log(), HasSubstr("unloaded\n"));
  // Up to the end of the stream, which never comes if the connection is still up.
  while (!peer.Read(1 << 20).empty()) continue;
}

TEST_F(Link, AScriptErrorLeavesTheOtherEventsForTheNextFrame) {
  Lua(R"(
    assert(not net:IsConnected()) net:SendConnect() net:SendMessageSync("ignored") net:Close()
    local record = Network.OnSocket
    function Network.OnSocket(code, buffer)
      if code == 1 then error("bad message") end
      if code == 2 then NetworkManager.AddEvent(104, ByteBuffer.New("same frame")) end
      if code == 3 then return NetworkManager.AddEvent(3, nil) end
      record(code, buffer)
    end
    for code = 0, 3 do NetworkManager.AddEvent(code, nil) end)");
  RunFrames(1);
  EXPECT_EQ(Events(0), "0");
  EXPECT_THAT(TakeErrors(), HasSubstr("bad message"));
  // The event that queues itself again does not keep this frame from ending.
  RunFrames(1);
  EXPECT_EQ(Events(0), "2 <same frame>");
}

TEST_F(Link, EventsThatNoScriptTakesAreDroppedWithoutALogLine) {
  Lua("recorder = Network.OnSocket");
  for (std::string missing : {"Network.OnSocket = nil", "Network = nil"}) {
    Lua(missing +
        " NetworkManager.AddEvent(101, nil) NetworkManager.AddEvent(104, ByteBuffer.New('dropped'))");
    RunFrames(1);
    Lua("Network = Network or {} Network.OnSocket = recorder NetworkManager.AddEvent(103, nil)");
    RunFrames(1);
    EXPECT_EQ(Events(0), "103") << missing;
  }
  EXPECT_THAT(Log(), Not(HasSubstr("Network.OnSocket")));
}

}  // namespace
}  // namespace fenmo
