// Calls every bound member with nil, wrong types, extreme numbers and destroyed objects. Each call may give
// a result or a script error; what the sweep looks for is a crash, a hang or a sanitizer's report.

#include <random>

#include "download/download_engine.h"
#include "engine/anim/video.h"
#include "engine/assets/zip.h"
#include "engine/input/pointer.h"
#include "engine/render/drawing.h"
#include "host/lua_manager.h"
#include "host/timer_manager.h"
#include "support/fixture.h"
#include "support/program.h"
#include "support/wav.h"

namespace fenmo {
namespace {

using Role = lua::Callable::Role;
using Arguments = std::vector<lua::Value>;

constexpr int shards = 16;
// For each parameter of a member, at most this many of the values that suit it.
constexpr size_t triesPerParameter = 24;

class SweepTest : public SandboxTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // Whatever a member takes for a path or an address must stay in this folder and on this machine.
    fs::current_path(platform.persistentDataPath);
    setenv("all_proxy", "127.0.0.1:1", 1);
    echoErrors = false;
    PutAppFile("Builtin/Sweep/sound.wav", SteadyWav(1, 100));
    // Damaged, so their stand-ins are loaded.
    PutAppFile("Builtin/Sweep/clip.anim.json", "");
    PutAppFile("Builtin/Sweep/mesh.gltf", "");
    SetScreen({32, 32});
    StartHost(ReadFile(SourcePath("tests/app/sweep.lua")));
  }

  void TearDown() override {
    Stop();
    TakeErrors();
  }

  void SweepMembers(const lua::ClassInfo& type, const lua::Members& members, bool ofInstance) {
    for (const auto* table : {&members.functions, &members.getters, &members.setters}) {
      for (const auto& [name, callable] : *table) {
        if (turn_++ % shards != GetParam()) continue;
        fmt::print(stderr, "{}\n", callable.name);  // The last line before a crash.
        for (const lua::Overload& overload : callable.overloads)
          SweepOverload({type, name, callable.role, ofInstance}, overload);
      }
    }
  }

 private:
  struct Member {
    const lua::ClassInfo& type;
    const std::string& name;
    Role role;
    bool ofInstance;
  };

  void SweepOverload(const Member& member, const lua::Overload& overload) {
    random_.seed(std::hash<std::string>()(member.name));
    Recast(member.type);
    std::span<const lua::TypeInfo> parameters = overload.parameters;
    ASSERT_FALSE(Lacks(parameters)) << "sweep.lua cannot supply (" << lua::ParameterNames(overload, false)
                                    << ")";

    Try(member, {});
    for (size_t varied = 0; varied < parameters.size(); ++varied) {
      // Each value that gets past the binder, and then a few that it should refuse.
      size_t suitingCount = std::min(Suiting(parameters[varied]).size(), triesPerParameter);
      size_t first = random_();
      for (size_t i = 0; i < suitingCount + 2; ++i) {
        // An earlier call may have ended the only object of a class, or the state itself.
        if (!root_ || !cast_.front() || Lacks(parameters)) Recast(member.type);
        Arguments arguments;
        for (const lua::TypeInfo& parameter : parameters)
          arguments.push_back(Pick(Suiting(parameter), random_()));
        arguments[varied] =
            i < suitingCount ? Pick(Suiting(parameters[varied]), first + i) : Pick(cast_, random_());
        Try(member, arguments);
      }
    }
    CaptureScreen();
  }

  void Try(const Member& member, const Arguments& arguments) {
    const char* way = member.role == Role::Getter   ? "Sweep.Get"
                      : member.role != Role::Setter ? "Sweep.Call"
                      : member.ofInstance           ? "Sweep.Set"
                                                    : "Sweep.SetStatic";
    auto undo =
        Scripts().GetFunction(way).Call<lua::Function>(member.type.path, member.name, lua::Values{arguments});
    RunFrames();
    undo();
    if (!lua::State::Current()) Scripts().ReloadAll();
  }

  void Recast(const lua::ClassInfo& swept) {
    if (root_) DestroyImmediate(*root_);
    Arguments classes;
    for (const lua::ClassInfo& type : lua::AllClasses()) {
      if (type.is) classes.push_back(lua::State::Current()->FindClass(type.path));
    }
    Arguments results = Scripts().GetFunction("Cast").Call<lua::Values>(classes).items;
    cast_ = *results[0].As<Arguments>();
    root_ = *results[1].As<SceneObject*>();
    cast_.emplace_back();
    // What no script can make.
    if (bundle_) bundle_->Unload(Bundle::Assets::Unload);
    bundle_ = Bundle::OpenBytes(MakeZip({{"x", "x"}}), "x");
    for (const Handle<Object>& object : std::initializer_list<Handle<Object>>{
             bundle_, std::make_shared<PointerData>(), std::make_shared<PackageDownload>(),
             std::make_shared<VideoClip>(0.01), std::make_shared<TimerInfo>("x", nullptr)}) {
      cast_.push_back(lua::Value::Of(object));
    }
    // The managers come on only for their own members: the others would simply destroy them.
    for (Manager* manager : Scripts().Owner().GetComponents<Manager>()) {
      if (&lua::ClassOf(*manager) == &swept) cast_.push_back(lua::Value::Of(manager));
    }
  }

  Arguments Suiting(const lua::TypeInfo& parameter) const {
    Arguments suiting;
    for (const lua::Value& value : cast_) {
      lua::StackScope scope;
      value.Push(scope.stack);
      if (parameter.test(scope.stack, scope.First()) != lua::Fit::No) suiting.push_back(value);
    }
    return suiting;
  }

  bool Lacks(std::span<const lua::TypeInfo> parameters) const {
    return std::ranges::any_of(parameters,
                               [this](const auto& parameter) { return Suiting(parameter).empty(); });
  }

  static lua::Value Pick(const Arguments& values, size_t number) { return values[number % values.size()]; }
  static LuaManager& Scripts() { return RequireManager<LuaManager>(); }

  Arguments cast_;
  Handle<SceneObject> root_;
  Handle<Bundle> bundle_;
  std::mt19937 random_;
  int turn_ = 0;
};

TEST_P(SweepTest, NoArgumentCrashesTheHost) {
  for (const lua::ClassInfo& type : lua::AllClasses()) {
    SweepMembers(type, type.ofClass, false);
    SweepMembers(type, type.ofInstance, true);
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, SweepTest, testing::Range(0, shards));

}  // namespace
}  // namespace fenmo
