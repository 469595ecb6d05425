#include <csignal>
#include <cstdio>

#include "support/fixture.h"
#include "support/program.h"
#include "support/tcp_peer.h"

namespace fenmo {
namespace {

class Programs : public SandboxTest {
 protected:
  void SetUp() override { config = {{"isGameDotEnable", "true"}, {"isDotBeforeLogin", "true"}}; }

  // The host's output, when it exits with 0.
  std::string RunHost(std::string_view mainLua, std::vector<std::string> options) {
    PutConfig();
    PutAppFile("Fenmo/Lua/Main.lua", mainLua);
    options.insert(options.begin(), {BuiltProgram("fenmo"), platform.applicationDataPath, "--headless",
                                     "--user-dir", platform.persistentDataPath});
    Program host(options, {"SSL_CERT_FILE=" + certificate.string()});
    EXPECT_EQ(host.Wait(), 0) << host.Output();
    return host.Output();
  }

  const fs::path certificate = platform.persistentDataPath / "cert.pem";
};

TEST_F(Programs, AShortRunReachesMainWhenTelemetryIsRefused) {
  config["WebIp"] = fmt::format("127.0.0.1:{}", RefusingPort());
  EXPECT_THAT(RunHost("function Main() print('main ran') end", {"--frames", "5", "--fixed-step", "0.02"}),
              HasSubstr("main ran"));
}

TEST_F(Programs, TheHostPostsToAndPlaysWithTheDevelopmentServer) {
  Program server({BuiltProgram("fenmo-devserver"), "--certificate", certificate});
  ASSERT_TRUE(server.WaitForOutput("\n"));
  int web = 0;
  int game = 0;
  ASSERT_EQ(std::sscanf(server.Output().c_str(), "ready web=%d game=%d", &web, &game), 2) << server.Output();

  config["WebIp"] = fmt::format("127.0.0.1:{}", web);
  config["GamePort"] = std::to_string(game);
  std::string output = RunHost(R"(
    local net = LuaHelper.GetNetManager()
    local enciphered = false
    Network = {}
    function Network.OnSocket(code, buffer)
      if code == 101 and enciphered then
        local key = UEncrypt.GenerateRandom(8)
        net:SendMessageSync(UEncrypt.RSAEncrypt(key))
        UEncrypt.SetDesKey(key)
        net:SetDesEncryptFun()
      end
      if code == 101 then net:SendMessageSync(enciphered and "secret" or "plain") end
      if code == 104 then
        print("echo " .. buffer:ReadString(100))
        if enciphered then LuaHelper.GetGameManager():QuitGame() else net:SendConnect() end
        enciphered = true
      end
    end
    function Main()
      AppConst.SocketAddress, AppConst.SocketPort = "127.0.0.1", tonumber(AppConst.GamePort)
      net:InitNet(0)
      net:SendConnect()
    end)",
                               {"--frames", "1800"});
  EXPECT_THAT(output, AllOf(HasSubstr("code 0"), HasSubstr("echo plain"), HasSubstr("echo secret")));
  server.Signal(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);
}

}  // namespace
}  // namespace fenmo
