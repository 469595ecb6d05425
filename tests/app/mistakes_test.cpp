/*
 * Starts the built program on small applications that each hold some mistake, and compares what it
 * prints with the message that should lead their author to the remedy. Run serves the applications
 * of loose files: it writes Main.lua, runs a few frames and returns the output. The tests of
 * bundles pack their files first, turn on the update mode in config.txt and start the program
 * themselves. CountOf checks that a message is not repeated, and HasWhole that a traceback ends
 * where it should. Where a message offers code, a test runs that code and looks for the object in
 * a screenshot.
 */
#include <unistd.h>

#include <regex>

#include "host/app_const.h"
#include "pack/bundles.h"
#include "support/fixture.h"
#include "support/pixels.h"
#include "support/program.h"

namespace fenmo {
namespace {

// A newcomer's application, headless and for a few frames: each mistake must say what is wrong.
class MistakesTest : public testing::Test {
 protected:
  // Runs before each test and gives it a config.txt with the defaults of ConfigText, under which
  // scripts and assets are loose files. The tests of bundles write the file again with the update
  // mode on.
  void SetUp() override { PutFile(app / "StreamingAssets/config.txt", ConfigText()); }

  // Returns the program's output, once it has ended with `status`.
  std::string Run(std::string_view main, int status = 0, std::vector<std::string> options = {}) const {
    // Replaces the script of an earlier run, so a test may call Run several times on the same
    // application. Other files of the application stay from run to run.
    PutFile(app / "Fenmo/Lua/Main.lua", main);
    // The fixed arguments go in front of the caller's, which therefore follow the frame count and
    // step. With 3 frames of 0.02 seconds, a run covers 0.06 seconds of game time.
    options.insert(options.begin(), {BuiltProgram("fenmo"), app, "--headless", "--user-dir", user, "--frames",
                                     std::to_string(frames), "--fixed-step", "0.02"});
    Program program(options);
    // An EXPECT and not an ASSERT, since an ASSERT returns without a value and cannot stand in a
    // function that returns one. After a wrong status the caller still gets the output and checks
    // it.
    EXPECT_EQ(program.Wait(), status) << program.Output();
    return program.Output();
  }

