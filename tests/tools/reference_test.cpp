// The scripts' reference: what its writer does with the page that it is given.

#include "support/fixture.h"
#include "support/program.h"

namespace fenmo {
namespace {

struct Outcome {
  int status;
  std::string output;
  std::string errors;
};

class ReferenceWriter : public testing::Test {
 protected:
  Outcome Write(const std::vector<std::string>& arguments) const {
    // The shell keeps the errors apart from the output.
    std::vector<std::string> command = {"sh", "-c", "exec \"$0\" \"$@\" 2>\"$ERRORS\"", WRITE_REFERENCE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Program writer(command, {"ERRORS=" + errors.string()});
    int status = writer.Wait();
    return {status, writer.Output(), ReadFile(errors)};
  }

  TempFolder folder;
  const fs::path errors = folder / "errors";
};

TEST_F(ReferenceWriter, ShowsItsUsageWhenAskedOrCalledWrongly) {
  constexpr const char* usage = "Usage: write_reference [OPTIONS] PAGE";
  Outcome help = Write({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.output, testing::AllOf(HasSubstr(usage), HasSubstr("--check")));
  EXPECT_EQ(help.errors, "");

  const fs::path page = folder / "page.md";
  PutFile(page, "<!-- -->\n");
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
  EXPECT_EQ(ReadFile(page), "<!-- -->\n");
}

TEST_F(ReferenceWriter, APageThatItCannotReadOrWriteIsNamedWithTheCause) {
  const fs::path missing = folder / "docs/scripting.md";
  // Tests may run as root, for whom no folder is read-only; but a page of the longest name that a folder
  // takes leaves no room for the copy that is written aside before it replaces the page.
  const fs::path longest = folder / (std::string(252, 'p') + ".md");
  const fs::path unmarked = folder / "README.md";
  PutFile(longest, "<!-- -->\n");
  PutFile(unmarked, "# Read me\n");
  struct Case {
    fs::path page;
    std::string error;
  };
  const Case cases[] = {
      {missing, fmt::format("cannot read \"{}\": No such file or directory", missing.string())},
      {folder.Path(), fmt::format("cannot read \"{}\": Is a directory", folder.Path().string())},
      {longest, fmt::format("File name too long; \"{}\" is left as it was", longest.string())},
      {unmarked, fmt::format("\"{}\" has no line that ends in \"-->\"", unmarked.string())},
  };
  for (const Case& each : cases) {
    Outcome failed = Write({each.page});
    EXPECT_EQ(failed.status, 1) << each.error;
    EXPECT_THAT(failed.errors, testing::AllOf(testing::StartsWith("write_reference: "), HasSubstr(each.error),
                                              testing::EndsWith("\n"), Not(HasSubstr("Usage"))));
  }
  EXPECT_EQ(ReadFile(longest), "<!-- -->\n");
  EXPECT_EQ(ReadFile(unmarked), "# Read me\n");
}

TEST_F(ReferenceWriter, WritesBelowTheMarkerAndChecksWhatItWrote) {
  const fs::path page = folder / "scripting.md";
  PutFile(page, "# Scripting\n<!-- the rest is written -->\nold\n");
  EXPECT_EQ(Write({page}).status, 0);
  EXPECT_THAT(ReadFile(page),
              testing::StartsWith("# Scripting\n<!-- the rest is written -->\n\n## Reference\n"));
  EXPECT_THAT(ReadFile(page), HasSubstr("\n### Engine.Texture : Asset\n"));
  EXPECT_EQ(Write({page, "--check"}).status, 0);

  WriteFile(page, ReadFile(page) + "more\n");
  Outcome stale = Write({page, "--check"});
  EXPECT_EQ(stale.status, 1);
  EXPECT_THAT(stale.errors, HasSubstr("is out of date"));
  EXPECT_THAT(ReadFile(page), testing::EndsWith("more\n"));
}

}  // namespace
}  // namespace fenmo
