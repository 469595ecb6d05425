// Rewrites the reference at the end of docs/scripting.md from the binding declarations, or with --check
// fails when it is out of date.

#include <fmt/core.h>

#include <map>

#include "app/install.h"
#include "base/files.h"
#include "engine/scene/frame.h"
#include "lua/registry.h"

namespace fenmo {
namespace {

void DescribeMembers(const lua::Members& members, bool ofInstance, std::string& text) {
  const char* prefix = ofInstance ? "" : "static ";
  for (const auto& [name, getter] : members.getters) {
    const char* access = members.setters.contains(name) ? "" : " (read-only)";
    text += fmt::format("{}{}: {}{}\n", prefix, name, getter.overloads.front().resultName(), access);
  }
  for (const auto& [name, function] : members.functions) {
    for (const lua::Overload& overload : function.overloads) {
      std::string result = overload.resultName();
      text += fmt::format("{}{}({}){}{}\n", ofInstance ? ":" : ".", name,
                          lua::ParameterNames(overload, ofInstance), result.empty() ? "" : " -> ", result);
    }
  }
}

std::string Describe(const lua::ClassInfo& type) {
  std::string members;
  if (type.values) {
    for (auto [name, value] : type.values->Entries()) members += fmt::format("{} = {}\n", name, value);
  }
  DescribeMembers(type.ofClass, false, members);
  DescribeMembers(type.ofInstance, true, members);
  std::string base = type.base && type.base->base ? " : " + type.base->name : "";
  return fmt::format("\n### {}{}\n", type.path, base) +
         (members.empty() ? "" : "\n```\n" + members + "```\n");
}

std::string Reference() {
  // The host's classes by their short names, and then the engine's.
  std::map<std::pair<bool, std::string>, std::string> sections;
  for (const lua::ClassInfo& type : lua::AllClasses()) {
    bool ofEngine = type.path.starts_with("Engine");
    sections[{ofEngine, ofEngine ? type.path : ToLower(type.name) + " " + type.path}] = Describe(type);
  }
  std::string text =
      "\n## Reference\n\n`.F()` is called on the class and `:F()` on an object. `T?` may be nil, and `{T}` "
      "is a sequence.\n";
  for (const auto& [order, section] : sections) text += section;
  return text;
}

}  // namespace
}  // namespace fenmo

int main(int argc, char** argv) {
  using namespace fenmo;
  if (argc < 2) return 2;
  InstallEverything();
  ShutDownEngine();

  std::string page = ReadFile(argv[1]);
  constexpr std::string_view marker = "-->\n";
  std::string fresh = page.substr(0, page.find(marker) + marker.size()) + Reference();
  if (fresh == page) return 0;
  if (argc > 2) {
    fmt::print(stderr, "{} is out of date: build the target \"reference\"\n", argv[1]);
    return 1;
  }
  ReplaceFile(argv[1], fresh);
}
