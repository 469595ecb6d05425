/*
 * Checks which trigger contacts the physics reports and which colliders rays and points find, in
 * 2D and 3D. Objects are spawned from JSON by Put, and a Feeler on a trigger collects the names of
 * what begins to touch it while frames run. Ray and point queries are called directly and need no
 * frame in between.
 */
#include <random>

#include "engine/physics/collider_2d.h"
#include "engine/physics/raycast.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

struct Feeler final : TriggerListener {
  // The name is noted before the callback runs, as the callback may destroy the other collider.
  void OnTriggerEnter(Collider2D& other) override {
    heard += other.Name();
    if (then) then();
  }

  std::string heard;
  std::function<void()> then;
};

class PhysicsTest : public EngineTest {
 protected:
  Transform& Put(std::string_view name, std::string_view placement, std::string_view collider) {
    return Spawn(fmt::format(R"({{"name": "{}", {}, "components": [{{"type": {}}}]}})", name, placement,
                             collider))
        .GetTransform();
  }
};

TEST_F(PhysicsTest, AContactIsReportedOnceEachTimeItBegins) {
  // The plank is 4 by 0.2 and lies along the line y = x, mirrored by its negative scale. The point
  // (1, -1) is about 1.41 from that line, far more than the ball's 0.2 plus half the plank's
  // thickness.
  Transform& plank =
      Put("p", R"("rotation": [0, 0, 45], "scale": [-4, 1])", R"("BoxCollider2D", "size": [1, 0.2])");
  Transform& ball =
      Put("b", R"("position": [1, -1])", R"("CircleCollider2D", "radius": 0.2, "isTrigger": true)");
  Feeler& feeler = ball.Owner().AddComponent<Feeler>();
  auto after = [&](Vector3 position) {
    ball.SetPosition(position);
    RunFrames(2);
    return std::exchange(feeler.heard, "");
  };
  EXPECT_EQ(after({1, -1, 0}), "") << "within the plank's bounds, but off the plank";
  // The depth of 9 makes no difference to a 2D contact.
  EXPECT_EQ(after({1, 1, 9}), "p");
  // The ball is now near the plank's other end, so the old contact goes on and nothing is
  // reported.
  EXPECT_EQ(after({-1, -1, 0}), "");
  // A position that is not finite touches nothing. It ends the contact, which is why the next move
  // reports the plank anew.
  EXPECT_EQ(after({NAN, INFINITY, 0}), "");
  EXPECT_EQ(after({1, 1, 0}), "p");
  // Switching off and on between two steps ends the contact too, though the ball stays where it
  // is.
  plank.Owner().SetActive(false);
  plank.Owner().SetActive(true);
  EXPECT_EQ(after({1, 1, 0}), "p");
  EXPECT_EQ(after({50, 1, 0}), "");
  ball.Owner().RequireComponent<Collider2D>().SetIsTrigger(false);
  EXPECT_EQ(after({1, 1, 0}), "");
}

TEST_F(PhysicsTest, AListenerMayDestroyAndMakeCollidersInTheMiddleOfAStep) {
  std::vector<Transform*> crowd;
  crowd.reserve(3);
  for (int i = 0; i < 3; ++i) crowd.push_back(&Put("x", R"("tag": "Old")", R"("BoxCollider2D")"));
  Feeler& feeler =
      Put("b", R"("tag": "Feeler")", R"("BoxCollider2D", "isTrigger": true)").Owner().AddComponent<Feeler>();
  feeler.then = [&] {
    // The exchange empties the list before anything is destroyed, so a further call would find no
    // stale pointers.
    for (Transform* each : std::exchange(crowd, {})) DestroyImmediate(each->Owner());
    // Forty new colliders arrive while the step is still reporting contacts; at (9, 9) they are
    // clear of the feeler.
    for (int i = 0; i < 40; ++i) Put("far", R"("position": [9, 9])", R"("BoxCollider2D")");
  };
  RunFrames(2);
  // Three boxes overlapped the feeler, but the first report destroyed them all, so the other two
  // must not be reported.
  EXPECT_EQ(feeler.heard, "x");
}

