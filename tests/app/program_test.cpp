/*
 * Runs the built host as a child process against a small application folder written for each test,
 * and judges it from outside: by its exit status, its terminal output, its log file and, in one
 * test, its screenshots. A test writes scripts and config.txt into the folder, may pack the
 * scripts into bundles, starts the host and waits for it before it looks at what was left behind.
 * The application and user folders are shared by all runs within a test, so later runs see what
 * earlier ones wrote, and the order of the steps matters. Status 0 stands for a run that went
 * through, 1 for a failed start or script, and 2 for something to mend on the command line.
 */
#include "support/program.h"

#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "base/numbers.h"
#include "base/scope_exit.h"
#include "engine/render/picture.h"
#include "pack/bundles.h"
#include "pack/packages.h"
#include "support/fixture.h"
#include "support/wav.h"

namespace fenmo {
namespace {

// Touches a host global, the bundled Lua modules and a script in a nested folder, all in one
// printed line. cjson.safe returns nil for the broken "{" instead of raising, so the encoded table
// is [true]. The match of 'ab' gives 3, the position after it, and 5 xor 1 is 4. The script quits
// by itself, so it can run without --frames.
constexpr const char* tour = R"lua(
  function Main()
    local json = require('cjson').encode({require('cjson.safe').decode('{') == nil})
    local match = require('lpeg').P('ab'):match('abc')
    print('tour', AppConst.Channel, Util.Uid('a_7'), json, match, require('bit').bxor(5, 1),
          type(require('socket.core').tcp), require('Hall.Deep.View'))
    Util.ApplicationQuit()
  end)lua";
// Lua's print puts a tab between values and a newline at the end, so this is the whole of tour's
// line and changes whenever tour does.
constexpr const char* tourLine = "tour\tTest\t7\t[true]\t3\t4\tfunction\tview\n";

// Counts overlapping occurrences too, as each search starts one character past the last find: "aa"
// is found twice in "aaa".
int Occurrences(std::string_view text, std::string_view piece) {
  int count = 0;
  for (size_t at = text.find(piece); at != text.npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

// The lines of text on the start-up failure's panel, top first, each as the rows of pixels that it covers:
// light pixels below the title bar, and rows without one between lines.
std::vector<std::vector<Color32>> PanelLines(const fs::path& screenshot) {
  // The bar's title and the frame could hold light pixels of their own, which would count as text,
  // so both are left out of the scan.
  constexpr int titleBar = 30;
  constexpr int border = 4;
  Picture picture = Picture::Decode(ReadFile(screenshot));
  std::vector<std::vector<Color32>> lines;
  bool inLine = false;
  // Row 0 is the bottom of the picture, so counting down reads the panel from the top. In a
  // picture 720 high the first row read is 720 - 1 - 30 = 689.
  for (int y = picture.Height() - 1 - titleBar; y >= 0; --y) {
    std::vector<Color32> row;
    for (int x = border; x < picture.Width() - border; ++x) row.push_back(picture.At(x, y));
    // The darkest channel decides, so a pixel is light only when red, green and blue are all above
    // 128. A saturated red of (255, 0, 0) does not light a row.
    bool lit = std::ranges::any_of(row, [](Color32 pixel) {
      return std::min({pixel.r, pixel.g, pixel.b}) > 128;
    });
    if (!lit) {
      inLine = false;
      continue;
    }
    // Only the first lit row after a dark one opens a new line; the rows that follow are appended
    // to it.
    if (!std::exchange(inLine, true)) lines.emplace_back();
    // Rows are joined whole, dark pixels included, so two lines are equal only if their text, its
    // place across the panel and the picture's width all agree.
    lines.back().insert(lines.back().end(), row.begin(), row.end());
  }
  return lines;
}

// Gives each test a fresh temporary folder with an application that has a config.txt but no
// scripts yet; the test adds those with PutMain or PutFile before it calls Start.
class ProgramTest : public testing::Test {
 protected:
  // Tests that wipe the application between cases call this again by hand, so it must stay fit to
  // run more than once.
  void SetUp() override { PutFile(app / "StreamingAssets/config.txt", ConfigText()); }

  // The default options make a run end by itself after 50 frames of 0.02 s, one second of game
  // time. Options that are passed replace these rather than add to them: after Start({}) the
  // script has to quit, or the test has to stop the program.
  Program Start(std::vector<std::string> options = {"--frames", "50", "--fixed-step", "0.02"}) const {
    // The fixed arguments go in front, as the program's path must come first.
    options.insert(options.begin(), {BuiltProgram("fenmo"), app, "--headless", "--user-dir", user});
    return Program(options);
  }

  void PutMain(std::string_view source) const { PutFile(app / "Fenmo/Lua/Main.lua", source); }

  // Into bundles, which only bundle mode reads, in place of the script folder. fenmo-pack refuses scripts
  // that the game cannot start from; `asTheyAre` packs them all the same, to see what the game says.
  void PackScripts(bool asTheyAre = false) const {
    // Calls the packing library directly, which leaves out the check that the fenmo-pack program
    // makes. It is needed for bundles that hold no Main.lua.
    if (asTheyAre) {
      pack::WritePackagedData(pack::MakePackages(pack::BuildBundles({.lua = app / "Fenmo/Lua"})),
                              app / "StreamingAssets");
    } else {
      // A failed ASSERT returns from this function alone. The test that called it is marked as
      // failed but goes on, with the loose scripts still in place.
      ASSERT_EQ(
          Program({BuiltProgram("fenmo-pack"), "--lua", app / "Fenmo/Lua", "--out", app / "StreamingAssets"})
              .Wait(),
          0);
    }
    // With the loose scripts gone, a later run can start only from the bundles. A test that wants
    // a script folder again has to write it after this call.
    fs::remove_all(app / "Fenmo");
    // Bundle mode in update mode reads a data folder under the user's folder and reports an error
    // if that folder does not exist.
    CreateFolder(user / "StreamingAssets");
  }

  // Must stay the first member: app and user are built from it, and members are initialised in the
  // order of their declaration.
  TempFolder folder;
  // The space in the name puts each path that the host and fenmo-pack are given to the test of
  // being handled whole.
  const fs::path app = folder / "my game";
  // Lies beside the application and not in it, so removing app between cases keeps the user's data
  // and log.
  const fs::path user = folder / "user";
};

TEST_F(ProgramTest, TwoFilesMakeAnApplicationAndPackedTheyRunInUpdateMode) {
  PutMain(tour);
  PutFile(app / "Fenmo/Lua/Hall/Deep/View.lua", "return 'view'");
  // No frame limit is given, so a status of 0 also shows that Util.ApplicationQuit ended the run.
  Program plain = Start({});
  EXPECT_EQ(plain.Wait(), 0);
  EXPECT_THAT(plain.Output(), HasSubstr(tourLine));
  EXPECT_THAT(ReadFile(user / "Log/output_log.txt"),
              testing::AllOf(HasSubstr(tourLine), HasSubstr("~GameManager was destroyed")));

  PackScripts();
  // Written after packing, since the first run needed the plain settings. Both keys are needed for
  // the host to read bundles by way of the user's data folder.
  PutFile(app / "StreamingAssets/config.txt",
          ConfigText({{"UpdateMode", "true"}, {"LuaBundleMode", "true"}}));
  Program packed = Start({});
  EXPECT_EQ(packed.Wait(), 0);
  EXPECT_THAT(packed.Output(), testing::AllOf(HasSubstr(tourLine), Not(HasSubstr("error"))));
}

// Runs the host once for each fault. Faults in config.txt leave the status at 0, because the host
// reports them and goes on with its defaults, while a script, prefab or scene that fails ends it
// with 1.
TEST_F(ProgramTest, EachFaultGivesItsCauseAndStatus) {
  struct Case {
    const char* file;
    // Without a value the file is removed instead of written.
    std::optional<std::string> content;
    int status;
    const char* message;
  };
  // The first case names no file, so app / "" is the application folder itself and the whole of it
  // is removed. That is why it alone expects status 2, as for a wrong argument.
  const Case cases[] = {
      {"", std::nullopt, 2, "my game"},
      {"StreamingAssets/config.txt", "{oops", 0, "config.txt: parse error at line 1"},
      {"StreamingAssets/config.txt", std::nullopt, 0, "config.txt"},
      {"Fenmo/Lua/Main.lua", std::nullopt, 1, "cannot open Main.lua"},
      {"Fenmo/Lua/Main.lua", "function Main() error('sunk') end", 1, "Main.lua:1: sunk\nstack traceback:"},
      {"Fenmo/Lua/Main.lua", "error('aground')", 1, "Main.lua:1: aground"},
      {"Fenmo/Lua/Main.lua", "function main() end", 1,
       "error: Main.lua defines no global function Main, which the host calls to start the scripts; it "
       "defines "
       "\"main\" instead: names differ in case, so rename it Main\n"},
      {"Fenmo/Lua/Main.lua", "Start = function() end", 1,
       "error: Main.lua defines no global function Main, which the host calls to start the scripts: define "
       "it "
       "there\n"},
      {"Fenmo/Lua/Main.lua", "function Main() Engine.OnFrame(function() Util.Uid() end) end", 1,
       "Main.lua:1: Util.Uid: argument 1"},
      {"Fenmo/Lua/Main.lua", "function Main() assert(not pcall(Util.Uid)) print('caught') end", 0, "caught"},
      {"StreamingAssets/config.txt", ConfigText({{"LuaBundleMode", "true"}}), 1,
       "lua\": the file is too short"},
      {"Builtin/Prefabs/GameManager.template.json", R"({"components": [{"type": "Mian"}]})", 1,
       "GameManager.template.json: components[0].type: unknown component \"Mian\""},
      {"Builtin/settings.json", R"({"scenes": ["Gone"]})", 1, "Gone.scene.json"},
  };
  for (const Case& each : cases) {
    // Everything is rebuilt for each case, so that the case's own file is the only fault and
    // nothing is left from the case before.
    fs::remove_all(app);
    SetUp();
    PutMain("function Main() end");
    // Three bytes where the script bundle belongs. Folder mode does not open it, so it matters
    // only to the case that sets LuaBundleMode, which expects "the file is too short".
    PutFile(app / "StreamingAssets/lua", "abc");
    // Both arms of a conditional expression must agree in type, so the number that remove_all
    // returns is cast to void.
    each.content ? PutFile(app / each.file, *each.content) : void(fs::remove_all(app / each.file));
    Program program = Start();
    EXPECT_EQ(program.Wait(), each.status) << program.Output();
    EXPECT_THAT(program.Output(), HasSubstr(each.message));
  }
}

// A Main.lua that is not where the mode looks is named with the place, and without the loader's traceback.
TEST_F(ProgramTest, AMissingMainLuaIsNamedWithWhereItWasLookedFor) {
  // The folder differs from Fenmo/Lua in case alone, so this needs a file system that tells the
  // two apart.
  PutFile(app / "Fenmo/lua/Main.lua", "function Main() end");
  Program misplaced = Start();
  EXPECT_EQ(misplaced.Wait(), 1);
  // The "\n~" at the end of the expected text means that the next line of output already begins
  // with a tilde, as "~GameManager was destroyed" does. A traceback after the error would come
  // between and fail the match. The checks below use the same ending.
  EXPECT_THAT(
      misplaced.Output(),
      HasSubstr(fmt::format("error: cannot open Main.lua: it is not among the application's scripts; in "
                            "folder mode scripts are looked for in {} and {}\n~",
                            (app / "Fenmo/Lua").string(), (app / "Fenmo/LuaLib").string())));

  // Gives the packer a script to pack, so that there is a bundle which opens but holds no
  // Main.lua.
  PutFile(app / "Fenmo/Lua/Game.lua", "return 1");
  PackScripts(true);
  PutFile(app / "StreamingAssets/config.txt", ConfigText({{"LuaBundleMode", "true"}}));
  Program packedWithout = Start();
  EXPECT_EQ(packedWithout.Wait(), 1);
  EXPECT_THAT(packedWithout.Output(),
              HasSubstr("LuaFileUtils Load failed luaCode is null fileName = Main.lua\n"));
  EXPECT_THAT(packedWithout.Output(),
              HasSubstr("error: cannot open Main.lua: it is not among the application's scripts; in bundle "
                        "mode it would be in the bundle \"lua\", which does not hold it\n~"));

  // Now the bundle itself is missing, and the message has to change from "does not hold it" to
  // "did not open".
  fs::remove(app / "StreamingAssets/lua");
  Program unpacked = Start();
  EXPECT_EQ(unpacked.Wait(), 1);
  EXPECT_THAT(unpacked.Output(), HasSubstr("error: cannot open Main.lua: in bundle mode it would be in the "
                                           "bundle \"lua\", which did not open\n~"));

  // Packed scripts that folder mode passes over are named with the setting that reads them.
  PutMain("function Main() end");
  PackScripts();
  // LuaBundleMode is left out, so the host stays in folder mode and finds no loose scripts, since
  // PackScripts removed them.
  PutFile(app / "StreamingAssets/config.txt", ConfigText({{"UpdateMode", "true"}}));
  Program folderMode = Start();
  EXPECT_EQ(folderMode.Wait(), 1);
  EXPECT_THAT(
      folderMode.Output(),
      HasSubstr(fmt::format("; {} holds packed scripts, which only bundle mode reads: set LuaBundleMode "
                            "to \"true\" in config.txt to read them\n~",
                            (app / "StreamingAssets/lua").string())));

  // Nor is that setting named where it is on already, or where the packed scripts hold no Main.lua either.
  fs::remove_all(user / "StreamingAssets");
  // A plain file in the folder's place keeps a folder of that name from being made there.
  PutFile(user / "StreamingAssets", "not a folder");
  PutFile(app / "StreamingAssets/config.txt",
          ConfigText({{"UpdateMode", "true"}, {"LuaBundleMode", "true"}}));
  Program noDataFolder = Start();
  EXPECT_EQ(noDataFolder.Wait(), 1);
  EXPECT_THAT(noDataFolder.Output(),
              AllOf(HasSubstr(", as the data folder that bundle mode reads does not exist\n~"),
                    Not(HasSubstr("set LuaBundleMode"))));
  // The file has to go before PackScripts runs, which makes a folder at the same path.
  fs::remove(user / "StreamingAssets");
  // The earlier packing removed the script folder, so Game.lua is the only script in the new
  // bundle.
  PutFile(app / "Fenmo/Lua/Game.lua", "return 1");
  PackScripts(true);
  PutFile(app / "StreamingAssets/config.txt", ConfigText());
  Program withoutMain = Start();
  EXPECT_EQ(withoutMain.Wait(), 1);
  EXPECT_THAT(withoutMain.Output(),
              AllOf(HasSubstr("error: cannot open Main.lua: it is not among the application's "
                              "scripts; in folder mode"),
                    Not(HasSubstr("set LuaBundleMode"))));
}

// A folder in a script's place, or a link to one, is said to be one, at the line that asked for the script,
// and not taken for a script that is not there.
TEST_F(ProgramTest, AFolderWhereAScriptGoesIsNamedAsOne) {
  const fs::path target = folder / "elsewhere";
  PutFile(target / "mine.txt", "a folder of files");
  const struct {
    const char* script;
    bool isLink;
    // A format string with one place left for the script's path. The link's case is formatted once
    // already to put in its target, so its "{{}}" comes out as the "{}" that the check fills.
    std::string error;
  } cases[] = {
      {"Main.lua", false, "error: cannot read \"{}\": it is a folder, not a script\n"},
      {"Main.lua", true,
       fmt::format("error: cannot read \"{{}}\": it is a link to the folder \"{}\", not a script\n",
                   target.string())},
      {"Game/words.lua", false, "error: Main.lua:2: cannot read \"{}\": it is a folder, not a script\n"},
  };
  for (const auto& [script, isLink, error] : cases) {
    SCOPED_TRACE(script);
    fs::remove_all(app);
    SetUp();
    // Packed scripts beside them, which are not what is wrong.
    PutMain("function Main() end");
    PackScripts();
    PutMain("function Main()\n  require 'Game/words'\nend");
    const fs::path place = app / "Fenmo/Lua" / script;
    fs::remove(place);
    CreateFolder(place.parent_path());
    isLink ? fs::create_directory_symlink(target, place) : PutFile(place / "mine.txt", "a folder of files");
    Program program = Start();
    EXPECT_EQ(program.Wait(), 1);
    // The hints for a script that is absent must not appear, although packed scripts lie ready to
    // prompt the one about LuaBundleMode.
    EXPECT_THAT(program.Output(), AllOf(HasSubstr(fmt::format(fmt::runtime(error), place.string())),
                                        Not(HasSubstr("not among")), Not(HasSubstr("LuaBundleMode"))));
  }
}

// Each count line gives the repeats since the error's last line, so with the first coming of each run of
// repeats they add up to every error that the hook raised.
TEST_F(ProgramTest, AnErrorEveryFrameIsWrittenOnceAndThenCounted) {
  // 'sunk' is raised in frames 1 to 250 except frame 100, which raises 'holed', and again in
  // frames 341 to 350. That makes 249 and 10 errors, with 90 quiet frames between them.
  PutMain(R"(function Main()
               local n = 0
               Engine.OnFrame(function()
                 n = n + 1
                 if n == 100 then error('holed') end
                 if n <= 250 or (n > 340 and n <= 350) then error('sunk') end
               end)
             end)");
  // 400 frames at 60 a second are about 6.7 s of game time, which leaves room for the count that
  // follows the last error.
  Program program = Start({"--frames", "400", "--fixed-step", std::to_string(1.0 / 60)});
  EXPECT_EQ(program.Wait(), 1);
  const std::string output = program.Output();

  // 'sunk' stops for 1.5 s and comes again, when it is written in full once more.
  EXPECT_EQ(Occurrences(output, "stack traceback:"), 3) << output;
  EXPECT_EQ(Occurrences(output, "error: Main.lua:5: holed\nstack traceback:"), 1);
  // Two and not three: the single 'holed' in frame 100 does not break the first run of 'sunk' in
  // two.
  EXPECT_EQ(Occurrences(output, "error: Main.lua:6: sunk\nstack traceback:"), 2);
  constexpr std::string_view countLine = "error: Main.lua:6: sunk (the same error ";
  int counted = 0;
  int lines = 0;
  for (std::string_view line : Split(output, "\n")) {
    if (!line.starts_with(countLine)) continue;
    ++lines;
    line.remove_prefix(countLine.size());
    // The number stands between the prefix and the next space. If it cannot be read, -1000 throws
    // the sum off far enough that the total below fails.
    counted += ParseNumber<int>(line.substr(0, line.find(' '))).value_or(-1000);
    // The whole rest of the line has to match, so each count covers less than two seconds.
    EXPECT_THAT(std::string(line), testing::MatchesRegex("[0-9]+ more times? in [01]\\.[0-9] s\\)"));
  }
  // The 2 are the errors written in full at the start of each run, which no count line includes.
  EXPECT_EQ(counted + 2, 249 + 10);
  // Once a second while it keeps coming, once more when it stops, and once for the second run.
  EXPECT_EQ(lines, 4 + 1 + 1);
}

TEST_F(ProgramTest, ASettingThatTheHostDoesNotReadIsNamedWithWhatFollows) {
  PutMain("function Main() print('started') end");
  std::string config = ConfigText();
  // The unknown keys are put in right after the opening brace, ahead of the known ones. Only the
  // first is near enough to a real key for the host to suggest one.
  PutFile(app / "StreamingAssets/config.txt",
          ReplaceAll(config, "{", R"({"UpdatMode": "true", "Comment": "the first try", )"));
  Program extra = Start();
  EXPECT_EQ(extra.Wait(), 0);
  EXPECT_THAT(
      extra.Output(),
      testing::AllOf(HasSubstr("started"),
                     HasSubstr("warning: config.txt: the host reads no key \"UpdatMode\"; the nearest "
                               "that it reads is \"UpdateMode\"\n"),
                     HasSubstr("warning: config.txt: the host reads no key \"Comment\"\n")));

  // The misspelt key was to switch bundle mode on.
  PackScripts();
  config = ConfigText({{"UpdateMode", "true"}, {"LuaBundleMode", "true"}});
  // The quotes are part of what is replaced, so only the complete key is changed. The file stays
  // valid JSON and still sets UpdateMode, which the host then does not use.
  PutFile(app / "StreamingAssets/config.txt", ReplaceAll(config, "\"LuaBundleMode\"", "\"LuaBundleMod\""));
  Program misspelt =
      Start({"--frames", "50", "--fixed-step", "0.02", "--screenshot", folder / "misspelt.png"});
  EXPECT_EQ(misspelt.Wait(), 1);
  EXPECT_THAT(
      misspelt.Output(),
      testing::AllOf(
          HasSubstr(
              "warning: config.txt: the host reads no key \"LuaBundleMod\"; the nearest that it reads is "
              "\"LuaBundleMode\"\n"),
          HasSubstr("\"LuaBundleMode\" is missing; the keys from \"LuaBundleMode\" on keep their built-in "
                    "defaults, not the file's values of UpdateMode,"),
          HasSubstr(fmt::format("error: cannot open Main.lua: it is not among the application's scripts; in "
                                "folder mode scripts are looked for in {} and ",
                                (app / "Fenmo/Lua").string())),
          HasSubstr("; this may follow from the error in config.txt above: mend that first\n")));
  // The window shows the error in config.txt first, and then the failure that may follow from it, whose
  // lines are those of the same failure alone.
  PutFile(app / "StreamingAssets/config.txt", ConfigText());
  // The same packed scripts are still there and the script folder is still gone, so with a sound
  // config.txt the missing Main.lua is the only failure on the panel.
  Program alone = Start({"--frames", "50", "--fixed-step", "0.02", "--screenshot", folder / "alone.png"});
  EXPECT_EQ(alone.Wait(), 1);
  std::vector<std::vector<Color32>> both = PanelLines(folder / "misspelt.png");
  std::vector<std::vector<Color32>> later = PanelLines(folder / "alone.png");
  // Guards the call of front() below, which needs at least one line.
  ASSERT_FALSE(later.empty());
  auto laterStarts = std::ranges::find(both, later.front());
  // Has to be checked apart from the next line: if nothing were found, the distance to the end
  // would be above 0 as well.
  EXPECT_NE(laterStarts, both.end());
  // A distance above 0 means that at least one other line, from the error in config.txt, stands
  // above the failure.
  EXPECT_GT(laterStarts - both.begin(), 0);

  // A Main.lua without Main is its own fault, whatever the settings.
  PutFile(app / "StreamingAssets/config.txt", ReplaceAll(ConfigText(), "\"UpdateMode\"", "\"UpdatMode\""));
  PutMain("function main() end");
  Program noMain = Start();
  EXPECT_EQ(noMain.Wait(), 1);
  EXPECT_THAT(noMain.Output(),
              testing::AllOf(HasSubstr("so rename it Main\n"), Not(HasSubstr("may follow"))));
}

// Run from a bare login, without a sound device, a session or a display, the terminal shows the host's
// lines alone: each of them is in the log file too, where the libraries' lines would not be.
TEST_F(ProgramTest, WithoutSoundOrADisplayOnlyTheHostSpeaks) {
  PutFile(app / "Builtin/beep.wav", SteadyWav(1000, 4410));
  // Draws text and plays two sounds, to bring up the libraries that might write to the terminal.
  // The host's own remark on silence is still expected just once.
  PutMain(R"(function Main()
               local canvas = Engine.SceneObject.New("Canvas"):AddComponent("Canvas")
               Engine.SceneObject.New("Greeting", canvas.transform):AddComponent("Text").text = "Hello, sea"
               LuaHelper.GetSoundManager():PlayAudio(Engine.Load("beep"), 1, false, false)
               LuaHelper.GetSoundManager():PlayAudio(Engine.Load("beep"), 2, false, false)
             end)");
  // Passed with Inherit::Alone as the child's whole environment, so the display and session of
  // whoever runs the tests do not reach it. HOME points into the temporary folder.
  const std::vector<std::string> bare = {"PATH=/usr/bin:/bin", "HOME=" + (folder / "home").string()};
  // Reads the log file as it is now, so it must be called after its program has ended and before
  // the next one starts with the same user folder.
  auto hostLinesAlone = [&](const Program& program) {
    // The transparent comparison lets contains look up a string_view without making a string of
    // it.
    std::set<std::string, std::less<>> logged;
    const std::string file = ReadFile(user / "Log/output_log.txt");
    const std::string output = program.Output();
    for (std::string_view line : Split(file, "\n")) {
      // After the time stamp, "yyyy-MM-dd HH:mm:ss: ".
      logged.emplace(line.size() > 21 && line[4] == '-' && line[19] == ':' ? line.substr(21) : line);
    }
    for (std::string_view line : Split(output, "\n", EmptyPieces::Drop)) {
      // The terminal's lines may carry a label that the log's lines lack, so it is taken off
      // before the two are compared.
      for (std::string_view label : {"error: ", "warning: "}) {
        if (line.starts_with(label)) line.remove_prefix(label.size());
      }
      EXPECT_TRUE(logged.contains(line)) << "not the host's: " << line;
    }
  };
  const std::vector<std::string> frames = {"--frames", "30", "--fixed-step", "0.02", "--user-dir", user};

  std::vector<std::string> headless = {BuiltProgram("fenmo"), app, "--headless", "--screenshot",
                                       folder / "shot.png"};
  headless.insert(headless.end(), frames.begin(), frames.end());
  Program quiet(headless, bare, {}, Program::Inherit::Alone);
  EXPECT_EQ(quiet.Wait(), 0) << quiet.Output();
  hostLinesAlone(quiet);
  EXPECT_EQ(Occurrences(quiet.Output(), "plays silent"), 1) << quiet.Output();

  Program windowless({BuiltProgram("fenmo"), app, "--user-dir", user}, bare, {}, Program::Inherit::Alone);
  EXPECT_EQ(windowless.Wait(), 1);
  // Compares the complete output, so any line from a library would fail it as well.
  EXPECT_EQ(windowless.Output(),
            "error: cannot open a window (there is no display); run with --headless to do without one\n");

  // A device that no machine has stands for a machine without sound.
  Program server({"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1024x768x24 2>/dev/null"});
  // Declared before the first ASSERT that could leave the test, so the server is ended by SIGTERM
  // on that path too and has the chance to tidy up.
  ScopeExit removeItsSocket([&] {
    server.Signal(SIGTERM);
    server.Wait();
  });
  // The newline shows that the number is complete; without it "12" might be read as "1".
  ASSERT_TRUE(server.WaitForOutput("\n"));
  std::vector<std::string> withDisplay = bare;
  withDisplay.insert(withDisplay.end(), {"DISPLAY=:" + std::string(Trim(server.Output())), "AUDIODEV=hw:99"});
  std::vector<std::string> windowed = {BuiltProgram("fenmo"), app};
  windowed.insert(windowed.end(), frames.begin(), frames.end());
  Program silent(windowed, withDisplay, {}, Program::Inherit::Alone);
  EXPECT_EQ(silent.Wait(), 0) << silent.Output();
  hostLinesAlone(silent);
  EXPECT_EQ(Occurrences(silent.Output(), "so the game is silent"), 1) << silent.Output();
}

TEST_F(ProgramTest, OptionsReachTheScriptsOrAreRefusedByName) {
  PutMain(R"(function Main()
               Engine.OnLateFrame(function()
                 print(Engine.Time.real, Engine.Screen.width, Util.IsWifi, Util.NetAvailable, Util.DataZipPath:sub(-4),
                       Engine.Application.platform == Engine.PlatformKind.Android)
               end)
             end)");
  // 8 frames of 250 s end at 2000 s, and "2250" would betray a ninth. The leading plus signs are
  // accepted. On a mobile network the script sees no wifi but does see a network.
  Program program = Start({"--frames", "+8", "--fixed-step", "+250", "--screen", "640x480", "--platform",
                           "android", "--network", "mobile"});
  EXPECT_EQ(program.Wait(), 0);
  EXPECT_THAT(program.Output(),
              testing::AllOf(HasSubstr("2000\t640\tfalse\ttrue\tZips\ttrue"), Not(HasSubstr("2250"))));
  // The optional modules that a game lacks are named in one line.
  EXPECT_EQ(Occurrences(program.Output(), "going on without"), 1);
  EXPECT_THAT(program.Output(),
              HasSubstr("going on without the Lua modules pb, sproto.core, protobuf_c: neither "
                        "the Native folder nor Lua's C path holds such a library\n"));

  // Each range's ends are taken. No frame at all leaves the scripts unstarted, which is said.
  Program longest = Start({"--frames", "2", "--fixed-step", "3600", "--screen", "8192x1"});
  EXPECT_EQ(longest.Wait(), 0) << longest.Output();
  EXPECT_THAT(longest.Output(), HasSubstr("7200\t8192\t"));
  Program none = Start({"--frames", "0"});
  EXPECT_EQ(none.Wait(), 1);
  EXPECT_THAT(none.Output(),
              testing::AllOf(HasSubstr("error: --frames 0 ran out before the scripts started: the start "
                                       "was still reading config.txt\n"),
                             Not(HasSubstr("2000"))));

  // Each refusal names the option and says what is wrong with the value, and no more than is true of it.
  const std::string frames = "is not in the range of a number of frames, from 0 to 9223372036854775807";
  const std::string step = "is out of range: a frame takes more than 0 and at most 3600 seconds";
  const std::string whole = "is not a whole number of frames: write one in digits, such as 600";
  // 9223372036854775808 is one more than a signed 64-bit number can hold. 1e-400 is too small for
  // a double, yet it is written as a number, so it is refused for its range and not for its form.
  const std::pair<std::vector<std::string>, std::string> refusals[] = {
      {{"--screen", "640"}, R"(--screen: "640" is not a size such as 1280x720)"},
      {{"--screen", "8193x1"}, R"(--screen: "8193x1" is not a size such as 1280x720, of up to 8192 a side)"},
      {{"--platform", "ios"}, "--platform: ios not in {android,linux,windows}"},
      {{"--frames", "1.5"}, R"(--frames: "1.5" )" + whole},
      {{"--frames", "1e3"}, R"(--frames: "1e3" )" + whole},
      {{"--frames", "+-5"}, R"(--frames: "+-5" )" + whole},
      {{"--frames", "-1"}, R"(--frames: "-1" )" + frames},
      {{"--frames", "9223372036854775808"}, R"(--frames: "9223372036854775808" )" + frames},
      {{"--fixed-step", "0"}, R"(--fixed-step: "0" )" + step},
      {{"--fixed-step", "-0.5"}, R"(--fixed-step: "-0.5" )" + step},
      {{"--fixed-step", "3600.5"}, R"(--fixed-step: "3600.5" )" + step},
      {{"--fixed-step", "1e-400"}, R"(--fixed-step: "1e-400" )" + step},
      {{"--fixed-step", "abc"}, R"(--fixed-step: "abc" is not a number of seconds, such as 0.02)"},
      {{"--fixed-step", "nan"}, R"(--fixed-step: "nan" is not a number of seconds)"},
      {{"--speed", "1"}, "--speed"}};
  for (const auto& [options, said] : refusals) {
    Program refused = Start(options);
    EXPECT_EQ(refused.Wait(), 2);
    EXPECT_THAT(refused.Output(), HasSubstr(said));
  }
}

TEST_F(ProgramTest, StoredSettingsSurviveAKill) {
  // The raw string leaves '\0\255' for Lua to read, which makes a zero byte and a byte that is not
  // valid UTF-8. Both have to come back, so the length is what gets printed.
  PutMain(R"(function Main()
               local stored = Engine.StoredSettings
               print('had', stored.GetInt('coins', -1), stored.GetFloat('volume'), #stored.GetString('raw'), stored.GetString('coins', 'none'))
               stored.SetInt('coins', 7) stored.SetFloat('volume', 0.5) stored.SetString('raw', '\0\255')
               Engine.StartRoutine(function() Engine.WaitFrame() print('a frame later') end)
             end)");
  {
    // The script never quits, and the block ends this Program while it is still running, with
    // neither Wait nor SIGTERM. What it stored has to be on disk by then.
    Program killed = Start({});
    // The line comes a frame after the settings were made, so the host has had that frame in which
    // to store them.
    ASSERT_TRUE(killed.WaitForOutput("a frame later"));
    EXPECT_THAT(killed.Output(), HasSubstr("had\t-1\t0\t0\tnone"));
  }
  Program interrupted = Start({});
  // 'coins' was stored as an integer, so asking for it as a string still gives the default 'none'.
  EXPECT_TRUE(interrupted.WaitForOutput("had\t7\t0.5\t2\tnone"));
  // Unlike the first run, this one is asked to stop, and has to do so with status 0.
  interrupted.Signal(SIGTERM);
  EXPECT_EQ(interrupted.Wait(), 0);
}

TEST_F(ProgramTest, ANativeModuleIsOpenedWhenItsLibraryIsThere) {
  PutFile(app / "Native/pb.so", ReadFile(BuiltProgram("../tests/pb.so")));
  // The script requires nothing: the host itself has to have opened the module before it calls
  // Main.
  PutMain("function Main() print(package.loaded.pb) end");
  Program program = Start();
  EXPECT_EQ(program.Wait(), 0);
  EXPECT_THAT(program.Output(), testing::AllOf(HasSubstr("the test's own pb"),
                                               HasSubstr("without the Lua modules sproto.core, protobuf_c:"),
                                               Not(HasSubstr("modules pb"))));
}

// A library or script in the folder that the host starts from, or in a folder that LUA_PATH or LUA_CPATH
// names, never runs; the application's scripts, its Native folder and the system's modules still load.
TEST_F(ProgramTest, NothingFromTheWorkingFolderRunsInFolderOrBundleMode) {
  const fs::path work = folder / "work";
  // The first two are names of optional modules that the host looks for by itself, and the script
  // asks for the third. The library's mark is left by its constructor, which runs as soon as it is
  // loaded, so a load shows under any of these names.
  for (const char* name : {"pb.so", "protobuf_c.so", "helper.so"}) {
    PutFile(work / name, ReadFile(BuiltProgram("../tests/intruder.so")));
  }
  PutFile(work / "Missing.lua",
          "print(\"the working folder's script ran\") io.open('script ran', 'w'):close()");
  PutFile(app / "Native/pb.so", ReadFile(BuiltProgram("../tests/pb.so")));
  PutFile(app / "Fenmo/Lua/Hall/View.lua", "return 'view'");
  PutMain(R"lua(
    function Main()
      print('loaded', package.loaded.pb, (pcall(require, 'Missing')), (pcall(require, 'helper')),
            require('Hall.View'), type(require('mime.core').b64), require('re').match('ab', "'a'"),
            require('cjson').encode({1}))
      Util.ApplicationQuit()
    end)lua");
  // The paths name the working folder in relative and absolute form, and ";;" stands for Lua's
  // default path. There is no frame limit, as the script quits by itself.
  auto startInWork = [&] {
    return Program({BuiltProgram("fenmo"), app, "--headless", "--user-dir", user},
                   {fmt::format("LUA_PATH=./?.lua;?.lua;{}/?.lua;;", work.string()),
                    fmt::format("LUA_CPATH=./?.so;?.so;{}/?.so;;", work.string())},
                   work);
  };
  auto expectNothingFromWork = [&](Program& program, std::string_view pb) {
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_THAT(
        program.Output(),
        testing::AllOf(HasSubstr(fmt::format("loaded\t{}\tfalse\tfalse\tview\tfunction\t2\t[1]\n", pb)),
                       Not(HasSubstr("the working folder's"))));
    // The files are looked for as well as the printed text, since code could run without its
    // output being seen.
    EXPECT_FALSE(fs::exists(work / "library ran"));
    EXPECT_FALSE(fs::exists(work / "script ran"));
  };

  Program plain = startInWork();
  expectNothingFromWork(plain, "the test's own pb");

  ASSERT_EQ(
      Program({BuiltProgram("fenmo-pack"), "--lua", app / "Fenmo/Lua", "--out", app / "StreamingAssets"})
          .Wait(),
      0);
  fs::remove_all(app / "Fenmo");
  // Now the only pb.so on offer is the one in the working folder, so the right result is that pb
  // stays nil.
  fs::remove_all(app / "Native");
  CreateFolder(user / "StreamingAssets");
  PutFile(app / "StreamingAssets/config.txt",
          ConfigText({{"UpdateMode", "true"}, {"LuaBundleMode", "true"}}));
  Program packed = startInWork();
  expectNothingFromWork(packed, "nil");
}

// Without --user-dir the user's data goes to the XDG data folder, or else to .local/share in the home folder
// that HOME or the user database gives. A relative folder counts as unset: it would lie in the working
// folder, whose bundles and scripts would then run. With no folder at all the program stops.
TEST_F(ProgramTest, TheDefaultUserFolderIsNeverTheWorkingFolders) {
  PutMain("function Main() end");
  const fs::path work = folder / "work";
  const std::string data = (folder / "data").string();
  const std::string home = (folder / "home").string();
  const fs::path listedHome = folder / "listed";
  // An empty userFolder marks a case in which the host must refuse to start. Its output then has
  // to hold each of the messages and point to --user-dir.
  struct Case {
    std::vector<std::string> environment;
    // The user database's entries when the program runs as a user of its own, 54321.
    std::optional<std::string> database;
    fs::path userFolder;
    std::vector<std::string> messages;
    std::vector<std::string> options;
  };
  // The fields of a passwd entry are name, password, user, group, comment, home and shell; the
  // home is the one that the host should fall back on.
  const std::string listed = fmt::format("fisher:x:54321:54321::{}:/bin/sh\n", listedHome.string());
  const std::string unlisted = "root:x:0:0:root:/root:/bin/sh\n";
  const Case cases[] = {
      {{"XDG_DATA_HOME=" + data, "HOME=" + home}, std::nullopt, data + "/fenmo/my game", {}},
      {{"XDG_DATA_HOME=data", "HOME=" + home}, std::nullopt, home + "/.local/share/fenmo/my game", {}},
      {{}, listed, listedHome / ".local/share/fenmo/my game", {}},
      {{"XDG_DATA_HOME=data", "HOME=home"}, listed, listedHome / ".local/share/fenmo/my game", {}},
      {{}, unlisted, {}, {"HOME is not set", "user database", "54321"}},
      {{"XDG_DATA_HOME=data", "HOME=home"}, unlisted, {}, {"\"data\"", "\"home\"", "user database"}},
      {{}, unlisted, folder / "given", {}, {"--user-dir", folder / "given"}},
  };

  for (const Case& each : cases) {
    // None but the working folder is made again, so the host has to create the missing parents of
    // its data folder as well.
    for (const fs::path& made : {work, folder / "data", folder / "home", listedHome}) fs::remove_all(made);
    CreateFolder(work);
    std::vector<std::string> arguments = {BuiltProgram("fenmo"), app, "--headless", "--frames", "2"};
    arguments.insert(arguments.end(), each.options.begin(), each.options.end());
    if (each.database) {
      // In a user namespace of its own the test may mount a user database over the system's; a second
      // one inside runs the program as user 54321, whom that database alone may list.
      PutFile(folder / "passwd", *each.database);
      // The shell takes the first argument after the script as $0, here the passwd file, and the
      // rest as "$@", which is the host's command line.
      const char* mountAndRun =
          R"(mount --bind "$0" /etc/passwd && exec unshare --user --map-user=54321 "$@")";
      const std::vector<std::string> asItsOwnUser = {
          "unshare", "--user", "--map-root-user", "--mount", "sh", "-c", mountAndRun, folder / "passwd"};
      // Tries the complete chain of commands on "true" first, so that a machine which forbids
      // namespaces skips the test instead of failing it.
      std::vector<std::string> probe = asItsOwnUser;
      probe.push_back("true");
      if (Program(probe).Wait() != 0) GTEST_SKIP() << "this machine gives the test no user namespaces";
      // The host's arguments follow the wrapper's, so the shell gets them as "$@".
      arguments.insert(arguments.begin(), asItsOwnUser.begin(), asItsOwnUser.end());
    }
    std::vector<std::string> environment = each.environment;
    environment.push_back("PATH=/usr/bin:/bin");
    Program program(arguments, environment, work, Program::Inherit::Alone);
    // The loop variable is a reference into the array, so the difference of the addresses is the
    // case's index.
    SCOPED_TRACE(fmt::format("case {}", &each - cases));
    if (each.userFolder.empty()) {
      EXPECT_EQ(program.Wait(), 2);
      for (const std::string& message : each.messages) EXPECT_THAT(program.Output(), HasSubstr(message));
      EXPECT_THAT(program.Output(), HasSubstr("--user-dir"));
    } else {
      EXPECT_EQ(program.Wait(), 0) << program.Output();
      EXPECT_TRUE(fs::exists(each.userFolder / "Log/output_log.txt")) << program.Output();
    }
    // Holds for refused starts as well: not even a log may land in the working folder.
    EXPECT_TRUE(fs::is_empty(work));
  }
}

// A home that the user database names but that is not there cannot hold the default folder, which nobody
// (user 65534) may make, and that too is the command line's to mend.
TEST_F(ProgramTest, ADefaultUserFolderThatCannotBeMadeIsTheCommandLinesToMend) {
  PutMain("function Main() end");
  const passwd* nobody = getpwuid(65534);
  ASSERT_TRUE(nobody);
  // Copied at once, because getpwuid returns storage that a later lookup may overwrite.
  const fs::path home = nobody->pw_dir;
  if (fs::exists(home)) GTEST_SKIP() << "user 65534 has a home here: " << home;
  // The host will run as this user and must be able to write here. lchown changes a link itself
  // and not its target. Giving files away takes root's rights, without which the test fails at
  // this point. Files written after the loop would not be covered.
  for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
    ASSERT_EQ(lchown(entry.path().c_str(), 65534, 65534), 0) << entry.path();
  // The iterator visits what is in the folder but not the folder itself, in which the user folder
  // has yet to be made.
  ASSERT_EQ(lchown(folder.Path().c_str(), 65534, 65534), 0);
  auto startAsNobody = [&](const std::vector<std::string>& options) {
    std::vector<std::string> arguments = {"setpriv",
                                          "--reuid=65534",
                                          "--regid=65534",
                                          "--clear-groups",
                                          BuiltProgram("fenmo"),
                                          app,
                                          "--headless",
                                          "--frames",
                                          "2"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return Program(arguments, {"PATH=/usr/bin:/bin"}, folder.Path(), Program::Inherit::Alone);
  };

  Program homeless = startAsNobody({});
  EXPECT_EQ(homeless.Wait(), 2);
  EXPECT_THAT(
      homeless.Output(),
      HasSubstr(fmt::format("--user-dir: there is no folder for the user's data by default: cannot "
                            "create the folder \"{0}/.local/share/fenmo/my game\": Permission denied, "
                            "as the home folder \"{0}\" that the user database gives does not exist; "
                            "name one with --user-dir\n",
                            home.string())));
  // The same user and command succeed once a folder is named that this user can create, so the
  // refusal above was due to the default folder alone.
  Program given = startAsNobody({"--user-dir", user});
  EXPECT_EQ(given.Wait(), 0) << given.Output();
  EXPECT_TRUE(fs::exists(user / "Log/output_log.txt"));
}

}  // namespace
}  // namespace fenmo
