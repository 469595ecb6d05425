// The scripts' reference: what its writer does with the page that it is given, and whether what it says a
// thing starts as is what the host makes.

#include "lua/registry.h"
#include "support/fixture.h"
#include "support/program.h"

namespace fenmo {
namespace {

struct Outcome {
  int status;
  std::string output;
  std::string errors;
};

constexpr std::string_view marker =
    "<!-- The rest is written from the binding declarations: cmake --build build/release --target reference "
    "-->\n";

// Runs the built program itself, so the tests see what a caller sees: the exit status, the output
// and the errors.
class ReferenceWriter : public testing::Test {
 protected:
  Outcome Write(const std::vector<std::string>& arguments) const {
    // The shell keeps the errors apart from the output.
    std::vector<std::string> command = {"sh", "-c", "exec \"$0\" \"$@\" 2>\"$ERRORS\"", WRITE_REFERENCE};
    // The shell takes the program as $0 and these arguments as $@, so a path with spaces arrives
    // whole. The redirection empties the errors file at each run, so a second Write in a test does
    // not see the errors of the first.
    command.insert(command.end(), arguments.begin(), arguments.end());
    Program writer(command, {"ERRORS=" + errors.string()});
    int status = writer.Wait();
    return {status, writer.Output(), ReadFile(errors)};
  }

