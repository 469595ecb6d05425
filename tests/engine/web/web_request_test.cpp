/*
 * Sends WebRequests to a test server and to files, and checks status, body, error kind and
 * callbacks. A request is configured through its fields and then sent; onData and waiting routines
 * are served while engine frames run, which RunUntil supplies, whereas a sink receives its bytes
 * without any. The server is a member of the fixture, so each test starts with a fresh one.
 */
#include "engine/web/web_request.h"

#include <thread>

#include "base/error.h"
#include "engine/web/transfer.h"
#include "support/fixture.h"
#include "support/http_server.h"

namespace fenmo {
namespace {

class Web : public EngineTest {
 protected:
  static WebError Fetch(WebRequest& request) {
    request.Send();
    EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
    return request.ErrorKind();
  }

  static Bytes Pattern(size_t size) {
    // A period of 251 bytes shares no factor with block sizes that are powers of two, so a lost,
    // repeated or swapped block shows up in a comparison. Doubling keeps the period, because the
    // length stays a multiple of 251.
    Bytes bytes(251, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i);
    while (bytes.size() < size) bytes += bytes;
    return bytes.substr(0, size);
  }

  HttpServer server;
};

TEST_F(Web, FetchesARangeThroughARedirectAndAUrlWithBlanks) {
  server.Serve("/old name", {.status = 302, .headers = {{"Location", "/new"}, {"X-Stale", "1"}}});
  server.Serve("/new", {"0123456789"});
  WebRequest request(server.Url("/old name"));
  // Both ends are included, so 2 to 5 asks for four bytes.
  request.SetRange(2, 5);
  EXPECT_EQ(Fetch(request), WebError::None);
  EXPECT_EQ(request.Status(), 206);
  EXPECT_EQ(request.Body(), "2345");
  EXPECT_EQ(request.ReceivedBytes(), 4);
  EXPECT_EQ(request.Head().Header("Content-Range"), "bytes 2-5/10");
  // The head describes the final response; a header of the redirect must not linger in it.
  EXPECT_FALSE(request.Head().Header("X-Stale"));
}

TEST_F(Web, PostsAForm) {
  server.Serve("/form", {"ok"});
  WebRequest request(server.Url("/form"));
  // Setting form is enough to make this a POST. The value contains characters that separate pairs
  // or stand for blanks in a form body, so it arrives intact only when they are escaped.
  request.form = {{"param", "a&b=c 鱼+"}, {"empty", ""}};
  EXPECT_EQ(Fetch(request), WebError::None);
  EXPECT_EQ(server.Requests().at(0).method, "POST");
  EXPECT_EQ(server.Requests().at(0).fields, (StringMap<std::string>{{"param", "a&b=c 鱼+"}, {"empty", ""}}));
}

TEST_F(Web, AScriptWaitsForItsRequest) {
  server.Handle("/greet",
                [](const ServedRequest& seen) { return HttpReply{"hello " + seen.fields.at("name")}; });
  Lua("url = '" + server.Url("/greet") + R"('
    Engine.StartRoutine(function()
      local request = Engine.WebRequest.New(url)
      request:AddField("name", "fish")
      Engine.Wait(request:Send())
      answer = request
    end))");
  // The routine assigns answer after its wait, so anything but nil means that the request has
  // ended.
  ASSERT_TRUE(RunUntil([&] { return Lua("return answer") != "nil"; }));
  EXPECT_EQ(Lua("return answer.responseCode, answer.text, answer.error"), "200, hello fish, nil");
}

TEST_F(Web, TellsFailuresApart) {
  server.Serve("/cut", {.body = "0123456789", .cutAfter = 4});
  server.Serve("/stall", {.body = "0123456789", .stallAfter = 4});
  // Following this redirect would turn a web request into a file read.
  server.Serve("/to-file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
  server.Serve("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
  struct Case {
    std::string url;
    WebError expected;
    double timeout = 0;
    double stallTimeout = 0;
  };
  // The two numbers limit the whole request and a silence between bytes; the second stall case
  // shows that a timeout of 0 does not expire at once. /dev/zero has no end, so reading it like an
  // ordinary file would never finish.
  for (const Case& each : std::vector<Case>{
           {server.Url("/missing"), WebError::Status},
           {server.Url("/cut"), WebError::Connection},
           {server.Url("/to-file"), WebError::Connection},
           {server.Url("/loop"), WebError::Connection},
           {server.Url("/stall"), WebError::Timeout, 1},
           {server.Url("/stall"), WebError::Timeout, 0, 0.05},
           {"", WebError::Connection},
           {"/dev/zero", WebError::Connection},
       }) {
    WebRequest request(each.url);
    request.timeout = each.timeout;
    request.stallTimeout = each.stallTimeout;
    EXPECT_EQ(Fetch(request), each.expected) << each.url;
    EXPECT_NE(request.ErrorText(), "") << each.url;
  }

  WebRequest smuggler(server.Url("/"));
  smuggler.headers["X"] = "1\r\nY: 2";
  // A line break inside the value would begin a second header line. Send() throws here instead of
  // ending the request with an error kind.
  EXPECT_THAT(ErrorOf([&] { smuggler.Send(); }), HasSubstr("line break"));
}

TEST_F(Web, VerifiesCertificates) {
  HttpServer trusted(HttpServer::Scheme::Https);
  HttpServer stranger(HttpServer::Scheme::Https);
  trusted.Trust();
  trusted.Serve("/", {"hello"});
  WebRequest good(trusted.Url("/"));
  WebRequest bad(stranger.Url("/"));
  EXPECT_EQ(Fetch(good), WebError::None) << good.ErrorText();
  EXPECT_EQ(Fetch(bad), WebError::Connection);
  // The handshake fails before a request goes out, so the second server never sees a path or a
  // header.
  EXPECT_TRUE(stranger.Requests().empty());
}

TEST_F(Web, AFileReadEndsInTheNextFrame) {
  // The first three bytes are the UTF-8 byte order mark, which Text() leaves out.
  PutAppFile("a b.txt", "\xEF\xBB\xBFtext");
  std::string path = platform.applicationDataPath / "a b.txt";
  std::string seen;
  // url is taken by value because the coroutine resumes in a later frame, when the list walked by
  // the loop below is gone.
  auto read = [](std::string url, std::string* out) -> Routine {
    WebRequest request(url);
    co_await request;
    *out += request.Failed() ? "failed;" : request.Text() + ";";
  };
  for (const std::string& url : {path, "file://" + path, path + "x"}) {
    Spawn("{}").GetTransform().StartRoutine(read(url, &seen));
  }
  // Not even a local file is ready in the frame that asks for it. The missing one ends in the next
  // frame like the others, and in order.
  EXPECT_EQ(seen, "");
  RunFrames(1);
  EXPECT_EQ(seen, "text;text;failed;");
}

TEST_F(Web, StreamsInOrderWithABoundedBacklog) {
  // Half as much again as the backlog limit, so the transfer has to pause while the request is
  // held and resume afterwards.
  Bytes content = Pattern(Transfer::backlogLimit * 3 / 2);
  server.Serve("/big", {content});
  WebRequest request(server.Url("/big"));
  Bytes received;
  request.onData = [&](ByteView piece) { received += piece; };
  request.Hold(true);
  request.Send();
  // The same file into memory needs no frame, and gives the held request time to run ahead.
  WebRequest pacer(server.Url("/big"));
  EXPECT_EQ(Fetch(pacer), WebError::None);
  EXPECT_EQ(received.size(), 0);
  request.Hold(false);
  RunFrames(1);
  // A single frame may hand over a full backlog and one further backlogShare, not the whole
  // content.
  EXPECT_LE(received.size(), Transfer::backlogLimit + Transfer::backlogShare);
  EXPECT_EQ(Fetch(request), WebError::None);
  // Compared as a plain bool, since EXPECT_EQ would print both large buffers on a mismatch.
  EXPECT_TRUE(received == content);
}

TEST_F(Web, ASinkNeedsNoFramesAndCanFailTheRequest) {
  // Larger than the backlog: if the sink's bytes had to wait there for a frame, the loop below,
  // which runs none, would never end.
  constexpr size_t size = Transfer::backlogLimit + (1 << 20);
  server.Serve("/big", {Pattern(size)});
  // Atomic because the sink runs on another thread than this one.
  std::atomic<size_t> count = 0;
  WebRequest request(server.Url("/big"));
  request.sink = [&](const ResponseHead&, ByteView piece) {
    // Thrown with the last piece: even when the whole body has arrived, the request must count as
    // failed.
    if ((count += piece.size()) == size) throw Error("the disk is full");
  };
  request.Send();
  while (count < size) std::this_thread::yield();
  EXPECT_EQ(Fetch(request), WebError::Receiver);
  EXPECT_EQ(request.ErrorText(), "the disk is full");
}

TEST_F(Web, ACallbackMayDropItsRequestAndShutdownEndsTheRest) {
  server.Serve("/slow", {.body = "0123456789", .stallAfter = 4});
  auto probe = std::make_unique<WebRequest>(server.Url("/slow"));
  std::optional<int64_t> length;
  probe->onHead = [&] {
    // Has to come before the reset, which destroys the request. From then on neither onData nor
    // onDone may be called.
    length = probe->Head().ContentLength();
    probe.reset();
  };
  probe->onData = [](ByteView) { ADD_FAILURE(); };
  probe->onDone = [] { ADD_FAILURE(); };
  probe->Send();
  WebRequest other(server.Url("/slow"));
  other.Send();
  ASSERT_TRUE(RunUntil([&] { return !probe && other.ReceivedBytes() == 4; }));
  EXPECT_EQ(length, 10);
  // 4 of the 10 announced bytes have arrived.
  EXPECT_FLOAT_EQ(other.Progress(), 0.4f);
  // other is still waiting for its remaining bytes, so only the shutdown can end it.
  Stop();
  EXPECT_EQ(other.ErrorKind(), WebError::Aborted);
}

}  // namespace
}  // namespace fenmo
