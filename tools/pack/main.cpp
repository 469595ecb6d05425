#include <CLI/CLI.hpp>
#include <fmt/core.h>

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
};

void Pack(const Options& options) {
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
