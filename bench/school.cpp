// A frame of the fish scene, beside the same motion in a plain Box2D world.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <random>

#include "allocations.h"
#include "engine/core/clock.h"
#include "engine/scene/frame.h"
#include "fish/fish_controller.h"
#include "fish/hit_colliders.h"
#include "lua/state.h"
#include "paths/path_comp.h"
#include "paths/path_mgr.h"
#include "support/sandbox.h"

namespace fenmo {
namespace {

constexpr float fieldWidth = 192;
constexpr float fieldHeight = 108;
constexpr int pathCount = 100;
constexpr int waypointCount = 8;
constexpr float pathSeconds = 60;
constexpr float bulletSpeed = 15;
// Matches the step that bench/main.cpp forces on the host's clock, so that both worlds advance
// equally in a frame.
constexpr float frameSeconds = 1.0f / 30;
constexpr int warmUpFrames = 60;

// Where everything starts. The same for both benchmarks, and from run to run.
struct Layout {
  explicit Layout(int fishCount) {
    std::mt19937 random(1);
    auto upTo = [&](float limit) { return std::uniform_real_distribution<float>(0, limit)(random); };
    for (int id = 0; id < pathCount; ++id) {
      std::vector<Vector3> points;
      points.reserve(waypointCount);
      // The waypoints cross the field from left to right at even distances, 192 / 7 or about 27.4
      // apart, at random heights.
      for (int i = 0; i < waypointCount; ++i)
        points.emplace_back(fieldWidth * i / (waypointCount - 1), upTo(fieldHeight), 0);
      PathMgr::Instance().AddPath(id, pathSeconds, points, {}, {}, false);
    }
    for (int i = 0; i < fishCount; ++i) fishTimes.push_back(upTo(pathSeconds));
    for (int i = 0; i < fishCount / 4; ++i) bullets.push_back({upTo(fieldWidth), upTo(fieldHeight)});
  }
  // Empties the shared PathMgr, so the layout has to outlive whatever swims its paths, and two
  // layouts must not overlap.
  ~Layout() { PathMgr::Instance().Clear(); }

