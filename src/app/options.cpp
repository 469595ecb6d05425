#include "app/options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cmath>

#include "base/error.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/strings.h"

namespace fenmo {
namespace {

constexpr int badCommandLine = 2;
constexpr int largestScreenSide = 8192;
constexpr double longestStep = 3600;

fs::path Absolute(const fs::path& path) { return (fs::absolute(path) / "").lexically_normal().parent_path(); }

// The folder that the variable names, when it is absolute; else what is wrong goes to `faults`. As the XDG
// base-directory rule has it, a relative one counts as unset: it would be taken from the working folder, and
// bundles and scripts put there would run at the next start. The same holds for HOME.
std::optional<fs::path> AbsoluteFolderIn(const char* variable, std::vector<std::string>& faults) {
  const char* value = std::getenv(variable);
  if (value && fs::path(value).is_absolute()) return value;
  faults.push_back(!value   ? fmt::format("{} is not set", variable)
                   : *value ? fmt::format("{} is \"{}\", which is not an absolute path", variable, value)
                            : fmt::format("{} is empty", variable));
  return std::nullopt;
}

// The real user's home folder, as the user database gives it.
std::optional<fs::path> HomeInUserDatabase(std::vector<std::string>& faults) {
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> texts(16384);
  while (getpwuid_r(getuid(), &entry, texts.data(), texts.size(), &found) == ERANGE)
    texts.resize(texts.size() * 2);
  if (found && found->pw_dir && fs::path(found->pw_dir).is_absolute()) return found->pw_dir;
  faults.push_back(fmt::format("the user database has no home folder for user {}", getuid()));
  return std::nullopt;
}

// The folder that the user's data goes under by default, and what names it.
struct DataHome {
  fs::path folder;
  std::string namedBy;
  bool isHome = false;
};

[[noreturn]] void RefuseDefaultUserFolder(std::string_view why) {
  throw CLI::ValidationError(
      "--user-dir",
      fmt::format("there is no folder for the user's data by default: {}; name one with --user-dir", why));
}

DataHome FindDataHome() {
  std::vector<std::string> faults;
  if (std::optional<fs::path> data = AbsoluteFolderIn("XDG_DATA_HOME", faults)) {
    return {*data, "that XDG_DATA_HOME names"};
  }
  if (std::optional<fs::path> home = AbsoluteFolderIn("HOME", faults)) {
    return {*home, "that HOME names", true};
  }
  if (std::optional<fs::path> home = HomeInUserDatabase(faults)) {
    return {*home, "that the user database gives", true};
  }
  RefuseDefaultUserFolder(Listed(faults));
}

// Made here, so that a folder that cannot be made is a fault of the command line, which --user-dir mends.
fs::path DefaultUserFolder(const fs::path& application) {
  DataHome home = FindDataHome();
  fs::path folder =
      (home.isHome ? home.folder / ".local/share" : home.folder) / "fenmo" / application.filename();
  try {
    CreateFolder(folder);
  } catch (const Error& error) {
    std::error_code unknown;
    bool isMissing = fs::status(home.folder, unknown).type() == fs::file_type::not_found;
    RefuseDefaultUserFolder(isMissing ? fmt::format("{}, as the {} \"{}\" {} does not exist", error.what(),
                                                    home.isHome ? "home folder" : "folder",
                                                    home.folder.string(), home.namedBy)
                                      : error.what());
  }
  return folder;
}

// The option's text, quoted, and why it is refused.
[[noreturn]] void Refuse(const std::string& option, const std::string& text, std::string_view why) {
  throw CLI::ValidationError(option, fmt::format("\"{}\" {}", text, why));
}

ScreenSize ParseScreen(const std::string& text) {
  std::vector<std::string_view> sides = Split(text, "x");
  ScreenSize size{ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
  if (sides.size() != 2 || std::min(size.width, size.height) < 1 ||
      std::max(size.width, size.height) > largestScreenSide) {
    Refuse("--screen", text,
           fmt::format("is not a size such as 1280x720, of up to {} a side", largestScreenSide));
  }
  return size;
}

// The number that the whole text writes. A number that the type cannot hold is refused as out of range, and
// any other text as not a number, so that neither is told the other's fault.
template <class Number>
Number ParseOption(const std::string& option, const std::string& text, std::string_view notANumber,
                   std::string_view outOfRange) {
  // A plus sign is as good as none, as in any number that a user writes; from_chars takes none.
  const char* start = text.data();
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') ++start;
  Number number{};
  auto [stop, error] = std::from_chars(start, text.data() + text.size(), number);
  if (stop != text.data() + text.size() || (error != std::errc() && error != std::errc::result_out_of_range))
    Refuse(option, text, notANumber);
  if (error != std::errc()) Refuse(option, text, outOfRange);
  return number;
}

int64_t ParseFrames(const std::string& text) {
  const std::string outOfRange =
      fmt::format("is not in the range of a number of frames, from 0 to {}", INT64_MAX);
  auto frames = ParseOption<int64_t>(
      "--frames", text, "is not a whole number of frames: write one in digits, such as 600", outOfRange);
  if (frames < 0) Refuse("--frames", text, outOfRange);
  return frames;
}

double ParseFixedStep(const std::string& text) {
  const std::string outOfRange =
      fmt::format("is out of range: a frame takes more than 0 and at most {} seconds", longestStep);
  auto step =
      ParseOption<double>("--fixed-step", text, "is not a number of seconds, such as 0.02", outOfRange);
  if (std::isnan(step)) Refuse("--fixed-step", text, "is not a number of seconds");
  if (!(step > 0 && step <= longestStep)) Refuse("--fixed-step", text, outOfRange);
  return step;
}

// An option that takes the lower-case name of one of the enumeration's values.
template <class Enum>
void AddChoice(CLI::App& app, const std::string& name, Enum& choice, const std::string& description) {
  std::map<std::string, Enum> values;
  for (auto [text, value] : NamesOf(choice).Entries()) values[ToLower(text)] = static_cast<Enum>(value);
  auto choose = [&choice, values](const std::string& text) { choice = values.at(text); };
  app.add_option_function<std::string>(name, choose, description)->check(CLI::IsMember(values));
}

}  // namespace

std::variant<Options, int> ParseCommandLine(int argc, char** argv) {
  Options options;
  PlatformFacts& platform = options.platform;
  platform.headless = false;

  CLI::App app("Runs a Fenmo application.", "fenmo");
  app.add_option("APP_DIR", platform.applicationDataPath, "The folder that holds StreamingAssets/config.txt")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--user-dir", platform.persistentDataPath, "Where settings, updates and the log are kept");
  app.add_flag("--headless", platform.headless, "No window and no sound");
  app.add_option_function<std::string>(
         "--frames", [&](const std::string& text) { options.frames = ParseFrames(text); },
         "Quit after this many frames")
      ->type_name("N");
  app.add_option_function<std::string>(
         "--fixed-step", [&](const std::string& text) { options.fixedStep = ParseFixedStep(text); },
         fmt::format("Seconds that every frame takes, without waiting: above 0 and up to {}", longestStep))
      ->type_name("SECONDS");
  app.add_option_function<std::string>(
      "--screen", [&](const std::string& text) { options.screen = ParseScreen(text); },
      "WxH in pixels (1280x720)");
  AddChoice(app, "--platform", platform.kind, "The platform to behave as (linux)");
  AddChoice(app, "--network", platform.network, "The network to report (lan)");
  app.add_option("--screenshot", options.screenshot, "Save the last frame as this PNG file");

  try {
    app.parse(argc, argv);
    platform.applicationDataPath = Absolute(platform.applicationDataPath);
    if (platform.persistentDataPath.empty())
      platform.persistentDataPath = DefaultUserFolder(platform.applicationDataPath);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : badCommandLine;
  }

  platform.persistentDataPath = Absolute(platform.persistentDataPath);
  return options;
}

}  // namespace fenmo
