/*
 * Checks the layer that exposes C++ classes to Lua, using a few classes declared just for this.
 * SetUp() binds them and creates a SceneObject with a Shark, which the scripts use as `object` and
 * `shark`, while the table Probe holds plain functions that try out how arguments and results are
 * converted. The tests run short scripts and compare results or error texts, and then turn to what
 * is harder to see: descriptions, garbage collection, callbacks that change their own binding, and
 * routines.
 */
#include "lua/bind.h"
#include "lua/script_routines.h"
#include "lua/state.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

// The gap between 0 and 5 gives the tests a number, 3, that is no Mood and has to be refused.
enum class Mood { Calm, Angry = 5 };
FENMO_ENUM_NAMES(Mood, Calm, Angry)

struct Shark : Component {
  Mood mood = Mood::Calm;
  // Called every frame even if no script has set it, which passes without an error.
  lua::Function onFrame;
  // The script functions behind these two return a value that must be converted back, so a wrong
  // result is an error at the call.
  std::function<int(int)> bite;
  std::function<Vector3()> aim;
  Signal<std::string> onSplash;

  void OnFrame() override { onFrame(Owner()); }
};

// Claims a payload that it does not really hold, and counts the eggs in memory.
struct Egg : Object {
  // Both counters are shared with LargerEgg, which inherits them, so a test has to reset mostAlive
  // before each measurement.
  static inline int alive = 0;
  static inline int mostAlive = 0;

  explicit Egg(size_t payload) : payload(payload) { mostAlive = std::max(mostAlive, ++alive); }
  ~Egg() override { --alive; }
  // What the class reports to the collector. No such memory is allocated, so a test can claim many
  // megabytes cheaply.
  size_t Payload() const { return payload; }

  size_t payload;
};

struct LargerEgg : Egg {
  using Egg::Egg;
};

// Takes three frames in all, as it also waits after the last increment.
Routine Count(int* counter) {
  for (int i = 0; i < 3; ++i) {
    ++*counter;
    co_await NextFrame();
  }
}

class BinderTest : public EngineTest {
 protected:
  void SetUp() override {
    StartEngine();
    // Static because Probe refers to it long after SetUp() has returned. Nothing sets it back to
    // zero.
    static int counter = 0;
    // Makes the name "Shark" known to AddComponent(), which the script at the end of SetUp()
    // relies on.
    RegisterComponents<Shark>();
    lua::Enum<Mood>("Sea.Mood", "mood");
    // Doc() describes the class or member right before it, so its place in the chain matters. The
    // event "Splash" adds AddSplashListener and RemoveSplashListeners and does not clash with the
    // method of the same name.
    lua::Class<Shark, Component>("Sea.Shark")
        .Doc("shark")
        .Field("mood", &Shark::mood)
        .Doc("mood field")
        .Field("onFrame", &Shark::onFrame)
        .Field("bite", &Shark::bite)
        .Field("aim", &Shark::aim)
        .Event("Splash", &Shark::onSplash)
        .Doc("listener")
        .Method("Splash", [](Shark& self, const std::string& text) { self.onSplash(text); })
        .Method("Bite", [](Shark& self, int size) { return self.bite(size); })
        .Doc("bite")
        .Method("Aim", [](Shark& self) { return self.aim(); });
    // The payload is declared for Egg alone. LargerEgg must get it through its base.
    lua::Class<Egg>("Sea.Egg").New<size_t>().Payload<&Egg::Payload>();
    lua::Class<LargerEgg, Egg>("Sea.LargerEgg").New<size_t>();
    // Three functions share the name Kind, to test the choice among overloads: 2 would also pass
    // as a float but goes to the integer one.
    lua::Table("Probe")
        .Variable("counter", &counter)
        .Doc("counter")
        .Function("Count", [] { return Count(&counter); })
        .Function("Kind", [](int) { return "integer"; })
        .Function("Kind", [](float) { return "float"; })
        .Function("Kind", [](std::string_view, std::optional<bool>) { return "string"; })
        .Function("Next", [](int64_t number) { return number + 1; })
        .Function("Echo", [](int, lua::Values rest) { return rest; })
        .Function("Measure",
                  [](const std::vector<Vector3>& points) { return std::tuple(points.size(), points); });
    Lua("object = Engine.SceneObject.New('jaws'); shark = object:AddComponent('Shark')");
  }
};

