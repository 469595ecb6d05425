#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "pack/bundles.h"

int main(int argc, char** argv) {
  using namespace fenmo;
  pack::Sources sources;
  fs::path output;

  CLI::App app("Packs a game's scripts and assets into bundles.", "fenmo-pack");
  app.add_option("--lua", sources.lua, "The folder that holds Main.lua")->check(CLI::ExistingDirectory);
  app.add_option("--assets", sources.assets, "The folder of templates, pictures, sounds and shaders")->check(CLI::ExistingDirectory);
  app.add_option("--out", output, "Where the bundles go, such as APP_DIR/StreamingAssets")->required();
  try {
    app.parse(argc, argv);
    StringMap<Bytes> bundles = pack::BuildBundles(sources);
    CreateFolder(output);
    for (const auto& [name, bytes] : bundles) ReplaceFile(output / name, bytes);
    fmt::print("{} bundles in {}\n", bundles.size(), output.string());
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "fenmo-pack: {}\n", error.what());
    return 1;
  }
}
