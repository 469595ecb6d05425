/*
 * Runs the host against a local HTTPS server and reads back the telemetry points that it posts.
 * The settings and the server's trust have to be in place before StartHost, since start-up may
 * itself send a point. Post sends a further point from Lua, waits for its callback and returns the
 * count found in the newest request.
 */
#include "base/json.h"
#include "support/fixture.h"
#include "support/http_server.h"

namespace fenmo {
namespace {

class Telemetry : public SandboxTest {
 protected:
  void SetUp() override {
    config = {{"WebIp", server.Host()}, {"isGameDotEnable", "true"}, {"isDotBeforeLogin", "true"}};
    ReplyWith({R"({"error_code": 0})"});
  }

  void ReplyWith(HttpReply reply) { server.Serve("/game_manager/TslogServlet", std::move(reply)); }

  Json LastPoint() { return Json::Parse(server.Requests().back().fields.at("param"), "param"); }

  std::string LastKeys() {
    std::string keys;
    for (const auto& [key, value] : LastPoint().Members()) keys += key + " ";
    return keys;
  }

  // The count that the point carried.
  std::string Post(int type) {
    Lua(fmt::format("done = false Util.GameDotWithCB({}, function() done = true end)", type));
    // The callback also runs for a point that the server rejects, so this wait ends either way.
    EXPECT_TRUE(RunUntil([&] { return Lua("return done") == "true"; }));
    return LastPoint()["count"].AsString();
  }

  HttpServer server{HttpServer::Scheme::Https};
};

TEST_F(Telemetry, StartUpWaitsForItsPointAndOnlyAcceptedPointsCount) {
  server.Trust();
  config["Channel"] = "a \"quoted\\\" name";
  StartHost();
  ASSERT_THAT(Log(), HasSubstr("code 0\n"));
  EXPECT_EQ(server.Requests().at(0).fields.at("cmd"), "login_before");
  EXPECT_EQ(LastKeys(),
            "channel_id channel type platform_name system_info device_name unique_id use_astc count ");
  EXPECT_EQ(LastPoint()["channel"].AsString(), config["Channel"]);
  EXPECT_EQ(LastPoint()["use_astc"].AsString(), "False");

  // The address was taken at start-up, so a change now does not divert the points.
  Lua("AppConst.WebIp = 'elsewhere.invalid'");
  // Counts are kept by type: this is the second of type 1, after the accepted one from start-up.
  EXPECT_EQ(Post(1), "2");
  for (const HttpReply& reply :
       {HttpReply{R"({"error_code": 5})"}, {"{}"}, {"<html>"}, {R"({"error_code": 0})", 201}}) {
    ReplyWith(reply);
    EXPECT_EQ(Post(2), "1") << reply.body;
  }
  // The last reply had a good body but status 201, and the count shows that it was not accepted
  // either.
  EXPECT_EQ(Post(2), "1");
  EXPECT_THAT(Log(), AllOf(HasSubstr("打点失败:: error_code = 5    ntype = 2    szparam = {"),
                           HasSubstr("解析失败")));
}

TEST_F(Telemetry, AnUntrustedServerIsRefusedAndStartUpGoesOn) {
  StartHost();
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_THAT(Log(), HasSubstr("打点url连不上:: url = " + server.Url("/game_manager/TslogServlet")));
}

TEST_F(Telemetry, SwitchedOffItStillSendsTheShortPoint) {
  server.Trust();
  config["isGameDotEnable"] = "false";
  StartHost();
  // The callback still runs, within the call itself, but neither of these sends a request.
  EXPECT_EQ(Lua("Util.GameDot(2) Util.GameDotWithCB(2, function() done = true end) return done"), "true");
  Lua("Engine.StartRoutine(Util.CorGameDot(3))");
  ASSERT_TRUE(RunUntil([] { return Contains(Log(), "WebPost Upload success..."); }));
  EXPECT_EQ(server.Requests().size(), 1);
  EXPECT_EQ(LastKeys(), "channel_id type platform_name system_info device_name unique_id use_astc ");
}

}  // namespace
}  // namespace fenmo