TEST_F(BinderTest, ValuesCrossByTheConventions) {
  // Objects keep their identity, so one reached by another way still finds its entry in a table.
  // Results up to 2^53 come back as plain numbers, and 2^53 + 1, which a double cannot hold, as a
  // 64-bit integer. A point without z gets 0: (1, 2, 0) + (3, 4, 5) * 2 is (7, 10, 10). A function
  // that is stored and read back is the same function.
  const std::pair<const char*, const char*> cases[] = {
      {"return Sea.Shark == Shark, Mood.Angry, rawget(_G, 'SceneObject')", "true, 5, nil"},
      {"return object:GetComponent(Shark) == shark, ({[object] = 1})[shark.transform.gameObject]", "true, 1"},
      {"return Shark.GetComponent(shark, 'RectTransform') == object.transform", "true"},
      {"return Probe.Kind(2), Probe.Kind(2.5), Probe.Kind('2')", "integer, float, string"},
      {"return Probe.Next(2^53 - 1) == 2^53, Probe.Next(2^53), Probe.Next(-9007199254740999LL)",
       "true, 9007199254740993LL, -9007199254740998LL"},
      {"return Probe.Echo(1, nil, 'a\\0b' == 'a', 3)", "nil, false, 3"},
      {"local n, p = Probe.Measure{{x = 1, y = 2}, Engine.Vector3(3, 4, 5)} return n, #p, p[1] + p[2] * 2",
       "2, 2, (7.00, 10.00, 10.00)"},
      {"return Engine.Quaternion.Euler(0, 0, 90) * Engine.Vector3(2, 1, 3)", "(-1.00, 2.00, 3.00)"},
      {"local f = function(n) return n * 2 end shark.bite = f return shark.bite == f, shark:Bite(4)",
       "true, 8"},
  };
  for (auto [source, expected] : cases) EXPECT_EQ(Lua(source), expected) << source;
}

TEST_F(BinderTest, MistakesNameTheClassAndMember) {
  // The order matters, as the cases share one engine: the last two need the object destroyed, so
  // anything placed after them would find no live shark. Cases that set `bite` or `aim` also leave
  // them set for those that follow. Wrong arguments are refused before the bound function is
  // called, so the early cases need none.
  const std::pair<const char*, const char*> cases[] = {
      {"local x = shark.fins", "test:1: Shark.fins does not exist"},
      {"shark.transform = 1", "Shark.transform is read-only"},
      {"Probe.other = 1", "Probe.other does not exist"},
      {"local x = Engine.Vector2(1, 2).z", "Vector2.z does not exist"},
      {"shark.mood = 3", "Shark.mood: expected Mood, got the number 3"},
      {"shark:Bite(2^40)",
       "test:1: Shark.Bite: argument 1: expected integer, got the number 1099511627776, which is out of "
       "range "
       "(from -2147483648 to 2147483647)"},
      {"shark:Bite(-1099511627776LL)",
       "expected integer, got the 64-bit integer -1099511627776, which is out of range (from -2147483648 to "
       "2147483647)"},
      {"shark:Bite(1, 2)", "Shark.Bite: takes 1 arguments, got 2"},
      {"shark.Bite(io.stdout)", "expected Shark as self, got userdata (call it with a colon)"},
      {"Shark.Bite(object, 1)", "expected Shark as self, got SceneObject"},
      {"Probe.Kind({})", "Probe.Kind: got (table), but takes (integer) or (number) or (string, boolean?)"},
      {"object.transform.position = {x = 0/0, y = 0}",
       "Transform.position: expected Vector3, got a table whose x is nan, not a finite number"},
      {"object.transform.localScale = {x = 1, y = 1, z = -1/0}",
       "got a table whose z is -inf, not a finite number"},
      {"object.transform.position = {x = 1e39, y = 0}",
       "got a table whose x is 1e+39, too large for a float"},
      {"object.transform.position = {x = 1, z = 2}", "got a table whose y is missing"},
      {"object.transform.position = {x = 1, y = 2, z = '3'}",
       "got a table whose z is a string, not a number"},
      {"object.transform:LookAt({x = 0, y = 0/0})",
       "LookAt: got (a table whose y is nan, not a finite number), but takes (Vector3) or"},
      {"object:AddComponent('Whale')", "unknown component \"Whale\""},
      {"shark.bite = function() return {} end shark:Bite(1)", "should return integer, not table"},
      {"shark.aim = function() return {x = 1, y = 1/0} end shark:Aim()",
       "a script function should return Vector3, not a table whose y is inf, not a finite number"},
      {"shark.bite = function(n) return shark:Bite(n) end shark:Bite(1)", "100 levels deep"},
      {"Engine.Wait(1)", "only a routine of Engine.StartRoutine can wait"},
      {"Engine.DestroyImmediate(object) shark:Bite(1)", "Shark.Bite: used on a destroyed Shark"},
      {"local x = object.name", "SceneObject.name: used on a destroyed SceneObject"},
  };
  // What is no integer at all is refused for that, and not for its size.
  EXPECT_EQ(LuaError("shark:Bite(0/0)"),
            "test:1: Shark.Bite: argument 1: expected integer, got the number nan");
  EXPECT_EQ(LuaError("shark:Bite('2')"), "test:1: Shark.Bite: argument 1: expected integer, got string");
  for (auto [source, expected] : cases) EXPECT_THAT(LuaError(source), HasSubstr(expected)) << source;
}