TEST_F(PhysicsTest, ACrowdOfAllSizesMakesExactlyItsContacts) {
  std::mt19937 random(1);
  auto upTo = [&](float limit) { return std::uniform_real_distribution<float>(0, limit)(random); };
  struct Disc {
    Vector3 center;
    float radius;
    Feeler* feeler;
  };
  std::vector<Disc> discs;
  for (int i = 0; i < 300; ++i) {
    // Members in braces are evaluated from left to right, which fixes the order of the random
    // draws. Six discs may have a radius of up to 60 on a field 80 wide, among others of at most
    // 2.
    Disc disc{{upTo(80) - 40, upTo(80) - 40, 0}, i % 50 == 0 ? upTo(60) : upTo(2)};
    Transform& transform =
        Put(fmt::format("{},", i), R"("tag": "Disc")",
            fmt::format(R"("CircleCollider2D", "isTrigger": true, "radius": {})", disc.radius));
    transform.SetPosition(disc.center);
    disc.feeler = i % 20 == 0 ? &transform.Owner().AddComponent<Feeler>() : nullptr;
    discs.push_back(disc);
  }
  RunFrames(2);
  for (const Disc& disc : discs) {
    if (!disc.feeler) continue;
    // The expected contacts come from comparing every pair. They are listed by rising index, so
    // the physics has to report them in that order as well.
    std::string touching;
    for (const Disc& other : discs) {
      if (&other != &disc && glm::distance(disc.center, other.center) < disc.radius + other.radius)
        touching += fmt::format("{},", &other - discs.data());
    }
    EXPECT_EQ(disc.feeler->heard, touching);
  }
}

TEST_F(PhysicsTest, RaysAndPointsFindTheNearest2DCollider) {
  // Half a turn about y moves the offset from +1 to -1, so the box is centred on x = 4 and covers
  // x 3 to 5 and y -3 to 3.
  Transform& box = Put("box", R"("position": [5, 0, 1], "rotation": [0, 180, 0])",
                       R"("BoxCollider2D", "size": [2, 6], "offset": [1, 0])");
  Put("disc", R"("position": [10, 0], "scale": [1, 2], "layer": "UI")", R"("CircleCollider2D")");

  RaycastHit hit = Raycast2D({0, 0}, {3, 0});
  EXPECT_EQ(hit.collider->Name(), "box");
  EXPECT_THAT(hit.point, IsNear(Vector3(3, 0, 0)));
  EXPECT_THAT(hit.normal, IsNear(Vector3(-1, 0, 0)));
  // The mask skips the box. The normal is that of a circle with radius 1, met 0.6 above its
  // centre: uneven scale leaves the disc round.
  EXPECT_THAT(Raycast2D({0, 0.6f}, {1, 0}, unlimited, MaskOf(LayerNamed("UI"))).normal,
              IsNear(Vector3(-0.8f, 0.6f, 0)));
  EXPECT_FALSE(Raycast2D({0, 0}, {1, 0}, 2.9f));
  EXPECT_FALSE(Raycast2D({0, 0}, {NAN, 0}));
  EXPECT_FALSE(Raycast2D({0, 0}, {0, 0}));
  // A ray without direction hits only a collider that already holds its origin.
  EXPECT_TRUE(Raycast2D({4, 2}, {0, 0}));

  box.SetPosition({11, 0, 1});  // Queries do not wait for a frame.
  EXPECT_EQ(OverlapPoint({4, 2}), nullptr);
  EXPECT_EQ(OverlapPoint({10, 2})->Name(), "box");
  // Both colliders cover this point; the disc wins with z = 0 against the box's 1.
  EXPECT_EQ(OverlapPoint({10, 0})->Name(), "disc");
}

TEST_F(PhysicsTest, RaysFindTheNearest3DCollider) {
  Put("ball", R"("position": [0, 0, 20], "scale": [1, 1, 10])", R"("SphereCollider")");
  // The quarter turn lays the side of length 4 along z, so the box reaches from 8 to 12.
  Transform& box =
      Put("box", R"("position": [0, 0, 10], "rotation": [0, 90, 0], "scale": [4, 1, 1])", R"("BoxCollider")");

  // The direction has length 2, yet the distance is 8 and not 4: it is measured in world units.
  RaycastHit hit = Raycast({{0, 0, 0}, {0, 0, 2}});
  EXPECT_EQ(hit.collider->Name(), "box");
  EXPECT_NEAR(hit.distance, 8, 1e-4);
  EXPECT_THAT(hit.normal, IsNear(Vector3(0, 0, -1)));
  // The ball takes its largest scale and has radius 5. At x = 3 its surface lies 4 before the
  // centre, at z = 16.
  EXPECT_THAT(Raycast({{3, 0, 0}, {0, 0, 1}}).point, IsNear(Vector3(3, 0, 16)));
  EXPECT_EQ(Lua("return Engine.Physics.Raycast(Engine.Vector3(), Engine.Vector3(0, 0, -1)).collider"), "nil");
  EXPECT_EQ(Lua("return Engine.Physics.Raycast(Engine.Vector3(0, 0, 30), Engine.Vector3(0, 0, -1)).distance"),
            "5");
  box.Owner().SetActive(false);
  // With the box gone the ball's front at z = 15 is next, just out of reach of 14.
  EXPECT_FALSE(Raycast({{0, 0, 0}, {0, 0, 1}}, 14));
}

}  // namespace
}  // namespace fenmo
