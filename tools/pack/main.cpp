#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "base/json.h"
#include "crypto/des_encrypt.h"
#include "pack/bundles.h"
#include "pack/packages.h"

namespace fenmo::pack {
namespace {

struct Options {
  Sources sources;
  std::optional<fs::path> packaged;
  std::optional<fs::path> site;
  std::vector<std::string> modules;
  std::vector<std::string> shipped;
  std::optional<fs::path> reply;
  std::string siteUrl;
  std::string appVersion;
};

// What the version service answers an application of that version, so that it updates from the site.
void WriteVersionReply(const Options& options) {
  std::string reply =
      fmt::format(R"({{"error_code": 0, "version": [{{"version": {}, "url": {}}}]}})",
                  QuoteJson(options.appVersion), QuoteJson(DESEncrypt::encrypt(options.siteUrl)));
  ReplaceFile(*options.reply, reply + "\n");
  fmt::print("version reply for {} in {}\n", options.appVersion, options.reply->string());
}

void Pack(const Options& options) {
  if (options.reply) WriteVersionReply(options);
  if (!options.site && !options.packaged) return;
  std::vector<ModuleRule> rules;
  rules.reserve(options.modules.size());
  for (const std::string& rule : options.modules) rules.push_back(ModuleRule::Parse(rule));
  if (options.sources.lua) CheckScripts(*options.sources.lua);
  Packages packages = MakePackages(BuildBundles(options.sources), rules);
  if (options.site) {
    std::vector<std::string> removed = WriteSite(packages, *options.site);
    fmt::print("{} packages in {}\n", packages.size(), options.site->string());
    if (!removed.empty()) fmt::print("removed {} that the new list does not name\n", Listed(removed));
  }
  if (options.packaged) {
    WritePackagedData(std::move(packages), *options.packaged, options.shipped);
    fmt::print("packaged data in {}\n", options.packaged->string());
  }
}

}  // namespace
}  // namespace fenmo::pack

int main(int argc, char** argv) {
  fenmo::pack::Options options;
  CLI::App app("Packs a game's scripts and assets for its application and for its update server.",
               "fenmo-pack");
  app.add_option("--lua", options.sources.lua, "The folder that holds Main.lua")
      ->check(CLI::ExistingDirectory);
  app.add_option("--assets", options.sources.assets, "The folder of templates, pictures, sounds and shaders")
      ->check(CLI::ExistingDirectory);
  app.add_option("--module", options.modules, "MASK=PATTERN: the matching bundles belong to these modules");
  CLI::App* outputs = app.add_option_group("outputs")->require_option();
  CLI::Option* out = outputs->add_option("--out", options.packaged,
                                         "The application's data, such as APP_DIR/StreamingAssets");
  outputs->add_option("--site", options.site, "The folder that the update server serves");
  CLI::Option* reply =
      outputs->add_option("--reply", options.reply,
                          "Where to write the version service's reply that points players at --site-url");
  CLI::Option* siteUrl = app.add_option("--site-url", options.siteUrl,
                                        "The address of the site, such as https://cdn.example.com/hotres")
                             ->needs(reply);
  CLI::Option* appVersion =
      app.add_option("--app-version", options.appVersion,
                     "The application's version for --reply: config.txt's Version, \"_\" and VersionFlag")
          ->needs(reply);
  reply->needs(siteUrl)->needs(appVersion);
  app.add_option("--ship", options.shipped, "PATTERN: the application carries only the matching bundles")
      ->needs(out);
  try {
    app.parse(argc, argv);
    fenmo::pack::Pack(options);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "fenmo-pack: {}\n", error.what());
    return 1;
  }
}