TEST_F(BinderTest, ATextDescribesTheClassOrMemberDeclaredJustBefore) {
  // Methods and fields are kept under ofInstance, and what a table like Probe offers under
  // ofClass.
  const lua::ClassInfo& shark = lua::ClassAt("Sea.Shark");
  const lua::Members& instance = shark.ofInstance;
  const lua::Members& probe = lua::ClassAt("Probe").ofClass;
  // The text of a field goes to its getter and not to its setter, and that of an event to the
  // function that adds a listener. Members without a text have a null pointer.
  const std::pair<const char*, const char*> cases[] = {
      {lua::ClassAt("Sea.Mood").text, "mood"},
      {shark.text, "shark"},
      {instance.getters.at("mood").text, "mood field"},
      {instance.setters.at("mood").text, nullptr},
      {instance.getters.at("onFrame").text, nullptr},
      {instance.functions.at("AddSplashListener").text, "listener"},
      {instance.functions.at("RemoveSplashListeners").text, nullptr},
      {instance.functions.at("Splash").text, nullptr},
      {instance.functions.at("Bite").text, "bite"},
      {probe.getters.at("counter").text, "counter"},
      {probe.functions.at("Count").text, nullptr},
  };
  // This comparison takes null as equal to null alone, so an empty text would not pass for a
  // missing one.
  for (auto [text, expected] : cases) EXPECT_STREQ(text, expected);

  // A member named again, as an overload, has one text.
  auto again = [] { lua::Class<Shark, Component>("Sea.Shark").Method("Bite", [](Shark&) {}).Doc("again"); };
  EXPECT_THAT([&] { again(); }, testing::ThrowsMessage<Error>(HasSubstr("Shark.Bite is described twice")));
}

