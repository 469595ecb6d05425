// Rewrites the reference at the end of docs/scripting.md from the binding declarations, or with --check
// fails when it is out of date.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/install.h"
#include "base/error.h"
#include "base/files.h"
#include "engine/scene/frame.h"
#include "lua/registry.h"

namespace fenmo {
namespace {

// A signature and what is said of it, if anything.
using Line = std::pair<std::string, const char*>;

void DescribeMembers(const lua::Members& members, bool ofInstance, std::vector<Line>& lines) {
  const char* prefix = ofInstance ? "" : "static ";
  for (const auto& [name, getter] : members.getters) {
    auto setter = members.setters.find(name);
    const char* access = setter == members.setters.end() ? " (read-only)" : "";
    const char* text = getter.text || setter == members.setters.end() ? getter.text : setter->second.text;
    lines.emplace_back(fmt::format("{}{}: {}{}", prefix, name, getter.overloads.front().resultName(), access),
                       text);
  }
  for (const auto& [name, function] : members.functions) {
    const char* text = function.text;
    for (const lua::Overload& overload : function.overloads) {
      std::string result = overload.resultName();
      lines.emplace_back(
          fmt::format("{}{}({}){}{}", ofInstance ? ":" : ".", name, lua::ParameterNames(overload, ofInstance),
                      result.empty() ? "" : " -> ", result),
          std::exchange(text, nullptr));
    }
  }
}

constexpr size_t pageWidth = 110;

// The words of the text in lines of at most `width`, each after `indent`.
std::string Wrap(std::string_view text, size_t width, std::string_view indent) {
  std::string wrapped;
  size_t length = 0;
  for (std::string_view word : Split(text, " ", EmptyPieces::Drop)) {
    if (length > 0 && length + 1 + word.size() > width) {
      wrapped += "\n";
      length = 0;
    }
    if (length == 0) {
      wrapped += indent;
    } else {
      wrapped += ' ';
      ++length;
    }
    wrapped += word;
    length += word.size();
  }
  return wrapped;
}

// Signatures, with their texts as comments in a column of their own.
std::string Format(const std::vector<Line>& lines) {
  size_t column = 0;
  for (const auto& [signature, text] : lines) {
    if (text && signature.size() <= 56) column = std::max(column, signature.size());
  }
  std::string indent = std::string(column, ' ') + "  -- ";
  std::string formatted;
  for (const auto& [signature, text] : lines) {
    formatted += signature;
    if (text) {
      std::string comment = Wrap(text, pageWidth - indent.size(), indent);
      formatted += signature.size() <= column ? comment.substr(signature.size()) : "\n" + comment;
    }
    formatted += '\n';
  }
  return formatted;
}

std::string Describe(const lua::ClassInfo& type) {
  std::vector<Line> lines;
  if (type.values) {
    for (auto [name, value] : type.values->Entries())
      lines.emplace_back(fmt::format("{} = {}", name, value), nullptr);
  }
  DescribeMembers(type.ofClass, false, lines);
  DescribeMembers(type.ofInstance, true, lines);
  std::string base = type.base && type.base->base ? " : " + type.base->name : "";
  return fmt::format("\n### {}{}\n", type.path, base) +
         (type.text ? "\n" + Wrap(type.text, pageWidth, "") + "\n" : "") +
         (lines.empty() ? "" : "\n```\n" + Format(lines) + "```\n");
}

std::string Reference() {
  // The host's classes by their short names, and then the engine's.
  std::map<std::pair<bool, std::string>, std::string> sections;
  for (const lua::ClassInfo& type : lua::AllClasses()) {
    bool ofEngine = type.path.starts_with("Engine");
    sections[{ofEngine, ofEngine ? type.path : ToLower(type.name) + " " + type.path}] = Describe(type);
  }
  std::string text =
      "\n## Reference\n\n" +
      Wrap(
          "`.F()` is called on the class and `:F()` on an object. `T?` may be nil, and `{T}` is "
          "a sequence. A comment after a member says what it does where its name does not.",
          pageWidth, "") +
      "\n";
  for (const auto& [order, section] : sections) text += section;
  return text;
}

// The writer's own line on the page: all that follows it is the reference, and all above it, other
// comments included, is the page's own.
constexpr std::string_view markerLine =
    "<!-- The rest is written from the binding declarations: cmake --build build/release --target reference "
    "-->";

// The page up to and including its marker line, or nothing when it has none.
std::optional<std::string> Above(std::string_view text) {
  for (size_t start = 0; start < text.size();) {
    size_t end = std::min(text.find('\n', start), text.size());
    if (text.substr(start, end - start) == markerLine) return std::string(text.substr(0, end)) + "\n";
    start = end + 1;
  }
  return std::nullopt;
}

// Keeps the page's permissions, and writes the page that a link names rather than put a file in its place.
void Replace(const fs::path& page, std::string_view content) {
  fs::path target = fs::canonical(page);
  FileReplacement replacement(target);
  replacement.Write(content);
  replacement.SetPermissions(fs::status(target).permissions());
  replacement.Commit();
}

// Writes the reference into the page after its marker line, or with `check` only compares. Returns the
// exit status.
int Write(const fs::path& page, bool check) {
  InstallEverything();
  ShutDownEngine();

  std::string text = ReadFile(page);
  std::optional<std::string> above = Above(text);
  if (!above) {
    throw Error("\"{}\" has no line \"{}\", after which the reference goes: put that line where it begins",
                page.string(), markerLine);
  }
  std::string fresh = *above + Reference();
  if (fresh == text) return 0;
  if (check) {
    fmt::print(stderr, "{} is out of date: build the target \"reference\"\n", page.string());
    return 1;
  }
  try {
    Replace(page, fresh);
  } catch (const std::exception& error) {
    throw Error("{}; \"{}\" is left as it was", error.what(), page.string());
  }
  return 0;
}

}  // namespace
}  // namespace fenmo

int main(int argc, char** argv) {
  using namespace fenmo;
  fs::path page;
  bool check = false;
  CLI::App app(
      fmt::format(
          "Rewrites the scripts' reference from the binding declarations: all that follows the page's "
          "line \"{}\".",
          markerLine),
      "write_reference");
  app.add_option("PAGE", page, "The page that holds the reference, such as docs/scripting.md")->required();
  app.add_flag("--check", check, "Change nothing, and fail when the reference is out of date");
  // Whoever calls it by hand wrongly is shown how to call it.
  app.failure_message([](const CLI::App* self, const CLI::Error& error) {
    return fmt::format("write_reference: {}\n\n{}", error.what(), self->help());
  });
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 2;
  }
  try {
    return Write(page, check);
  } catch (const std::exception& error) {
    fmt::print(stderr, "write_reference: {}\n", error.what());
    return 1;
  }
}