  // More than one, so that a message which a frame hook provokes has the chance to repeat. A test
  // may raise it before it calls Run.
  int frames = 3;
  // Must be declared before app and user, whose initial values are made from it: members are
  // initialised in the order of their declaration.
  TempFolder folder;
  const fs::path app = folder / "game";
  // Lies beside the application and not in it, so that messages which name both the data folder
  // and the package show two different paths.
  const fs::path user = folder / "user";
};

// The search resumes one character after the start of a match, so matches that overlap count
// separately: "aa" is in "aaa" twice. An empty piece would match at each position and at the end.
size_t CountOf(std::string_view text, std::string_view piece) {
  size_t count = 0;
  for (size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

// Whether `output` holds `written` as a whole, with no further frame of a traceback after it.
bool HasWhole(std::string_view output, std::string_view written) {
  // Looks at the first place where the text stands and no further.
  size_t at = output.find(written);
  // The frames of a traceback are lines that start with a tab. Since the expected texts end with a
  // line break, a tab right after one means that the traceback goes on with a frame that was not
  // expected. Where the text ends the output, the rest is empty and the check passes.
  return at != std::string_view::npos && !output.substr(at + written.size()).starts_with('\t');
}

// Has a width and a height, without which the SVG reader refuses a drawing, as the file "unsized"
// below shows.
constexpr const char* picture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10"/></svg>)";
// Two units wide and one high, at a hundred pixels a unit.
constexpr std::string_view orangeFish = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
                                        R"(<rect width="200" height="100" fill="#ff8000"/></svg>)";

// Three runs read the assets from loose files: one with misspelt paths and damaged files, one with
// a misspelt class, and one that asks the resource manager, which opens no bundles there. The
// assets are then packed, and a fourth run makes similar mistakes against the bundles. The files
// and messages of each part build on the part before, so the order of the steps matters.
TEST_F(MistakesTest, AMisspeltAssetIsNamedOnceWithWhereItWasLookedForAndTheNearest) {
  PutFile(app / "Builtin/Arts/fish.svg", picture);
  // Exists under the name asked for but holds no picture, so the message must speak of decoding
  // and not of a path that matches nothing.
  PutFile(app / "Builtin/Arts/torn.png", "not a picture");
  PutFile(app / "Builtin/Arts/blank.svg", "");
  PutFile(app / "Builtin/Arts/unsized.svg", "<svg></svg>");
  // Names a component that does not exist, so the template is found but cannot be built.
  PutFile(app / "Builtin/Prefabs/wreck.template.json", R"({"components": [{"type": "Imag"}]})");
  // Of the two loads of 'Arts/fsh', one names a class and the other does not, and a third spells
  // the path in capitals; all three print nil. The wreck is loaded from a frame hook, so that it
  // is asked for again in later frames and the count of its message means something.
  std::string output = Run(R"(function Main()
    print(Engine.Load('Arts/fsh', 'Sprite'), Engine.Load('Arts/fsh'), Engine.Load('ARTS/FSH', 'Sprite'))
    Engine.Load('fish') Engine.Load('Arts/fish', 'AudioClip') Engine.Load('Sea/Deep/nothing')
    Engine.Load('Arts/fish', 'Font') Engine.Load('Arts/fish', 'AudioClip')
    print(Engine.Load('Arts/torn', 'Texture') ~= nil, Engine.Load('Arts/fish', 'Sprite') ~= nil)
    Engine.Load('Arts/blank', 'Texture') Engine.Load('Arts/unsized', 'Sprite')
    Engine.OnFrame(function() Engine.Load('Prefabs/wreck') end)
  end)");
  // The place where a loose asset is looked for, as the messages word it. It names both the
  // application's own folder and the program's.
  const std::string builtin =
      fmt::format(R"(in Builtin (the folder "{}" and the program's own))", (app / "Builtin").string());
  // Builtin is a folder, and a damaged file there is named in it.
  auto cannotLoad = [&](std::string_view path) {
    return fmt::format(R"(cannot load "{}" from the folder "{}": )", path, (app / "Builtin").string());
  };
  // The whole line is compared up to its line break, so nothing may follow the name of the nearest
  // asset.
  EXPECT_EQ(CountOf(output, "Engine.Load: no Sprite matches \"Arts/fsh\" " + builtin +
                                "; the nearest asset is \"Arts/fish\"\n"),
            1)
      << output;
  // The two values "true" belong to the torn picture and to the sound one: a file that cannot be
  // decoded still gives a texture, and the log tells what is wrong with it. The path
  // "Sea/Deep/nothing" resembles no asset, and the message says so instead of offering a poor
  // guess.
  EXPECT_THAT(
      output,
      AllOf(HasSubstr("nil\tnil\tnil\n"), HasSubstr("true\ttrue\n"),
            HasSubstr("nothing matches \"fish\" " + builtin + "; the nearest asset is \"Arts/fish\""),
            HasSubstr("no AudioClip matches \"Arts/fish\" " + builtin +
                      "; it is there, but not as an AudioClip"),
            HasSubstr("no Font matches \"Arts/fish\" " + builtin + "; it is there, but not as a Font"),
            HasSubstr("nothing matches \"Sea/Deep/nothing\" " + builtin + "; nothing there is near it"),
            HasSubstr(cannotLoad("Arts/torn.png") +
                      "cannot decode the picture: it is neither PNG, JPEG nor SVG\n"),
            Not(HasSubstr("matches \"Arts/torn\""))));
  // A drawing is told as one, with what is wrong with it.
  EXPECT_THAT(output, AllOf(HasSubstr(cannotLoad("Arts/blank.svg") +
                                      "cannot decode the SVG picture: the file is empty\n"),
                            HasSubstr(cannotLoad("Arts/unsized.svg") +
                                      "cannot decode the SVG picture: it has no size: give its <svg> element "
                                      "a width and a height above 0, such as "
                                      "width=\"64\" height=\"64\", or a viewBox\n")));
  // Leaves out the class, so it also counts what the load without one would have written. One line
  // in all means that the second load of the path added none.
  EXPECT_EQ(CountOf(output, "matches \"Arts/fsh\""), 1) << output;
  // A damaged file that a script asks for every frame is reported once.
  EXPECT_EQ(
      CountOf(output, cannotLoad("Prefabs/wreck.template.json") +
                          "Prefabs/wreck.template.json: components[0].type: unknown component \"Imag\""),
      1)
      << output;
  // Once for each kind that the path holds no asset of.
  EXPECT_EQ(CountOf(output, "matches \"Arts/fish\""), 2) << output;

  // A misspelt class is an error, and names the class that was probably meant.
  output = Run("function Main() Engine.Load('Arts/fish', 'Spirte') end", 1);
  // Unlike a misspelt path, which gives nil and leaves the status at 0, a misspelt class raises an
  // error in the script, and so the run was expected to end with 1.
  EXPECT_THAT(output, HasSubstr("Engine.Load: unknown asset class \"Spirte\"; the nearest is \"Sprite\"\n"));

  // The resource manager reads bundles only, so in folder mode it gives nil, and says what serves instead.
  output = Run(R"(function Main()
    local resources = LuaHelper.GetResourceManager()
    print(resources:LoadSprite('Arts', 'fish'), resources:LoadPrefab('Prefabs', 'Sea', true),
          resources:LoadAssetBundle('arts'))
  end)");
  EXPECT_THAT(output, AllOf(HasSubstr("update mode not load Arts, fish\n"), HasSubstr("nil\tnil\tnil\n")));
  // The script makes three loads, and the explanation is written for the first of them. Its
  // example is therefore formed from that load's arguments, 'Arts' and 'fish'.
  EXPECT_EQ(CountOf(output,
                    "ResourceManager: bundles are opened only in update mode (\"UpdateMode\": "
                    "\"true\" in config.txt, with the assets packed into bundles), so its loads give "
                    "nil; in folder mode, Engine.Load(\"Arts/fish\") finds a loose asset under "
                    "Builtin by its path\n"),
            1)
      << output;
  // Counts the explanation without its example, so that one worded after the second or third load
  // would be noticed too.
  EXPECT_EQ(CountOf(output, "bundles are opened only in update mode"), 1) << output;

  // Packed, the same assets are in bundles that the resource manager opens by name.
  fs::remove(app / "Builtin/Prefabs/wreck.template.json");
  // Takes the loose assets away from the application as well as handing them to the packer. From
  // here on, a load that succeeds must have found its asset in a bundle.
  fs::rename(app / "Builtin", folder / "assets");
  // The order of the loads matters. The first comes before any bundle of assets is open, and must
  // be told which one to open. In the loop, LoadSprite opens "arts", and the same failing loads
  // are then made a second time to show that their messages do not repeat. After the loop,
  // 'Arts/fish' is found as a Sprite but not as a Font. The last lines use the wrong isPrefab
  // flag, a damaged bundle, a damaged picture, and names that a bundle does not hold.
  PutFile(folder / "lua/Main.lua", R"(function Main()
    local resources = LuaHelper.GetResourceManager()
    print(Engine.Load('Arts/fish', 'Sprite'))
    for _ = 1, 2 do
      print(resources:LoadSprite('Arts', 'fsh'), resources:LoadTexture('Art', 'fish'), Engine.Load('Arts/fsh'))
      print(resources:LoadAssetBundle('artz'))
    end
    print(Engine.Load('Arts/fish', 'Sprite') ~= nil, Engine.Load('Arts/fish', 'Font'))
    print(resources:LoadPrefab('Prefabs', 'Solo', false), resources:LoadPrefab('Prefabs', 'Solo', true) ~= nil)
    print(resources:LoadPrefab('Sea', 'Reef', true), resources:LoadPrefab('Sea', 'Reef', false) ~= nil)
    print(resources:LoadSprite('Wreck', 'hull')) resources:LoadTexture('Arts', 'torn')
    print(resources:LoadPrefab('Prefabs/Hall', 'Panel', false), resources:LoadText('Prefabs/Hall', 'zzzzzzzz'))
  end)");
  PutFile(folder / "assets/Prefabs/Solo.template.json", R"({"components": []})");
  // Lies outside Prefabs, so the packer puts it in its folder's bundle "sea", while Solo gets the
  // bundle "prefabs_solo" to itself.
  PutFile(folder / "assets/Sea/Reef.template.json", R"({"components": []})");
  PutFile(folder / "assets/Prefabs/Hall/Panel.template.json", R"({"components": []})");
  // Gives the folder a bundle "prefabs_hall" of its own, since the template beside it goes into
  // "prefabs_hall_panel". The load of Panel with isPrefab false thus finds a bundle that lacks the
  // asset, which is another mistake than a missing bundle.
  PutFile(folder / "assets/Prefabs/Hall/notes.txt", "hall");
  // Nothing after this has a meaning without the bundles, so a failure of the packer ends the test
  // here.
  ASSERT_EQ(Program({BuiltProgram("fenmo-pack"), "--lua", folder / "lua", "--assets", folder / "assets",
                     "--out", app / "StreamingAssets"})
                .Wait(),
            0);
  // A file stands under the bundle's name and begins as AppConst::binKey says, but what follows is
  // no archive. So it is there and cannot be opened.
  PutFile(app / "StreamingAssets/wreck", std::string(AppConst::binKey) + "not an archive");
  PutFile(app / "StreamingAssets/config.txt",
          ConfigText({{"UpdateMode", "true"}, {"LuaBundleMode", "true"}}));
  // Started directly, since Run would write a loose Main.lua, and here the script is in a bundle.
  Program packed({BuiltProgram("fenmo"), app, "--headless", "--user-dir", user, "--frames", "2"});
  EXPECT_EQ(packed.Wait(), 0);
  output = packed.Output();
  // This line comes from LoadSprite('Arts', 'fsh'), although it speaks of a Texture. The loop
  // makes that load twice, and the line stands once.
  EXPECT_EQ(CountOf(output,
                    "ResourceManager: no Texture matches \"Arts/fsh\" in the bundle \"arts\"; the nearest "
                    "asset is \"Arts/fish\""),
            1)
      << output;
  // The second time round, the same load's lines are counted.
  EXPECT_EQ(CountOf(output, "load fail art\n"), 1) << output;
  // The loop runs twice, so the first failure is written in full and the second shows up as "1
  // more time". The line break in the check above keeps the two forms apart.
  EXPECT_EQ(CountOf(output, "load fail art (the same error 1 more time in "), 1) << output;
  // The folder 'Art' makes the bundle name "art", which is one letter short of "arts". Both places
  // that were searched are named, the data folder first.
  EXPECT_EQ(
      CountOf(output,
              fmt::format(R"(ResourceManager: nothing matches "Art", "fish": there is no bundle "art" in )"
                          R"(the data folder "{}" or the package "{}"; the nearest bundle is "arts")",
                          (user / "StreamingAssets").string(), (app / "StreamingAssets").string())),
      1)
      << output;
  // By now LoadSprite has opened "arts", so Engine.Load searches it, and the bundle stands first
  // in the list of those searched.
  EXPECT_EQ(CountOf(output, R"(Engine.Load: nothing matches "Arts/fsh" in the bundles "arts", )"), 1)
      << output;
  // The bundle that holds it is there, but not yet open.
  EXPECT_EQ(CountOf(output,
                    "Engine.Load: no Sprite matches \"Arts/fish\" in the bundles \"lua\" and "
                    "\"StreamingAssets\", and Builtin"),
            1)
      << output;
  EXPECT_THAT(output,
              HasSubstr("; the bundle \"arts\", which would hold it, is not open: open it first, as in "
                        "LuaHelper.GetResourceManager():LoadAssetBundle(\"arts\")\n"));
  // A bundle that a script opens by name, as a first application does.
  EXPECT_EQ(CountOf(output, "load fail artz\n"), 1) << output;
  // LoadAssetBundle was given a bundle's name and not an asset's, so this failure names the file
  // that would have to exist.
  EXPECT_EQ(CountOf(output,
                    fmt::format("there is no bundle file \"{}\"\n", (app / "StreamingAssets/artz").string())),
            1)
      << output;
  EXPECT_EQ(
      CountOf(output, fmt::format(R"(ResourceManager: there is no bundle "artz" in the data folder "{}" )"
                                  R"(or the package "{}"; the nearest bundle is "arts")",
                                  (user / "StreamingAssets").string(), (app / "StreamingAssets").string())),
      1)
      << output;
  // Once the bundle is open, the same path asked for as another kind has a cause of its own.
  EXPECT_THAT(output, AllOf(HasSubstr("true\tnil\n"),
                            HasSubstr("Engine.Load: no Font matches \"Arts/fish\" in the bundles \"arts\", "
                                      "\"lua\" and \"StreamingAssets\", and Builtin")));
  // A template in a bundle of its own is not in its folder's bundle, nor one in its folder's in its own.
  EXPECT_EQ(CountOf(output, "nil\ttrue\n"), 2) << output;
  // Builds the part that the messages for a wrong isPrefab flag have in common. It stops before
  // the nearest bundle, and the checks below append that bundle and the rule that explains it.
  auto noBundle = [&](std::string_view load, std::string_view name) {
    return fmt::format(
        R"(ResourceManager: nothing matches {}: there is no bundle "{}" in the data folder "{}" or the package )"
        R"("{}"; the nearest bundle is )",
        load, name, (user / "StreamingAssets").string(), (app / "StreamingAssets").string());
  };
  // With the flag false, the load of Solo looks for its folder's bundle "prefabs". No such bundle
  // was packed, since the folder itself holds nothing but a template, and the nearest is the
  // template's own.
  EXPECT_EQ(
      CountOf(output, noBundle(R"("Prefabs", "Solo")", "prefabs") +
                          R"("prefabs_solo": with isPrefab true, a template's bundle is its own, named )"
                          "after path and asset name\n"),
      1)
      << output;
  // The opposite case: with the flag true, the load of Reef looks for "sea_reef", while the
  // template lies in the bundle "sea".
  EXPECT_EQ(CountOf(output, noBundle(R"("Sea", "Reef")", "sea_reef") +
                                R"("sea": with isPrefab false, a template's bundle is its folder's, named )"
                                "after the path alone\n"),
            1)
      << output;
  // The four are "art", "artz", "prefabs" and "sea_reef". The quotation mark in the text searched
  // for leaves out the line about a missing bundle file, which has another wording.
  EXPECT_EQ(CountOf(output, "there is no bundle \""), 4) << output;
  // The resource manager looks in the one bundle that the load names, so opening another is no remedy.
  EXPECT_THAT(
      output,
      AllOf(
          HasSubstr(R"(ResourceManager: no Template matches "Prefabs/Hall/Panel" in the bundle )"
                    R"("prefabs_hall"; the bundle "prefabs_hall_panel" would hold it: with isPrefab )"
                    "true, a template's bundle is its own, named after path and asset name\n"),
          HasSubstr(R"(ResourceManager: no TextAsset matches "Prefabs/Hall/zzzzzzzz" in the bundle )"
                    R"("prefabs_hall"; nothing there is near it: check the spelling)"
                    "\n"),
          Not(HasSubstr("open it first, as in LuaHelper.GetResourceManager():LoadAssetBundle(\"prefabs_"))));
  // A damaged asset in a bundle file names the bundle.
  EXPECT_EQ(CountOf(output,
                    "cannot load \"Arts/torn.png\" from the bundle \"arts\": cannot decode the "
                    "picture: it is neither PNG, JPEG nor SVG\n"),
            1)
      << output;
  // A bundle that is there but damaged is reported as such, and not as one that is not there.
  EXPECT_THAT(output, AllOf(HasSubstr(fmt::format(R"(a bundle cannot be opened: cannot open "{}": )",
                                                  (app / "StreamingAssets/wreck").string())),
                            HasSubstr("load fail wreck\n"), Not(HasSubstr(R"(bundle "wreck")"))));
}

// The bundle that a warning says to open is the one that the packer put the asset in, also where a folder
// beside the asset has the asset's name.
TEST_F(MistakesTest, TheBundleToOpenForAnAssetIsTheOneThatHoldsIt) {
  PutFile(folder / "assets/Arts/fish.svg", picture);
  // A folder "Fish" beside the asset "fish" makes two candidates, "arts" and "arts_fish". The
  // first must be named for the drawing and the second for the fin inside the folder.
  PutFile(folder / "assets/Arts/Fish/fin.svg", picture);
  PutFile(folder / "assets/Prefabs/Solo.template.json", R"({"components": []})");
  PutFile(folder / "assets/Prefabs/Hall/Panel.template.json", R"({"components": []})");
  PutFile(folder / "assets/Prefabs/Hall/notes.txt", "hall");
  // A template outside Prefabs is its folder's, as any other asset there.
  PutFile(folder / "assets/Sea/School.template.json", R"({"components": []})");
  // Pairs the path of an asset with the bundle that the packer is expected to put it in. The
  // script below is generated from the same table that the checks walk through, so a new pair is
  // tested in full.
  const std::pair<const char*, const char*> holders[] = {{"Arts/fish", "arts"},
                                                         {"Arts/Fish/fin", "arts_fish"},
                                                         {"Sea/School", "sea"},
                                                         {"Prefabs/Solo", "prefabs_solo"},
                                                         {"Prefabs/Hall/Panel", "prefabs_hall_panel"},
                                                         {"Prefabs/Hall/notes", "prefabs_hall"}};
  std::string main = "function Main() local resources = LuaHelper.GetResourceManager()";
  for (auto [path, bundle] : holders) {
    // For 'Arts/fish' this adds a load that must fail, the opening of 'arts', and a second load
    // whose success is printed. No two pairs may share a bundle, for the second would find it open
    // and its assert would end the script.
    main += fmt::format(
        " assert(not Engine.Load('{0}')) resources:LoadAssetBundle('{1}') "
        "print('{0}', Engine.Load('{0}') ~= nil)",
        path, bundle);
  }
  PutFile(folder / "lua/Main.lua", main + " end");
  ASSERT_EQ(Program({BuiltProgram("fenmo-pack"), "--lua", folder / "lua", "--assets", folder / "assets",
                     "--out", app / "StreamingAssets"})
                .Wait(),
            0);
  PutFile(app / "StreamingAssets/config.txt",
          ConfigText({{"UpdateMode", "true"}, {"LuaBundleMode", "true"}}));
  Program packed({BuiltProgram("fenmo"), app, "--headless", "--user-dir", user, "--frames", "2"});
  EXPECT_EQ(packed.Wait(), 0);
  std::string output = packed.Output();
  for (auto [path, bundle] : holders) {
    // Counts one warning for the bundle, from the load made before it was opened. The name stands
    // in quotation marks, so "arts" does not also match "arts_fish".
    EXPECT_EQ(CountOf(output, fmt::format("the bundle \"{}\", which would hold it, is not open", bundle)), 1)
        << output;
    // Opened as told, the bundle gives the asset.
    EXPECT_THAT(output, HasSubstr(fmt::format("{}\ttrue\n", path))) << output;
  }
  // There is one warning for each of the six pairs and none besides, so a warning that names some
  // other bundle would break the count.
  EXPECT_EQ(CountOf(output, "which would hold it"), std::size(holders)) << output;
}

// A bundle that none is near is told the rule that makes the name asked for, and packed by that rule the
// asset is found.
TEST_F(MistakesTest, ABundleThatNoneIsNearIsToldTheRuleOfItsName) {
  PutFile(folder / "assets/Arts/fish.svg", picture);
  // Two loads ask for "prefabs_loading_loadingpanel" and two for "sea_deep", in different ways: by
  // template and flag, by bundle name, by folder, and by folder with the flag false. The label in
  // front of each result tells which way it came from.
  PutFile(folder / "lua/Main.lua", R"(function Main()
    local resources = LuaHelper.GetResourceManager()
    print('own', resources:LoadPrefab('Prefabs/Loading', 'LoadingPanel', true) ~= nil)
    print('named', resources:LoadAssetBundle('prefabs_loading_loadingpanel') ~= nil)
    print('folder', resources:LoadSprite('Sea/Deep', 'clown') ~= nil)
    print('flag', resources:LoadPrefab('Sea/Deep', 'Reef', false) ~= nil)
  end)");
  PutFile(app / "StreamingAssets/config.txt",
          ConfigText({{"UpdateMode", "true"}, {"LuaBundleMode", "true"}}));
  // Packs whatever the assets folder holds at the time and runs the same script on it. It is
  // called once without the assets that the script wants and once with them, so the script stays
  // the same and the files alone make the difference.
  auto packAndRun = [&] {
    EXPECT_EQ(Program({BuiltProgram("fenmo-pack"), "--lua", folder / "lua", "--assets", folder / "assets",
                       "--out", app / "StreamingAssets"})
                  .Wait(),
              0);
    Program packed({BuiltProgram("fenmo"), app, "--headless", "--user-dir", user, "--frames", "2"});
    EXPECT_EQ(packed.Wait(), 0);
    return packed.Output();
  };
  std::string output = packAndRun();
  constexpr std::string_view spelling = R"(, in lower case and with "_" for "/")";
  // A bundle name stands here twice because the explanation depends on the call that asked for it.
  // A load with a flag is told what that flag means, and one without is told how bundles are named
  // in general.
  const std::pair<std::string, std::string> rules[] = {
      {"prefabs_loading_loadingpanel",
       fmt::format("with isPrefab true, a template's bundle is its own, named after path and asset name{}, "
                   "which fenmo-pack gives only to a template under Prefabs",
                   spelling)},
      {"prefabs_loading_loadingpanel",
       fmt::format(
           "a bundle is named after its folder{}, but each template under Prefabs has one of its own, "
           "named after its path",
           spelling)},
      {"sea_deep", fmt::format("a bundle is named after its folder{}", spelling)},
      {"sea_deep",
       fmt::format("with isPrefab false, a template's bundle is its folder's, named after the path alone{}",
                   spelling)},
  };
  for (const auto& [name, rule] : rules) {
    EXPECT_EQ(CountOf(output, fmt::format(R"(there is no bundle "{}" in the data folder "{}" or the package )"
                                          R"("{}"; none is near it: {})"
                                          "\n",
                                          name, (user / "StreamingAssets").string(),
                                          (app / "StreamingAssets").string(), rule)),
              1)
        << output;
  }
  // One explanation for each of the four ways, and no fifth.
  EXPECT_EQ(CountOf(output, "none is near it"), std::size(rules)) << output;
  // Each print ends in the result of its load, so this says that all four failed in the first run.
  EXPECT_THAT(output, Not(HasSubstr("\ttrue\n")));

  // The three assets follow the rules just printed. The template under Prefabs gets the bundle
  // "prefabs_loading_loadingpanel", and the drawing and the template in Sea/Deep share "sea_deep",
  // which serves both remaining loads.
  PutFile(folder / "assets/Prefabs/Loading/LoadingPanel.template.json", R"({"components": []})");
  PutFile(folder / "assets/Sea/Deep/clown.svg", picture);
  PutFile(folder / "assets/Sea/Deep/Reef.template.json", R"({"components": []})");
  output = packAndRun();
  EXPECT_THAT(output, AllOf(HasSubstr("own\ttrue\n"), HasSubstr("named\ttrue\n"), HasSubstr("folder\ttrue\n"),
                            HasSubstr("flag\ttrue\n"), Not(HasSubstr("no bundle"))));
}

// A class or member that is not there names the one that was probably meant, and a class that cannot be
// added names those that can.
TEST_F(MistakesTest, AMisspeltClassOrMemberNamesTheNearest) {
  // Pairs a line of Lua with the error that it must raise. Cases that should succeed raise their
  // own result, such as "found true", so that the same comparison of messages serves for them too.
  const std::pair<const char*, const char*> cases[] = {
      {"fish:AddComponent('SpriteRender')",
       R"(SceneObject.AddComponent: unknown component "SpriteRender"; the nearest is "SpriteRenderer")"},
      {"fish:GetComponent('spriterenderer')",
       R"(SceneObject.GetComponent: unknown component "spriterenderer"; the nearest is "SpriteRenderer")"},
      {"fish:AddComponent('Submarine')", R"(SceneObject.AddComponent: unknown component "Submarine")"},
      // An abstract class that the reference lists is no unknown one, and its kinds are what can be added.
      {"fish:AddComponent('Drawable')",
       "SceneObject.AddComponent: a Drawable cannot be added to an object: Drawable is an abstract class; "
       "add "
       "one of its kinds, which are Canvas, LineRenderer, MeshRenderer, ParticleSystem, SkinnedMeshRenderer "
       "and SpriteRenderer"},
      {"fish:AddComponent(Engine.Renderer)",
       "SceneObject.AddComponent: a Renderer cannot be added to an object: Renderer is an abstract class; "
       "add "
       "one of its kinds, which are LineRenderer, MeshRenderer, ParticleSystem, SkinnedMeshRenderer and "
       "SpriteRenderer"},
      {"fish:AddComponent('View')",
       "SceneObject.AddComponent: a View cannot be added to an object: View is an abstract class; add one of "
       "its kinds, which are "
       "AppView and LuaBehaviour"},
      // A pool is made under its name, and found as any component is.
      {"fish:AddComponent(Engine.SpawnPool)",
       "SceneObject.AddComponent: a SpawnPool cannot be added to an object"},
      {"Util.CreatePool('school', nil, fish.transform, 0) local pool = Util.GetPool('school') "
       "error('found ' .. tostring(pool.gameObject:GetComponent('SpawnPool') == pool))",
       "found true"},
      {"error('added ' .. tostring(fish:AddComponent('EventTriggerListener') == UIUtility.Get(fish)))",
       "added true"},
      {"fish:AddComponent('Transform')",
       "SceneObject.AddComponent: a Transform cannot be added to an object"},
      {"fish:AddComponent('Componet')",
       R"(SceneObject.AddComponent: unknown component "Componet"; the nearest is "Component")"},
      {"local x = sprite.sprit", R"(SpriteRenderer.sprit does not exist; the nearest is "sprite")"},
      {"sprite:GetComponet('Image')",
       R"(SpriteRenderer.GetComponet does not exist; the nearest is "GetComponent")"},
      {"sprite.colr = Engine.Color()", R"(SpriteRenderer.colr does not exist; the nearest is "color")"},
      {"local x = Engine.Sceneobject", R"(Engine.Sceneobject does not exist; the nearest is "SceneObject")"},
      {"local x = Engine.SceneObject.Fnd", R"(SceneObject.Fnd does not exist; the nearest is "Find")"},
      {"local x = fish.nmae", R"(SceneObject.nmae does not exist; the nearest is "name")"},
      {"Engine.Time.scal = 2", R"(Time.scal does not exist; the nearest is "scale")"},
      {"local x = fish.submarine", "SceneObject.submarine does not exist"},
      // Vectors and colours are tables of the prelude's own.
      {"local x = Engine.Vector3(1, 2, 3).X", R"(Vector3.X does not exist; the nearest is "x")"},
      // A name is offered only where it is near for the name's length, and nearer than any other; else a
      // value's few fields are named.
      {"Engine.Color().red = 0", "Color.red does not exist; a Color has r, g, b and a"},
      {"local x = Engine.Color(1, 0, 0).red", "Color.red does not exist; a Color has r, g, b and a"},
      {"local x = Engine.Vector3(1, 2, 3).w", "Vector3.w does not exist; a Vector3 has x, y and z"},
      {"local x = Engine.Vector2.Lerpp", R"(Vector2.Lerpp does not exist; the nearest is "Lerp")"},
      {"local x = Engine.Vector2(1, 2):Normalize()",
       R"(Vector2.Normalize does not exist; the nearest is "Normalized")"},
      {"Engine.Rect().size = 1", "Rect.size does not exist; a Rect has x, y, width and height"},
      {"local x = Engine.Vector3.x", "Vector3.x does not exist"},
      {"fish.transform = nil", "SceneObject.transform is read-only"},
  };
  // The whole script is written on one line, which is why the errors are all expected at
  // Main.lua:1. The first print shows what does not raise: two templates that fail to load give
  // nil, the sprite renderer is found under its base class Drawable, and an object without a
  // Manager gives nil.
  std::string main =
      "function Main() local fish = Engine.SceneObject.New('fish') "
      "local sprite = fish:AddComponent('SpriteRenderer') print(Engine.Load('Prefabs/shell'), "
      "Engine.Load('Prefabs/hull'), fish:GetComponent('Drawable') == sprite, fish:GetComponent('Manager'))";
  // pcall keeps an error from ending the script, so one run serves for all cases. It returns false
  // and the message, and select(2, ...) leaves the message alone to be printed.
  for (auto [source, error] : cases)
    main += fmt::format(" print(select(2, pcall(function() {} end)))", source);
  // Stands apart from the table because its message holds a count that grows with the number of
  // classes. It is compared by a pattern further down.
  main += " print(select(2, pcall(function() fish:AddComponent('Component') end)))";
  // The two templates fail for different reasons: this one names a component that does not exist,
  // the next an abstract class. Both must be told as a script would be.
  PutFile(app / "Builtin/Prefabs/shell.template.json", R"({"components": [{"type": "Imag"}]})");
  PutFile(app / "Builtin/Prefabs/hull.template.json", R"({"components": [{"type": "Collider2D"}]})");
  std::string output = Run(main + " end");
  // The line break after the message is part of the check. For 'Submarine' it proves that no
  // nearest name was offered, and for 'spriterenderer' that nothing follows the one that was.
  for (auto [source, error] : cases)
    EXPECT_THAT(output, HasSubstr(fmt::format("Main.lua:1: {}\n", error))) << source;
  EXPECT_THAT(output,
              testing::ContainsRegex("Main.lua:1: SceneObject.AddComponent: a Component cannot be added "
                                     "to an object: Component is an abstract class; add one of its kinds, "
                                     "which are the [0-9]+ registered classes that derive from it\n"));
  EXPECT_THAT(output,
              AllOf(HasSubstr(R"(components[0].type: unknown component "Imag"; the nearest is "Image")"),
                    HasSubstr("components[0].type: a Collider2D cannot be added to an object: Collider2D is "
                              "an abstract class; add one of its kinds, which are BoxCollider2D and "
                              "CircleCollider2D\n"),
                    HasSubstr("nil\tnil\ttrue\tnil\n")));
}

// As from a hook, a routine's error is written once, with the script's frames alone, and the game goes on.
TEST_F(MistakesTest, AnErrorInARoutineIsWrittenOnceWithTheScriptsFrames) {
  constexpr const char* raised =
      "error: Main.lua:5: sunk\nstack traceback:\n\t[C]: in function 'error'\n\tMain.lua:5: in function "
      "<Main.lua:3>\n";
  // The line of a failed operation is known only where it failed.
  constexpr const char* failed =
      "error: Main.lua:5: attempt to index local 'fins' (a nil value)\nstack traceback:\n\tMain.lua:5: in "
      "function <Main.lua:3>\n";
  // The beginning of the messages about a yield that is no wait. A case appends what was yielded
  // and then the traceback of atTheYield, whose first frame is the yield itself.
  const std::string yielded =
      "error: Main.lua:5: coroutine.yield in a routine: expected nothing (the next frame), a number of "
      "seconds or a Routine, got ";
  constexpr const char* atTheYield =
      "\nstack traceback:\n\t[C]: in function 'yield'\n\tMain.lua:5: in function <Main.lua:3>\n";
  struct Case {
    const char* wait;
    const char* failure;
    std::string written;
  };
  const Case cases[] = {
      {"", "error('sunk')", raised},
      {"Engine.Wait(0.01)", "error('sunk')", raised},
      {"Engine.WaitFrame()", "local fins = nil; fins.x = 1", failed},
      {"", "local fins = nil; fins.x = 1", failed},
      // A wait that would never end, and a yield that is no wait, end the routine with an error.
      {"coroutine.yield() coroutine.yield(0.01)", "Engine.Wait(0 / 0)",
       "error: Main.lua:5: Engine.Wait: expected seconds or a Routine, got the number nan\nstack traceback:"
       "\n\tMain.lua:5: in function <Main.lua:3>\n"},
      {"", "coroutine.yield(0 / 0)", yielded + "the number nan" + atTheYield},
      {"", "coroutine.yield({})", yielded + "table" + atTheYield},
  };
  // Leaves room for the waits, the longest of which goes through a frame and then 0.01 seconds,
  // and for frames after the failure.
  frames = 6;
  for (const Case& each : cases) {
    std::string output = Run(fmt::format(R"(function Main()
      Engine.OnFrame(function() print('frame ' .. Engine.Time.frameCount) end)
      Engine.StartRoutine(function()
        {}
        {}
      end)
    end)",
                                         each.wait, each.failure),
                             1);
    EXPECT_TRUE(HasWhole(output, each.written)) << output;
    // The traceback in the expected text is the one allowed, so an error written a second time is
    // noticed.
    EXPECT_EQ(CountOf(output, "stack traceback:"), 1) << output;
    // The routines run through Lua code of the program's own. Its frames would tell a script's
    // author nothing, and must not appear.
    EXPECT_THAT(output, Not(HasSubstr("prelude"))) << output;
    // Looks for a frame's line after the error, since those before it prove nothing. If the error
    // is missing, the inner search gives npos, the outer search finds nothing from there, and the
    // check fails.
    EXPECT_NE(output.find("frame ", output.find("error: Main.lua:5")), std::string::npos) << output;
  }
}

// What the prelude refuses is placed at the script's line, as what a bound function refuses is, and its
// traceback holds the script's frames alone.
TEST_F(MistakesTest, AnErrorOfThePreludeIsPlacedAndTracedAtTheScript) {
  struct Case {
    const char* inMain;
    const char* inHook;
    const char* written;
  };
  const Case cases[] = {
      {"local v = Engine.Vector3('a', 2, 3)", "",
       "error: Main.lua:2: Vector3.New: expected a number, got string\nstack traceback:\n\tMain.lua:2: in "
       "function <Main.lua:1>\n"},
      {"local v = Engine.Vector3(1, 2, 3) + 1", "",
       "error: Main.lua:2: Vector3 +: expected Vector3, got the number 1\nstack traceback:\n\tMain.lua:2: in "
       "function <Main.lua:1>\n"},
      {"", "local v = Engine.Vector2.Lerp(Engine.Vector2(), 'b', 0.5)",
       "error: Main.lua:4: Vector2.Lerp: expected Vector2, got string\nstack traceback:\n\tMain.lua:4: in "
       "function <Main.lua:3>\n"},
      // The operand or argument that does not fit is the one named, and a numeric text is no number.
      {"", "local v = Engine.Vector2.Lerp(Engine.Vector2(), Engine.Vector2(), '0.5')",
       "error: Main.lua:4: Vector2.Lerp: expected a number, got string\nstack traceback:\n\tMain.lua:4: in "
       "function <Main.lua:3>\n"},
      {"local v = Engine.Vector3(1, 2, 3) / '2'", "",
       "error: Main.lua:2: Vector3 /: expected a number, got string\nstack traceback:\n\tMain.lua:2: in "
       "function <Main.lua:1>\n"},
      {"local v = 2 / Engine.Vector3(1, 2, 3)", "",
       "error: Main.lua:2: Vector3 /: expected Vector3, got the number 2\nstack traceback:\n\tMain.lua:2: in "
       "function <Main.lua:1>\n"},
      {"local v = '2' * Engine.Vector3(1, 2, 3)", "",
       "error: Main.lua:2: Vector3 *: expected a number, got string\nstack traceback:\n\tMain.lua:2: in "
       "function <Main.lua:1>\n"},
      {"", "local v = nil * Engine.Vector3(1, 2, 3)",
       "error: Main.lua:4: Vector3 *: expected a number, got nil\nstack traceback:\n\tMain.lua:4: in "
       "function <Main.lua:3>\n"},
      {"local v = Engine.Color().red", "",
       "error: Main.lua:2: Color.red does not exist; a Color has r, g, b and a\nstack traceback:\n\t"
       "Main.lua:2: in function <Main.lua:1>\n"},
      {"Engine.Wait(1)", "",
       "error: Main.lua:2: Engine.Wait: only a routine of Engine.StartRoutine can wait\nstack traceback:\n\t"
       "Main.lua:2: in function <Main.lua:1>\n"},
      {"", "local name = Engine.SceneObject.New('fish').nmae",
       "error: Main.lua:4: SceneObject.nmae does not exist; the nearest is \"name\"\nstack traceback:\n\t"
       "Main.lua:4: in function <Main.lua:3>\n"},
  };
  for (const Case& each : cases) {
    // Errors are raised both from Main and from a frame hook, as the host calls the two in
    // different ways and the traceback has to end at the script's own function in both.
    std::string output = Run(fmt::format(R"(function Main()
      {}
      Engine.OnFrame(function()
        {}
      end)
    end)",
                                         each.inMain, each.inHook),
                             1);
    // The expected texts end with the script's outermost function, so a frame of the host or the
    // prelude below it would fail this check.
    EXPECT_TRUE(HasWhole(output, each.written)) << output;
    EXPECT_THAT(output, Not(HasSubstr("prelude"))) << output;
  }
}

// A script that does not load, by require, dofile or loadfile or as Main.lua itself, is reported at the line
// that asked for it, with the script's frames alone, from folders and from bundles alike.
TEST_F(MistakesTest, AScriptThatDoesNotLoadIsReportedAtTheLineThatAskedForIt) {
  // Holds the text of Main.lua and what must be printed. The same text is expected from folders
  // and from bundles, so a script's name in a message has to be its path among the scripts, such
  // as Hall/Bad.lua, wherever it was read from.
  struct Case {
    const char* main;
    std::string written;
  };
  const Case cases[] = {
      // Only the host asked for Main.lua, so nothing of it is to be traced.
      {"function Main()\n  x = = 1\nend", "error: Main.lua:2: unexpected symbol near '='\n"},
      {"function Main()\n  require('Hall.Bad')\nend",
       "error: Main.lua:2: Hall/Bad.lua:2: unexpected symbol near '<eof>'\nstack traceback:\n\tMain.lua:2: "
       "in "
       "function <Main.lua:1>\n"},
      {"require('Hall.Bad')\nfunction Main() end",
       "error: Main.lua:1: Hall/Bad.lua:2: unexpected symbol near '<eof>'\nstack traceback:\n\tMain.lua:1: "
       "in "
       "main chunk\n"},
      {"function Main()\n  require('Hall.Lobby')\nend",
       "error: Hall/Lobby.lua:2: Hall/Bad.lua:2: unexpected symbol near '<eof>'\nstack traceback:\n\t"
       "Hall/Lobby.lua:2: in main chunk\n\t[C]: in function 'require'\n\tMain.lua:2: in function "
       "<Main.lua:1>\n"},
      {"function Main()\n  dofile('Nope.lua')\nend",
       "error: Main.lua:2: cannot open Nope.lua: it is not among the application's scripts\nstack "
       "traceback:\n\tMain.lua:2: in function <Main.lua:1>\n"},
      {"function Main()\n  dofile('Hall/Bad.lua')\nend",
       "error: Main.lua:2: Hall/Bad.lua:2: unexpected symbol near '<eof>'\nstack traceback:\n\tMain.lua:2: "
       "in "
       "function <Main.lua:1>\n"},
      // loadfile says why as its second result, and raises only for what is no name.
      {"function Main()\n  local a, b = loadfile('Hall/Bad') print(a, b, loadfile('Nope'))\n  "
       "loadfile()\nend",
       "nil\tHall/Bad.lua:2: unexpected symbol near '<eof>'\tnil\tcannot open Nope: it is not among the "
       "application's scripts\nerror: Main.lua:3: loadfile: expected the name of a script, got nil\nstack "
       "traceback:\n\tMain.lua:3: in function <Main.lua:1>\n"},
  };
  const StringMap<std::string> others = {{"Hall/Bad.lua", "local a =\n"},
                                         {"Hall/Lobby.lua", "local lobby = {}\nrequire('Hall.Bad')\n"}};
  // The folders come first, because the pass with bundles deletes the loose scripts and changes
  // config.txt for good.
  for (bool bundled : {false, true}) {
    for (const Case& each : cases) {
      SCOPED_TRACE(bundled ? "in bundles" : "in folders");
      if (bundled) {
        // Without the loose scripts, a result can come from the bundles alone.
        fs::remove_all(app / "Fenmo");
        StringMap<Bytes> hall;
        // Within its bundle, a script goes by its file name: "Hall/Bad.lua" is stored as "Bad.lua"
        // in the bundle "lua_hall", whose name stands for the folder.
        for (const auto& [name, source] : others) hall[fs::path(name).filename()] = source;
        // The main bundle carries Main.lua and luabundle.txt, the list that names the further
        // bundle of scripts.
        PutFile(app / "StreamingAssets/lua",
                pack::MakeBundleFile({{"Main.lua", each.main}, {"luabundle.txt", "lua_hall\n"}}));
        PutFile(app / "StreamingAssets/lua_hall", pack::MakeBundleFile(hall));
        PutFile(app / "StreamingAssets/config.txt",
                ConfigText({{"UpdateMode", "true"}, {"LuaBundleMode", "true"}}));
      } else {
        for (const auto& [name, source] : others) PutFile(app / "Fenmo/Lua" / name, source);
      }
      std::string output;
      if (bundled) {
        // Run is of no use here: it would put a loose Main.lua back into the folder that was just
        // removed.
        Program program({BuiltProgram("fenmo"), app, "--headless", "--user-dir", user, "--frames", "2"});
        EXPECT_EQ(program.Wait(), 1);
        output = program.Output();
      } else {
        output = Run(each.main, 1);
      }
      EXPECT_TRUE(HasWhole(output, each.written)) << output;
      EXPECT_THAT(output, Not(HasSubstr("prelude"))) << output;
    }
  }
}

// Root reads every file, so the program runs as a user of its own, who owns the files but may not read one.
TEST_F(MistakesTest, AScriptThatCannotBeReadIsReportedAtTheLineThatAskedForIt) {
  // The script that the first two cases ask for. It is sound Lua, so the refused permission is the
  // one thing that can go wrong with it.
  const fs::path unreadable = app / "Fenmo/Lua/Hall/Bad.lua";
  // A null main stands for the case in which Main.lua itself cannot be read. There is no line of a
  // script to report then, and the expected text has neither a place nor a traceback.
  struct Case {
    const char* main;
    std::string written;
  };
  const Case cases[] = {
      {"function Main()\n  require('Hall.Bad')\nend",
       fmt::format(
           "error: Main.lua:2: cannot read \"{}\": Permission denied\nstack traceback:\n\tMain.lua:2: in "
           "function <Main.lua:1>\n",
           unreadable.string())},
      {"function Main()\n  print(loadfile('Hall/Bad'))\n  dofile('Hall/Bad.lua')\nend",
       fmt::format("nil\tcannot read \"{0}\": Permission denied\nerror: Main.lua:3: cannot read \"{0}\": "
                   "Permission denied\nstack traceback:\n\tMain.lua:3: in function <Main.lua:1>\n",
                   unreadable.string())},
      // Only the host asked for Main.lua.
      {nullptr,
       fmt::format("error: cannot read \"{}\": Permission denied\n", (app / "Fenmo/Lua/Main.lua").string())},
  };
  constexpr uint32_t player = 65534;
  for (const Case& each : cases) {
    // For the null case a working Main.lua is written, so that its permissions alone are at fault.
    PutFile(app / "Fenmo/Lua/Main.lua", each.main ? each.main : "function Main() end");
    PutFile(unreadable, "return 1");
    // Takes away the owner's right to read as well, since the program will run as the owner of the
    // file.
    fs::permissions(each.main ? unreadable : app / "Fenmo/Lua/Main.lua", fs::perms::none);
    std::vector<std::string> arguments = {
        BuiltProgram("fenmo"), app, "--headless", "--user-dir", user, "--frames", "2"};
    // Under another user than root the permissions already bind, and the program is started as it
    // is. Changing the owner and the user is possible, and needed, for root alone.
    if (geteuid() == 0) {
      // Covers the whole temporary folder, so that the program can still write to its user folder
      // after the change of user. A new owner does not bring back the permissions that were taken
      // away.
      ASSERT_EQ(Program({"chown", "-R", fmt::format("{0}:{0}", player), folder.Path()}).Wait(), 0);
      // Goes in front of the program's own path, which makes the program the command that setpriv
      // starts. Clearing the groups drops those of root, which the process would otherwise keep.
      arguments.insert(arguments.begin(), {"setpriv", fmt::format("--reuid={}", player),
                                           fmt::format("--regid={}", player), "--clear-groups"});
    }
    Program program(arguments);
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_TRUE(HasWhole(program.Output(), each.written)) << program.Output();
    EXPECT_THAT(program.Output(), Not(HasSubstr("prelude"))) << program.Output();
  }
}

TEST_F(MistakesTest, AVectorThatIsNotFiniteNamesItsComponentAndAnIntegerItsRange) {
  // In Lua, 0/0 is not an error but nan, and the vector can be made with it. The refusal comes
  // when the position is set, and names y because x holds a sound 1.
  EXPECT_THAT(
      Run("function Main() Engine.SceneObject.New('fish').transform.position = Engine.Vector3(1, 0/0) end",
          1),
      HasSubstr("Main.lua:1: Transform.position: expected Vector3, got a table whose y is nan, not a "
                "finite number"));
  // A plain table with x, y and z is taken as a vector, so its components are examined in the same
  // way. Here 1/0 gives inf, and the message also tells which argument holds it.
  EXPECT_THAT(
      Run("function Main() Engine.SceneObject.New('fish').transform:TransformPoint({x = 1, y = 2, z = 1/0}) "
          "end",
          1),
      HasSubstr("Transform.TransformPoint: argument 1: expected Vector3, got a table whose z is inf"));
  // The number 1e20 has no fraction but does not fit in 32 bits, so the message gives the range
  // and not a wrong type.
  EXPECT_THAT(
      Run("function Main() Engine.SceneObject.New('label'):AddComponent('Text').fontSize = 1e20 end", 1),
      HasSubstr("Main.lua:1: Text.fontSize: expected integer, got the number 1e+20, which is out of "
                "range (from -2147483648 to 2147483647)\n"));
}

TEST_F(MistakesTest, ARendererThatNoCameraDrawsIsNamedOnce) {
  // These four are pieces of the different warnings, long enough to tell them apart. Two of them
  // begin alike and part at the remedy, which is to move the camera back or to extend its range.
  // The sum of their counts tells how many warnings of any kind were written.
  constexpr const char* noCamera = "but there is no camera, so nothing of the world is drawn: add one";
  constexpr const char* noLayer = "which no camera's cullingMask includes, so it is not drawn";
  constexpr const char* noDepth = "units in front of it, so it is not drawn: stand the camera back";
  constexpr const char* tooFar = "units in front of it, so it is not drawn: set the camera's farClipPlane";
  struct Case {
    const char* main;
    const char* warning;
  };
  // Distances are measured along the camera's view. With the camera at z -10 and Reef at z 200,
  // Reef is 210 units in front. With the fish at z -30.1 it is 20.1 units behind, and the place
  // offered lies 10 units before the fish, at z -40.1. A pooled object far off to the side but 10
  // units in front gets no warning, since it is the depth that is judged.
  const Case cases[] = {
      {"Engine.SceneObject.New('Fish'):AddComponent('SpriteRenderer')"
       "Engine.SceneObject.New('Shell'):AddComponent('SpriteRenderer')",
       R"("Fish" has a SpriteRenderer, but there is no camera)"},
      {"Engine.SceneObject.New('Camera'):AddComponent('Camera').cullingMask = 1 "
       "local rock = Engine.SceneObject.New('Rock') rock.layer = 2 rock:AddComponent('MeshRenderer')",
       R"("Rock" has a MeshRenderer on the layer "3D", which no camera's cullingMask includes)"},
      {"local camera = Engine.SceneObject.New('Camera'):AddComponent('Camera')"
       "camera.transform.position = Engine.Vector3(0, 0, -10)"
       "Engine.SceneObject.New('Bubbles'):AddComponent('ParticleSystem')"
       "Engine.StartRoutine(function() Engine.WaitFrame() Engine.Destroy(camera.gameObject) end)",
       R"("Bubbles" has a ParticleSystem, but there is no camera)"},
      {"Engine.SceneObject.New('Camera'):AddComponent('Camera')"
       "Engine.SceneObject.New('Fish'):AddComponent('SpriteRenderer')",
       R"("Fish" has a SpriteRenderer 0 units in front of the camera "Camera", which draws only from 0.3 to )"
       "1000 units in front of it, so it is not drawn: stand the camera back from the object along the "
       "camera's z axis, as in camera.transform.position = Engine.Vector3(0, 0, -10)\n"},
      // The place is counted from the object, not from where the camera stands.
      {"local camera = Engine.SceneObject.New('Camera'):AddComponent('Camera')"
       "camera.transform.position = Engine.Vector3(0, 0, -10)"
       "Engine.SceneObject.New('Fish'):AddComponent('SpriteRenderer').transform.position = "
       "Engine.Vector3(0, 0, -30.1)",
       R"("Fish" has a SpriteRenderer 20.1 units behind the camera "Camera", which draws only from 0.3 to )"
       "1000 units in front of it, so it is not drawn: stand the camera back from the object along the "
       "camera's z axis, as in camera.transform.position = Engine.Vector3(0, 0, -40.1)\n"},
      {"Engine.SceneObject.New('Camera'):AddComponent('Camera').transform.position = Engine.Vector3(0, 0, 10)"
       "Engine.SceneObject.New('Fish'):AddComponent('SpriteRenderer')",
       R"("Fish" has a SpriteRenderer 10 units behind the camera "Camera", which draws only from 0.3 to 1000 )"
       "units in front of it, so it is not drawn: stand the camera back"},
      {"local camera = Engine.SceneObject.New('Camera'):AddComponent('Camera')"
       "camera.transform.position = Engine.Vector3(0, 0, -10) camera.farClipPlane = 100 "
       "Engine.SceneObject.New('Far').transform.position = Engine.Vector3(0, 0, 200)"
       "Engine.SceneObject.New('Reef', "
       "Engine.SceneObject.Find('Far').transform):AddComponent('MeshRenderer')",
       R"("Reef" has a MeshRenderer 210 units in front of the camera "Camera", which draws only from 0.3 to 100 )"
       "units in front of it, so it is not drawn: set the camera's farClipPlane beyond 210, as in "
       "camera.farClipPlane = 300, or bring the object nearer\n"},
      {"local camera = Engine.SceneObject.New('Camera'):AddComponent('Camera')"
       "camera.transform.position = Engine.Vector3(0, 0, -10)"
       "Engine.SceneObject.New('Fish'):AddComponent('SpriteRenderer')"
       "local pooled = Engine.SceneObject.New('Pooled') pooled.transform.position = Engine.Vector3(10000, "
       "10000, 0)"
       "pooled:AddComponent('SpriteRenderer')",
       nullptr},
      {"local canvas = Engine.SceneObject.New('Canvas'):AddComponent('Canvas')"
       "Engine.SceneObject.New('Panel', canvas.transform):AddComponent('Image')"
       "Engine.SceneObject.New('Inner', canvas.transform):AddComponent('Canvas')",
       nullptr},
  };
  for (const Case& each : cases) {
    std::string output = Run(fmt::format("function Main() {} end", each.main));
    // A null warning marks an application with nothing to report: its objects stand within the
    // camera's range or belong to a canvas, which needs no camera.
    if (!each.warning) {
      EXPECT_THAT(output,
                  Not(AnyOf(HasSubstr(noCamera), HasSubstr(noLayer), HasSubstr(noDepth), HasSubstr(tooFar))))
          << each.main;
      continue;
    }
    // The first case has two renderers without a camera, and the warning names the first of them.
    EXPECT_EQ(CountOf(output, each.warning), 1) << output;
    // Over all four kinds there is one warning in a run, so a second object or a second frame must
    // not add another of any kind.
    EXPECT_EQ(CountOf(output, noCamera) + CountOf(output, noLayer) + CountOf(output, noDepth) +
                  CountOf(output, tooFar),
              1)
        << output;
  }
}

// Done as told, the advice to stand the camera back has the object drawn, wherever the camera stood.
TEST_F(MistakesTest, TheCameraPlaceThatAWarningOffersShowsTheObject) {
  PutFile(app / "Builtin/Arts/fish.svg", orangeFish);
  const fs::path shot = folder / "shot.png";
  // Runs a scene with the camera at the given place and returns the area that the fish covers in
  // the screenshot. The place is a whole Lua expression and not three numbers, so that the text a
  // warning offers can be put in unchanged. The program's output goes back through the last
  // parameter.
  auto drawnOf = [&](std::string_view place, const char* fish, bool orthographic, const char* turn,
                     std::string& output) {
    output = Run(fmt::format("function Main() local camera = Engine.SceneObject.New('Camera'):AddComponent("
                             "'Camera') camera.orthographic = {} camera.transform.position = {} "
                             "camera.transform.rotation = Engine.Quaternion.Euler({}) local fish = "
                             "Engine.SceneObject.New('Fish'):AddComponent('SpriteRenderer') "
                             "fish.sprite = Engine.Load('Arts/fish', 'Sprite') fish.transform.position = "
                             "Engine.Vector3({}) end",
                             orthographic, place, turn, fish),
                 0, {"--screen", "320x180", "--screenshot", shot});
    // The fish is the one orange thing in the scene, so the bounds of that colour are the bounds
    // of the fish.
    return BoundsOfPixels(Picture::Decode(ReadFile(shot)), IsColor("#ff8000", 8));
  };
  // The places are the three numbers of a vector, and turn holds the camera's angles for
  // Quaternion.Euler. Most cases leave the camera unturned, looking along the z axis.
  struct Case {
    const char* camera;
    const char* fish;
    bool orthographic;
    const char* turn = "0, 0, 0";
  };
  const Case cases[] = {
      {"100, 0, 0", "0, 0, 0", true},       // beside the object, level with it
      {"0, 0, 10", "0, 0, 0", true},        // behind it
      {"0, 0, 0", "30, -20, -2", true},     // behind it, and off to the side
      {"5, 3, -0.1", "0, 0, 0", false},     // too near, off to the side, in perspective
      {"-40, 8, 20", "-3, 4, 1.5", false},  // behind it, far off to the side, in perspective
      // Turned, the camera stands back along its own forward, as it stays turned.
      {"6, -2, 8", "0, 0, 0", false, "15, -35, 0"},
      {"0, 0, 0", "-2, 1, 0", true, "0, 30, 0"},
  };
  // Captures the expression after "camera.transform.position = " up to its closing bracket. The
  // line break behind it makes sure that the warning ends there.
  const std::regex advice(
      R"(stand the camera back [^\n]*camera\.transform\.position = (Engine\.Vector3\([^)]*\))\n)");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.camera);
    std::string output;
    // First the mistake itself: from the camera's original place no orange pixel may be seen, or
    // the advice would prove nothing.
    EXPECT_EQ(drawnOf(fmt::format("Engine.Vector3({})", each.camera), each.fish, each.orthographic, each.turn,
                      output),
              Rect())
        << output;
    std::smatch offered;
    // Without an offered place there is nothing to try, so the test stops at this case.
    ASSERT_TRUE(std::regex_search(output, offered, advice)) << output;
    Rect drawn = drawnOf(offered[1].str(), each.fish, each.orthographic, each.turn, output);
    // Straight ahead, so in the middle of the picture.
    EXPECT_GT(drawn.width, 10) << offered[1];
    EXPECT_NEAR(drawn.x + drawn.width / 2, 160, 2) << offered[1];
    // The screenshot has 320 by 180 pixels, so its middle is at 160 and 90. The fish must be there
    // also in the cases where it started far off to the side, so the advice has to correct all
    // three axes and not the depth alone.
    EXPECT_NEAR(drawn.y + drawn.height / 2, 90, 2) << offered[1];
    EXPECT_THAT(output, Not(HasSubstr("so it is not drawn"))) << output;
  }
}