  TempFolder folder;
  // Has to stay below `folder`: members are initialised in the order of their declaration, and
  // this path is made from the folder.
  const fs::path errors = folder / "errors";
};

TEST_F(ReferenceWriter, ShowsItsUsageWhenAskedOrCalledWrongly) {
  constexpr const char* usage = "Usage: write_reference [OPTIONS] PAGE";
  // Help that was asked for goes to the output with status 0. After a wrong call the same usage
  // goes to the errors, with status 2 and nothing in the output.
  Outcome help = Write({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.output, testing::AllOf(HasSubstr(usage), HasSubstr("--check")));
  EXPECT_EQ(help.errors, "");

  const fs::path page = folder / "page.md";
  PutFile(page, marker);
  struct Case {
    std::vector<std::string> arguments;
    const char* fault;
  };
  const Case cases[] = {
      {{}, "PAGE is required"},
      {{page, "--chek"}, "--chek"},
      {{page, page}, page.c_str()},
  };
  for (const Case& each : cases) {
    Outcome wrong = Write(each.arguments);
    EXPECT_EQ(wrong.status, 2) << each.fault;
    EXPECT_EQ(wrong.output, "");
    EXPECT_THAT(wrong.errors, testing::AllOf(testing::StartsWith("write_reference: "), HasSubstr(each.fault),
                                             HasSubstr(usage)));
  }
  EXPECT_EQ(ReadFile(page), marker);
}

TEST_F(ReferenceWriter, APageThatItCannotReadOrWriteIsNamedWithTheCause) {
  const fs::path missing = folder / "docs/scripting.md";
  // Tests may run as root, for whom no folder is read-only; but a page of the longest name that a folder
  // takes leaves no room for the copy that is written aside before it replaces the page.
  const fs::path longest = folder / (std::string(252, 'p') + ".md");
  const fs::path unmarked = folder / "README.md";
  PutFile(longest, marker);
  // Another comment is the page's own.
  const std::string unmarkedText = "# Read me\n<!-- TODO: tidy this section -->\n## Usage\n";
  PutFile(unmarked, unmarkedText);
  struct Case {
    fs::path page;
    std::string error;
  };
  // The causes are the system's own words for the errors. The marker loses its last character, the
  // newline, because the message quotes the line alone.
  const Case cases[] = {
      {missing, fmt::format("cannot read \"{}\": No such file or directory", missing.string())},
      {folder.Path(), fmt::format("cannot read \"{}\": Is a directory", folder.Path().string())},
      {longest, fmt::format("File name too long; \"{}\" is left as it was", longest.string())},
      {unmarked, fmt::format("\"{}\" has no line \"{}\", after which the reference goes", unmarked.string(),
                             marker.substr(0, marker.size() - 1))},
  };
  for (const Case& each : cases) {
    Outcome failed = Write({each.page});
    EXPECT_EQ(failed.status, 1) << each.error;
    EXPECT_THAT(failed.errors, testing::AllOf(testing::StartsWith("write_reference: "), HasSubstr(each.error),
                                              testing::EndsWith("\n"), Not(HasSubstr("Usage"))));
  }
  EXPECT_EQ(ReadFile(longest), marker);
  EXPECT_EQ(ReadFile(unmarked), unmarkedText);
}

TEST_F(ReferenceWriter, WritesBelowItsMarkerAndChecksWhatItWrote) {
  const fs::path page = folder / "scripting.md";
  const std::string own =
      fmt::format("# Scripting\n<!-- TODO: tidy this section -->\n## By hand\n{}", marker);
  // What follows the marker is replaced: `old` has to go, since the text expected below puts the
  // reference straight after the marker.
  PutFile(page, own + "old\n");
  EXPECT_EQ(Write({page}).status, 0);
  EXPECT_THAT(ReadFile(page), testing::StartsWith(own + "\n## Reference\n"));
  EXPECT_THAT(ReadFile(page), HasSubstr("\n### Engine.Texture : Asset\n"));
  EXPECT_EQ(Write({page, "--check"}).status, 0);

  // One line too many makes --check fail with status 1. The line is still there afterwards, so a
  // check reports and does not rewrite.
  WriteFile(page, ReadFile(page) + "more\n");
  Outcome stale = Write({page, "--check"});
  EXPECT_EQ(stale.status, 1);
  EXPECT_THAT(stale.errors, HasSubstr("is out of date"));
  EXPECT_THAT(ReadFile(page), testing::EndsWith("more\n"));
}

TEST_F(ReferenceWriter, APageKeepsItsPermissionsAndALinkStaysALink) {
  const fs::path page = folder / "docs/scripting.md";
  const fs::path link = folder / "scripting.md";
  PutFile(page, marker);
  // A page without write permission can still be replaced, since that takes rights on the folder
  // and not on the file. The new file would have permissions of its own if the writer did not
  // carry over the old ones.
  fs::permissions(page, fs::perms::owner_read | fs::perms::group_read);
  // The target is relative to the link's folder. Replacing the link instead of what it leads to
  // would leave a plain file here and the real page unchanged.
  fs::create_symlink("docs/scripting.md", link);
  EXPECT_EQ(Write({link}).status, 0);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_THAT(ReadFile(page), HasSubstr("\n## Reference\n"));
  EXPECT_EQ(fs::status(page).permissions(), fs::perms::owner_read | fs::perms::group_read);
}

// What the reference says of a class, or of a member of its class or its instances.
std::string TextOf(std::string_view path, std::string_view member = "") {
  // Without a member, the class's own text is the answer. Otherwise the class's members are
  // searched before those of its instances, and functions before getters; a member without a text
  // does not end the search.
  for (const lua::ClassInfo& type : lua::AllClasses()) {
    if (type.path != path) continue;
    if (member.empty()) return type.text ? type.text : "";
    for (const lua::Members* members : {&type.ofClass, &type.ofInstance}) {
      for (const StringMap<lua::Callable>* callables : {&members->functions, &members->getters}) {
        auto found = callables->find(member);
        if (found != callables->end() && found->second.text) return found->second.text;
      }
    }
  }
  // An unknown class or member gives an empty text, which holds none of the expected words, so
  // renaming one in the bindings fails the test instead of skipping its case.
  return "";
}

using ReferenceClaims = HostTest;

// The values come from the host's behaviour as players meet it, and from the shader's own declarations.
TEST_F(ReferenceClaims, WhatAThingStartsAsIsWhatTheReferenceSays) {
  // The rect is 40 wide but the template gives 300, so the 150 expected at half full shows which
  // of the two counts as the full width.
  Spawn(R"({"name": "Bar", "rect": {"size": [40, 20]},
            "components": [{"type": "UIProgressBar", "with": 300, "height": 20}]})");
  Lua(R"(flow = Engine.Material.New(Engine.Shader.Find("UI/FlowLight"))
         function Share(bar) bar.fillAmount = 0.5 return bar.fillAmount, bar.transform.sizeDelta.x end)");
  // A case holds if `words` stand in the reference's text and the chunk `lua` returns `result`. In
  // the last one the script sets a width of 300, yet half full gives 0, because a bar that a
  // script adds has a full width of 0.
  struct Case {
    const char* path;
    const char* member;
    const char* words;
    const char* lua;
    const char* result;
  };
  const Case cases[] = {
      {"Engine.Texture", "New", "an opaque white picture",
       "local c = Engine.Texture.New(4, 4):GetPixel(3, 3) return c.r, c.g, c.b, c.a", "1, 1, 1, 1"},
      {"Engine.RenderTexture", "", "It starts out transparent.",
       "local c = Engine.RenderTexture.New(4, 4):GetPixel(3, 3) return c.r, c.g, c.b, c.a", "0, 0, 0, 0"},
      // FlowLight declares _MoveSpeed = 2 and _Tiling = 1 1, and _XOffset with no default.
      {"Engine.Material", "GetFloat", "the shader's default, which is 0 unless the shader gives one",
       "return flow:GetFloat('_MoveSpeed'), flow:GetFloat('_XOffset'), flow:GetFloat('_Undeclared')",
       "2, 0, 0"},
      {"Engine.Material", "GetVector", "the shader's default, which is zeros unless the shader gives one",
       "local v = flow:GetVector('_Tiling') return v.x, v.y, v.z, v.w", "1, 1, 0, 0"},
      {"Engine.PropertyBlock", "GetFloat", "a property that is not set gives 0",
       "return Engine.PropertyBlock.New():GetFloat('_MoveSpeed')", "0"},
      {"UIProgressBar", "", "the full width or height that its template gives (0 for one that a script adds)",
       "return Share(Engine.SceneObject.Find('Bar'):GetComponent('UIProgressBar'))", "0.5, 150"},
      {"UIProgressBar", "", "It counts as full at first",
       "local bar = Engine.SceneObject.New('Added'):AddComponent('UIProgressBar') "
       "bar.transform.sizeDelta = Engine.Vector2(300, 20) "
       "local full = bar.fillAmount return full, Share(bar)",
       "1, 0.5, 0"},
  };
  for (const Case& each : cases) {
    EXPECT_THAT(TextOf(each.path, each.member), HasSubstr(each.words)) << each.path << " " << each.member;
    EXPECT_EQ(Lua(each.lua), each.result) << each.lua;
  }
}

}  // namespace
}  // namespace fenmo
