// fenmo-devserver: the services that a game needs during development, on loopback only.

#include <CLI/CLI.hpp>

#include <csignal>

#include "base/files.h"
#include "devserver/fishing_rules.h"
#include "devserver/telemetry_service.h"
#include "devserver/update_services.h"
#include "engine/core/log.h"

namespace fenmo {
namespace {

// An option that is left out keeps its value here: port 0 takes a free port, an empty
// certificateFile writes no certificate, and keyFile is a path fixed when the program is built.
struct Options {
  uint16_t webPort = 0;
  uint16_t gamePort = 0;
  std::string certificateFile;
  std::string keyFile = FENMO_DEVSERVER_KEY_FILE;
  bool fishing = false;
  UpdateServiceOptions updates;
};

// Info lines go to stdout and all others to stderr. stdout is block-buffered when it is a pipe, so
// without the flush a program that waits for the ready line could wait until exit.
void PrintLine(const LogLine& line) {
  fmt::print(line.type == LogType::Info ? stdout : stderr, "{}\n", line.message);
  std::fflush(stdout);
}

void Serve(const Options& options) {
  // Blocked before any thread starts, so that only the wait at the end sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Threads that start later inherit this mask. If the signals were not blocked, their default
  // action would end the process at once, and the servers' destructors would not run.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  Certificate certificate = MakeLoopbackCertificate();
  // Written before the ready line, so whoever waits for that line finds the file in place.
  if (!options.certificateFile.empty()) ReplaceFile(options.certificateFile, certificate.Pem());
  // The constructor binds the port, so web.Port() is already the real one for the origin below,
  // even when webPort is 0. The server is given a pointer to the certificate, which is declared
  // first and so is destroyed after it.
  WebServer web(options.webPort, &certificate);
  AddTelemetryService(web);
  AddUpdateServices(web, fmt::format("https://127.0.0.1:{}", web.Port()), options.updates);
  web.Start();

  std::unique_ptr<GameRules> rules = std::make_unique<EchoRules>();
  if (options.fishing) rules = std::make_unique<FishingRules>();
  GameServer game(options.gamePort, RsaKey::FromXml(ReadFile(options.keyFile)), std::move(rules));

  LogInfo("ready web={} game={}", web.Port(), game.Port());
  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace fenmo

int main(int argc, char** argv) {
  fenmo::Options options;
  CLI::App app(
      "Serves updates and telemetry (HTTPS) and the game connection on 127.0.0.1 until it is interrupted.\n"
      "Its first line, \"ready web=PORT game=PORT\", says that both are listening.");
  app.add_option("--web-port", options.webPort, "The HTTPS port (default: a free one)");
  app.add_option("--game-port", options.gamePort, "The game server's port (default: a free one)");
  app.add_option("--certificate", options.certificateFile,
                 "Where to write the certificate, for SSL_CERT_FILE");
  app.add_option("--rsa-key", options.keyFile, "The private half of the host's RSA key, as XML");
  app.add_flag("--fishing", options.fishing, "Plays by the sample's rules (default: echoes every message)");
  app.add_option("--site", options.updates.site, "The folder that fenmo-pack --site writes")
      ->check(CLI::ExistingDirectory);
  app.add_option("--app-version", options.updates.appVersion,
                 "The current application version (default: each client's own)");
  app.add_flag("--optional-update", options.updates.optionalUpdate,
               "Lets other versions skip the new application");
  app.add_option("--download-type", options.updates.downloadType,
                 "The engine for modules: 1 ranges, 2 sequential, 3 segmented");
  app.add_option("--notice", options.updates.notice, "A text that players see before the version check");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for --help also arrives as a ParseError, for which exit gives 0. A mistake in the
    // options becomes 2, which keeps it apart from the 1 of a failure in Serve.
    return app.exit(error) == 0 ? 0 : 2;
  }
  // Registered before Serve, whose ready line is printed through it.
  fenmo::AddLogListener(fenmo::LogThreads::All, fenmo::PrintLine);
  return fenmo::Guarded([&] { fenmo::Serve(options); }) ? 0 : 1;
}