// Done as told, the advice to add a camera has the object drawn in the middle, wherever the object is.
TEST_F(MistakesTest, TheCameraThatAWarningSaysToAddShowsTheObject) {
  PutFile(app / "Builtin/Arts/fish.svg", orangeFish);
  const fs::path shot = folder / "shot.png";
  // Captures everything from "as in" to the end of the line, which has to be a piece of Lua that
  // runs as it stands.
  const std::regex advice(
      R"(but there is no camera, so nothing of the world is drawn: add one [^\n]*, as in )"
      R"(([^\n]*)\n)");
  // The origin alone would not do, for a camera offered at a fixed place would show a fish there
  // and miss the other two.
  for (const char* place : {"0, 0, 0", "3, -2, 1.5", "-40, 25, -12"}) {
    SCOPED_TRACE(place);
    // Used in both runs, so that the second differs from the first by the offered camera and the
    // screenshot options.
    std::string fish = fmt::format(
        "local fish = Engine.SceneObject.New('Fish'):AddComponent('SpriteRenderer') "
        "fish.sprite = Engine.Load('Arts/fish', 'Sprite') fish.transform.position = Engine.Vector3({})",
        place);
    std::string output = Run(fmt::format("function Main() {} end", fish));
    std::smatch offered;
    ASSERT_TRUE(std::regex_search(output, offered, advice)) << output;
    // The offered code goes in front of the fish's, as the script's author might paste it, and so
    // must not depend on any name that the fish's code defines.
    output = Run(fmt::format("function Main() {} {} end", offered[1].str(), fish), 0,
                 {"--screen", "320x180", "--screenshot", shot});
    Rect drawn = BoundsOfPixels(Picture::Decode(ReadFile(shot)), IsColor("#ff8000", 8));
    // Two units wide at 18 pixels a unit, and straight ahead.
    EXPECT_NEAR(drawn.width, 36, 2) << offered[1];
    EXPECT_NEAR(drawn.x + drawn.width / 2, 160, 2) << offered[1];
    // A check of the width above and of both middles here: the camera must not only face the fish
    // but show it at the expected scale.
    EXPECT_NEAR(drawn.y + drawn.height / 2, 90, 2) << offered[1];
    EXPECT_THAT(output, Not(AnyOf(HasSubstr("not drawn"), HasSubstr("no camera")))) << output;
  }
}