  // Fish i swims the path i % pathCount.
  std::vector<float> fishTimes;
  std::vector<Vector2> bullets;
};

// The rate is fish times iterations over time, and kInvert turns it into seconds per fish and
// frame: 500 fish at 1 ms a frame give 2 microseconds.
void CountPerFish(benchmark::State& state) {
  state.counters["per_fish"] = benchmark::Counter(
      state.range(0), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

class Rising final : public Component {
 public:
  void OnFrame() override {
    Vector3 position = GetTransform().Position();
    position.y += bulletSpeed * Time::Delta();
    // Taking off the height instead of starting at 0 keeps the overshoot: 108.25 becomes 0.25.
    if (position.y > fieldHeight) position.y -= fieldHeight;
    GetTransform().SetPosition(position);
  }
};

// A finished path is started again from onFinished, so the fish keep swimming. UpdateRunTime comes
// after InitPathData and passes each fish its own starting time.
constexpr const char* schoolScript = R"(
  local hits = 0
  function SchoolHit(name) hits = hits + 1 end
  function SchoolHits() return hits end
  function SchoolSwim(path, id, time)
    path.onFinished = function() path:InitPathData(id, PathFaceMode.TopDown2D) end
    path:InitPathData(id, PathFaceMode.TopDown2D)
    path:UpdateRunTime(time)
  end)";

void School(benchmark::State& state) {
  Layout layout(state.range(0));
  Sandbox::Lua(schoolScript);
  lua::State& scripts = *lua::State::Current();
  std::vector<SceneObject*> objects;
  for (size_t i = 0; i < layout.fishTimes.size(); ++i) {
    SceneObject& fish = *objects.emplace_back(&SceneObject::Create(std::to_string(i)));
    // The collider sits on a tagged child, while the path component goes on the parent.
    SceneObject& body = SceneObject::Create("Body", &fish.GetTransform());
    body.SetTag("Fish");
    body.AddComponent<BoxCollider2D>().SetSize({1, 0.5f});
    fish.AddComponent<FishController>();
    scripts.FindFunction("SchoolSwim")(fish.AddComponent<PathComp>(), i % pathCount, layout.fishTimes[i]);
  }
  for (Vector2 position : layout.bullets) {
    SceneObject& bullet = *objects.emplace_back(&SceneObject::Create("Bullet"));
    bullet.GetTransform().SetPosition({position, 0});
    auto& box = bullet.AddComponent<BoxCollider2D>();
    box.SetSize({0.2f, 0.2f});
    box.SetIsTrigger(true);
    bullet.AddComponent<BulletCollider>().AttachColliderListener(scripts.FindFunction("SchoolHit"), true);
    bullet.AddComponent<Rising>();
  }

  for (int i = 0; i < warmUpFrames; ++i) RunFrame();
  auto hits = [&] { return scripts.FindFunction("SchoolHits").Call<double>(); };
  double hitsBefore = hits();
  // Taken after the first hits() and read again before the last one, so the calls that fetch the
  // hit count stay out of the allocations.
  size_t allocationsBefore = AllocationCount();
  for (auto _ : state) RunFrame();
  size_t allocations = AllocationCount() - allocationsBefore;
  state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
  state.counters["hits"] = benchmark::Counter(hits() - hitsBefore, benchmark::Counter::kAvgIterations);
  CountPerFish(state);

  // Has to happen here, while `layout` still keeps the paths.
  for (SceneObject* object : objects) DestroyImmediate(*object);
  RunFrame();
}
BENCHMARK(School)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

struct HitCounter final : b2ContactListener {
  void BeginContact(b2Contact* contact) override {
    // Counts contacts with exactly one sensor. Bullets are sensors and fish are not, so a bullet
    // touching a bullet does not count.
    hits += contact->GetFixtureA()->IsSensor() != contact->GetFixtureB()->IsSensor();
  }

  double hits = 0;
};

b2Body* AddBox(b2World& world, b2BodyType type, Vector2 position, Vector2 size) {
  b2BodyDef body;
  body.type = type;
  body.position = {position.x, position.y};
  b2PolygonShape box;
  // SetAsBox takes half extents: a fish of 1 by 0.5 passes 0.5 and 0.25.
  box.SetAsBox(size.x / 2, size.y / 2);
  b2FixtureDef fixture;
  fixture.shape = &box;
  fixture.isSensor = type == b2_dynamicBody;
  b2Body* made = world.CreateBody(&body);
  // CreateFixture copies the shape, so the local `box` may go.
  made->CreateFixture(&fixture);
  return made;
}

struct BareFish {
  Vector2 Position() { return curve->GetPoint(curve->ConvertToConstantPathPerc(time / pathSeconds, hint)); }

  // By velocities, as a kinematic body is meant to move.
  void Swim() {
    time += frameSeconds;
    if (time > pathSeconds) {
      time = 0;
      // Put straight back at the start: a velocity would drag the fish across the field instead.
      return body->SetTransform({Position().x, Position().y}, 0);
    }
    Vector2 goal = Position();
    b2Vec2 step = b2Vec2(goal.x, goal.y) - body->GetPosition();
    // The velocity that covers the step in one frame: 0.1 in 1/30 s makes 3 a second.
    body->SetLinearVelocity(1 / frameSeconds * step);
    body->SetAngularVelocity((std::atan2(step.y, step.x) - body->GetAngle()) / frameSeconds);
  }

  // Not owned: the curve comes from PathMgr, which the layout empties when it goes.
  const CatmullRomCurve* curve;
  float time;
  size_t hint = 0;
  b2Body* body = nullptr;
};

void BareWorld(benchmark::State& state) {
  Layout layout(state.range(0));
  HitCounter counter;
  // Without gravity, a bullet keeps the velocity that it is given once.
  b2World world({0, 0});
  world.SetContactListener(&counter);
  std::vector<BareFish> school;
  for (float time : layout.fishTimes) {
    // school.size() is the number of the fish being made, so fish i gets the same path as in
    // School.
    BareFish fish{PathMgr::Instance().GetPathData(school.size() % pathCount)->GetCatmullRomCurve().Get(),
                  time};
    fish.body = AddBox(world, b2_kinematicBody, fish.Position(), {1, 0.5f});
    school.push_back(fish);
  }
  std::vector<b2Body*> bullets;
  for (Vector2 position : layout.bullets) {
    bullets.emplace_back(AddBox(world, b2_dynamicBody, position, {0.2f, 0.2f}))
        ->SetLinearVelocity({0, bulletSpeed});
  }

  auto frame = [&] {
    for (BareFish& fish : school) fish.Swim();
    for (b2Body* bullet : bullets) {
      if (bullet->GetPosition().y > fieldHeight)
        bullet->SetTransform(bullet->GetPosition() - b2Vec2(0, fieldHeight), 0);
    }
    // One solver iteration each is enough: a contact needs a dynamic body, and those are all
    // sensors here, which have no collision response.
    world.Step(frameSeconds, 1, 1);
  };
  for (int i = 0; i < warmUpFrames; ++i) frame();
  counter.hits = 0;
  for (auto _ : state) frame();
  state.counters["hits"] = benchmark::Counter(counter.hits, benchmark::Counter::kAvgIterations);
  CountPerFish(state);
}
BENCHMARK(BareWorld)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fenmo