// Their boxes are all that Lua sees of them, and 2,000 boxes would not make it collect, nor would 30,000
// whose payloads are each under a kilobyte. A derived class counts what its base declares. The eggs alive
// at any time hold no more than a megabyte.
TEST_F(BinderTest, TheCollectorCountsAPayloadThatAClassDeclares) {
  struct Case {
    const char* egg;
    int payload;
    int count;
  };
  // At 65536 bytes an egg, 2000 eggs claim 125 times a megabyte, and no more than 16 may be alive
  // at once. At 1000 bytes the limit is 1048 of 30,000.
  const Case cases[] = {{"Egg", 1 << 16, 2000}, {"LargerEgg", 1 << 16, 2000}, {"Egg", 1000, 30'000}};
  for (auto [egg, payload, count] : cases) {
    // Clears away the eggs of the case before. It has to come before the reset, or those eggs
    // would still count among the living in the new maximum.
    Lua("collectgarbage()");
    Egg::mostAlive = 0;
    Lua(fmt::format("for i = 1, {} do local egg = {}.New({}) end", count, egg, payload));
    EXPECT_LE(Egg::mostAlive, (1 << 20) / payload) << egg << " of " << payload;
  }
}

TEST_F(BinderTest, ACallbackMayDestroyItsOwnerOrRebindItself) {
  // The first frame replaces the function while it is running, and the collection right after must
  // not free it. The second frame destroys the shark from within its own callback.
  Lua(R"(calls = {}
         shark.onFrame = function()
           calls[#calls + 1] = 'first'
           shark.onFrame = function(owner)
             Engine.DestroyImmediate(owner)
             collectgarbage()
             calls[#calls + 1] = tostring(Engine.IsLive(shark))
           end
           collectgarbage()
         end)");
  // Two frames more than there are calls, which shows that nothing is called once the shark is
  // gone.
  RunFrames(4);
  EXPECT_EQ(Lua("return unpack(calls)"), "first, false");
}

TEST_F(BinderTest, AFailingListenerDoesNotStopTheOthers) {
  // The first hook removes itself and then raises a table, which is no text. The second must still
  // run in all three frames.
  Lua(R"(frames = 0
         local failing
         failing = Engine.OnFrame(function() failing:Remove() error({}) end)
         Engine.OnFrame(function(dt) frames, step = frames + 1, dt end)
         shark:AddSplashListener(function(text) heard = text end))");
  RunFrames(3);
  EXPECT_EQ(
      Lua("shark:Splash('hi') shark:RemoveSplashListeners() shark:Splash('no') return frames, step, heard"),
      "3, 0.02, hi");
  // The pattern covers the whole log: the error came once, so the removal held although the hook
  // failed right after it.
  EXPECT_THAT(TakeErrors(), testing::MatchesRegex("table: 0x[0-9a-f]+\n"));
}

// A function of C alone that the host calls has no script frames to keep the traceback to, so it keeps
// all of it: only an error that came through the prelude stands without one.
TEST_F(BinderTest, AnErrorOfCFramesAloneKeepsItsTraceback) {
  lua::ScriptScope running;
  lua::Function raise = lua::State::Current()->FindFunction("error");
  try {
    raise.Call("sunk");
    // Reached only if the call returns, which would otherwise let the test pass without checking
    // anything.
    ADD_FAILURE() << "error did not raise";
  } catch (const lua::ScriptError& error) {
    EXPECT_STREQ(error.what(), "sunk");
    // The interpreter names its built-in function in its own way.
    EXPECT_THAT(error.Trace(), testing::StartsWith("stack traceback:\n\t["));
  }
}

TEST_F(BinderTest, ScriptRoutinesWaitForFramesTimesAndHostRoutines) {
  // The second routine is stopped while it waits for its first frame, so it never leaves a mark.
  Lua(R"(marks = {}
         local function mark() marks[#marks + 1] = Engine.Time.frameCount end
         Engine.StartRoutine(function(seconds)
           mark() Engine.WaitFrame()
           mark() Engine.Wait(seconds)
           mark() Engine.Wait(Probe.Count())
           mark() error('sunk')
         end, 0.1)
         Engine.StopRoutine(Engine.StartRoutine(function() Engine.WaitFrame() mark() end)))");
  RunFrames(20);
  // The first mark falls in frame 0 and the next after one frame. 0.1 s at 0.02 s a frame adds
  // five, giving 6, and the three frames of Count() give 9.
  EXPECT_EQ(Lua("return Probe.counter, unpack(marks)"), "3, 0, 1, 6, 9");
  EXPECT_EQ(TakeErrors(), "test:7: sunk\n");
}

}  // namespace
}  // namespace fenmo