// A drawing cut short after its <svg> tag would be drawn as far as it was read, which may be nothing at all.
TEST_F(MistakesTest, ADrawingCutShortIsNamedAndDrawnInMagenta) {
  const fs::path shot = folder / "shot.png";
  // A string of its own, since the pieces cut from it below are kept as strings.
  const std::string whole(orangeFish);
  // The first file is complete and serves as the comparison. The others end before the closing
  // tag, after the height of the rectangle, and after the first four characters of the closing
  // tag, "</sv". In the second file the rectangle is complete, so the fault can be told by the
  // missing end alone.
  const std::pair<std::string, bool> cases[] = {
      {whole, false},
      {whole.substr(0, whole.rfind("</svg>")), true},      // lacking only its </svg>
      {whole.substr(0, whole.find(" fill=")), true},       // cut inside an element
      {whole.substr(0, whole.rfind("</svg>") + 4), true},  // cut inside the </svg>
  };
  for (const auto& [file, isCut] : cases) {
    SCOPED_TRACE(file);
    PutFile(app / "Builtin/Arts/fish.svg", file);
    std::string output =
        Run("function Main() local camera = Engine.SceneObject.New('Camera'):AddComponent('Camera') "
            "camera.transform.position = Engine.Vector3(0, 0, -10) "
            "Engine.SceneObject.New('Fish'):AddComponent('SpriteRenderer').sprite = "
            "Engine.Load('Arts/fish', 'Sprite') end",
            0, {"--screen", "640x360", "--screenshot", shot});
    const Picture picture = Picture::Decode(ReadFile(shot));
    // Orange is the drawing's own colour, and magenta the one that stands in for a picture that
    // could not be loaded.
    int orange = CountPixels(picture, IsColor("#ff8000", 8));
    int magenta = CountPixels(picture, IsColor("#ff00ff"));
    std::string fault = fmt::format(
        R"(cannot load "Arts/fish.svg" from the folder "{}": cannot decode the SVG picture: the file ends )"
        R"(before the </svg> that closes its <svg> element, so it is cut short)"
        "\n",
        (app / "Builtin").string());
    if (!isCut) {
      // A sound drawing must be seen in its colour and give no message, so that the check for a
      // missing end does not refuse good files.
      EXPECT_GT(orange, 2000);
      EXPECT_EQ(magenta, 0);
      EXPECT_THAT(output, Not(HasSubstr("cannot load"))) << output;
      continue;
    }
    // Nothing of the drawing may appear, not even where its rectangle was read in full. A part of
    // a picture would look like a mistake in the art, while magenta is seen to be a failure.
    EXPECT_EQ(orange, 0);
    EXPECT_GT(magenta, 100);
    // The message has to say that the file is cut short, whichever place the cut is at.
    EXPECT_EQ(CountOf(output, fault), 1) << output;
  }
}

