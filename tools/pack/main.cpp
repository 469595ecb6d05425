/*
 * Reads the command line into Options and packs what it asks for. Pack parses the module rules,
 * checks the scripts, builds the packages in memory and then writes up to three outputs in a fixed
 * order: the site, the application's data and the version reply. The parser enforces which options
 * need each other, so Pack uses the reply's address and version without checking that they were
 * given. Failures travel as exceptions to main, which turns them into a message and an exit code.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "base/json.h"
#include "crypto/des_encrypt.h"
#include "host/app_const.h"
#include "pack/bundles.h"
#include "pack/packages.h"

namespace fenmo::pack {
namespace {

// An unset optional means that this source or output was not asked for. The modules and shipped
// patterns are still the raw text of their options.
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

void WriteSiteOf(const Packages& packages, const fs::path& site) {
  SiteCleanup cleanup = WriteSite(packages, site);
  fmt::print("{} packages in {}\n", packages.size(), site.string());
  // A list that cannot be read is only reported, as the new packages are already written by now.
  if (!cleanup.unreadableList.empty()) {
    fmt::print("the earlier list {} cannot be read ({}), so no zip was removed\n",
               (site / AppConst::HotresVersion).string(), cleanup.unreadableList);
  }
  if (!cleanup.removed.empty())
    fmt::print("removed {} that the earlier list named and the new one does not\n", Listed(cleanup.removed));
  // hadEarlierList is also true for a list that cannot be read, so unreadableList is tested first.
  if (!cleanup.left.empty()) {
    // Of a list that cannot be read, nothing is known but that the new one does not name them.
    std::string_view why = !cleanup.unreadableList.empty() ? "which the new list does not name"
                           : cleanup.hadEarlierList        ? "which the site's earlier list did not name"
                                                           : "which no earlier list of the site named";
    fmt::print("left {}, {}, as {}\n", Listed(cleanup.left), why,
               cleanup.left.size() == 1 ? "it was" : "they were");
  }
}

// Everything that can be refused is refused before anything is written, and the reply, which sends players
// to the site, is written after it.
void Pack(const Options& options) {
  std::vector<ModuleRule> rules;
  rules.reserve(options.modules.size());
  for (const std::string& rule : options.modules) rules.push_back(ModuleRule::Parse(rule));
  if (options.sources.lua) CheckScripts(*options.sources.lua);
  // With --reply alone nothing is packed, though scripts given with --lua have been checked.
  if (options.site || options.packaged) {
    Packages packages = MakePackages(BuildBundles(options.sources), rules);
    // WritePackagedData checks these patterns too, but by then the site would be written. A
    // pattern that matches nothing has to stop the run here.
    RequireMatches(options.shipped, packages);
    if (options.site) WriteSiteOf(packages, *options.site);
    if (options.packaged) {
      // The packages are moved away, so this has to stay behind the site's output.
      WritePackagedData(std::move(packages), *options.packaged, options.shipped);
      fmt::print("packaged data in {}\n", options.packaged->string());
    }
  }
  if (options.reply) WriteVersionReply(options);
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
  // At least one of the three outputs is required, and they can be combined.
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
  // Together with the needs above, this makes --reply, --site-url and --app-version come all or
  // none.
  reply->needs(siteUrl)->needs(appVersion);
  // The patterns narrow only the application's data; the site gets every package.
  app.add_option("--ship", options.shipped, "PATTERN: the application carries only the matching bundles")
      ->needs(out);
  // ParseError is a std::exception too, so its handler has to come first. In the other order a bad
  // option would end with 1 and not 2, and --help would count as a failure.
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
