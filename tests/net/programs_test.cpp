#include <csignal>
#include <cstdio>

#include "base/scope_exit.h"
#include "support/fixture.h"
#include "support/tcp_peer.h"

namespace fenmo {
namespace {

class Programs : public SandboxTest {
 protected:
  void SetUp() override { config = {{"isGameDotEnable", "true"}, {"isDotBeforeLogin", "true"}}; }

  // The host's output, when it exits with 0.
  std::string RunHost(std::string_view mainLua, std::string_view options) {
    PutConfig();
    PutAppFile("Fenmo/Lua/Main.lua", mainLua);
    std::string command = fmt::format(
        "SSL_CERT_FILE={0}/cert.pem {1}/fenmo {2} --user-dir {0} --headless {3} >{0}/out 2>&1",
        platform.persistentDataPath.string(), FENMO_BIN, platform.applicationDataPath.string(), options);
    int status = std::system(command.c_str());
    std::string output = ReadFile(platform.persistentDataPath / "out");
    EXPECT_EQ(status, 0) << output;
    return output;
  }
};

TEST_F(Programs, AShortRunReachesMainWhenTelemetryIsRefused) {
  config["WebIp"] = fmt::format("127.0.0.1:{}", RefusingPort());
  EXPECT_THAT(RunHost("function Main() print('main ran') end", "--frames 5 --fixed-step 0.02"),
              HasSubstr("main ran"));
}

TEST_F(Programs, TheHostPostsToAndPlaysWithTheDevelopmentServer) {
  std::string command = fmt::format("echo $$; exec {}/fenmo-devserver --certificate {}/cert.pem", FENMO_BIN,
                                    platform.persistentDataPath.string());
  FILE* server = popen(command.c_str(), "r");
  int process = 0;
  int web = 0;
  int game = 0;
  ASSERT_EQ(std::fscanf(server, "%d ready web=%d game=%d", &process, &web, &game), 3);
  ScopeExit stop([&] {
    kill(process, SIGTERM);
    EXPECT_EQ(pclose(server), 0);
  });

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
                               "--frames 1800");
  EXPECT_THAT(output, AllOf(HasSubstr("code 0"), HasSubstr("echo plain"), HasSubstr("echo secret")));
}

}  // namespace
}  // namespace fenmo