// Headless, the panel of a failure is seen only in a screenshot, and speaks of no window.
TEST_F(MistakesTest, AFailureInAHeadlessScreenshotSaysNothingOfAWindow) {
  // The script raises its error with level 0, so Lua puts no "Main.lua:1:" in front and the first
  // line holds just the words given. The script fails, so the run is expected to end with 1, and
  // the screenshot shows the panel of the failure.
  const fs::path shot = folder / "shot.png";
  // The error's first line has the title's words, so that the two are as wide.
  Run("function Main() error('The scripts could not start.', 0) end", 1,
      {"--screen", "800x300", "--screenshot", shot});
  const Picture picture = Picture::Decode(ReadFile(shot));
  // The width of the white text in a band of rows, counted from the top.
  auto textWidth = [&](int top, int rows) {
    Picture band(picture.Width(), rows);
    // The offset moves the wanted rows into the band and leaves the rest outside it. For the first
    // line of the error, top is 38 and rows is 22, which in a picture of 300 rows gives 38 + 22 -
    // 300 = -240: the 240 rows below the band fall away.
    band.Paste(picture, 0, top + rows - picture.Height());
    return BoundsOfPixels(band, IsColor("#ffffff", 95)).width;
  };
  // The title lies in the topmost 26 rows, and the error's first line in the 22 rows that start at
  // row 38. A change to the panel's layout has to be followed here.
  float title = textWidth(0, 26);
  float firstLine = textWidth(38, 22);
  // Two empty bands would be equally wide too, so the text must first be shown to be there.
  EXPECT_GT(firstLine, 100);
  // The words are the same, so equal widths mean that the title has nothing added to them, such as
  // a hint about a window.
  EXPECT_NEAR(title, firstLine, 2);
}

TEST_F(MistakesTest, AGraphicOutsideEveryCanvasIsNamedOnceForEachObjectName) {
  // The part that the warnings share whatever the graphic or the object, by which all of them are
  // counted.
  constexpr const char* outside = "is outside every canvas, so it is not drawn: put it under a canvas";
  // The remedy makes the topmost object under a canvas.
  auto warning = [&](std::string_view graphic, std::string_view object, std::string_view top) {
    // The object that holds the graphic and the one to be put under a canvas may differ. For a
    // Label under Board the warning names "Label" and its remedy makes "Board", since moving the
    // topmost object brings its children along.
    return fmt::format(
        R"(the {} on "{}" {}, as in local canvas = Engine.SceneObject.New("Canvas"):AddComponent("Canvas"); )"
        R"(Engine.SceneObject.New("{}", canvas.transform))"
        "\n",
        graphic, object, outside, top);
  };
  // The warnings are the full list for the script. An empty list means that none may be written.
  struct Case {
    const char* main;
    std::vector<std::string> warnings;
  };
  // Board has an Image and a Text, and the one warning for it names the Image, which was added
  // first. The Label is switched on and off in each frame, and the Score is destroyed and made
  // again, so both would repeat their warning if it were tied to the enabling or to the object
  // instead of the name.
  const Case cases[] = {
      {"Engine.SceneObject.New('G'):AddComponent('Text').text = 'Hi'", {warning("Text", "G", "G")}},
      // Once for each object, however many graphics it has and however often they are enabled.
      {"local board = Engine.SceneObject.New('Board') board:AddComponent('Image') board:AddComponent('Text')"
       "local label = Engine.SceneObject.New('Label', board.transform):AddComponent('Text')"
       "Engine.OnFrame(function() label.enabled = not label.enabled end)",
       {warning("Image", "Board", "Board"), warning("Text", "Label", "Board")}},
      // Nor again for an object made anew in its place under the same name, as every frame here.
      {"local score Engine.OnFrame(function() if score then Engine.Destroy(score) end "
       "score = Engine.SceneObject.New('Score') score:AddComponent('Text').text = 'Hi' end)",
       {warning("Text", "Score", "Score")}},
      // Under a canvas, also one put there later in the frame or one that is hidden; or drawing nothing.
      {"local canvas = Engine.SceneObject.New('Canvas'):AddComponent('Canvas')"
       "local title = Engine.SceneObject.New('Title') title:AddComponent('Text').text = 'Hi'"
       "title.transform:SetParent(canvas.transform)"
       "local hidden = Engine.SceneObject.New('Hidden'):AddComponent('Canvas') hidden.enabled = false "
       "Engine.SceneObject.New('Note', hidden.transform):AddComponent('Text').text = 'Hi'"
       "Engine.SceneObject.New('Area'):AddComponent('HitArea')",
       {}},
  };
  for (const Case& each : cases) {
    std::string output = Run(fmt::format("function Main() {} end", each.main));
    for (const std::string& expected : each.warnings) EXPECT_EQ(CountOf(output, expected), 1) << output;
    // Together with the counts above, this rules out warnings that were not listed. For the last
    // case it asks for 0.
    EXPECT_EQ(CountOf(output, outside), each.warnings.size()) << output;
  }
}

}  // namespace
}  // namespace fenmo
