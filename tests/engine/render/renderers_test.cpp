/*
 * Draws meshes, lines, particles and gizmos on the stage and checks single pixels or the bounds of
 * a colour. Expected places follow from 10 pixels per unit around the centre at (100, 50), and
 * expected times from frames of 0.02 s. TwoTriangles builds a binary glTF file by hand, so that a
 * test can also ask for one with an index out of range.
 */
#include "base/binary_io.h"
#include "engine/render/gizmos.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "stage.h"

namespace fenmo {
namespace {

using RenderersTest = Stage;

// Two primitives that face the viewer: a triangle right of the origin, and an indexed one left of it.
Bytes TwoTriangles(uint16_t lastIndex = 3) {
  BinaryWriter data;
  // The loop variable is a float so that each number takes 4 bytes: four points of three make the
  // 48 bytes of the first buffer view. The first primitive uses three of these points, the second
  // all four.
  for (float number : {0, -2, 0, 4, -2, 0, 0, 2, 0, -4, -2, 0}) data.Write(number);
  // Only three indices are used; the fourth pads the buffer from 54 to 56 bytes, a multiple of 4.
  for (uint16_t index : std::array<uint16_t, 4>{0, 2, lastIndex, 0}) data.Write(index);
  std::string json = R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 56}],
    "bufferViews": [{"buffer": 0, "byteLength": 48}, {"buffer": 0, "byteOffset": 48, "byteLength": 6}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                  {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 4},
                  {"bufferView": 1, "componentType": 5123, "type": "SCALAR", "count": 3}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}, {"attributes": {"POSITION": 1}, "indices": 2}]}]})";
  // Chunks of a binary glTF must end on a multiple of 4 bytes, and JSON is padded with spaces.
  json.resize((json.size() + 3) / 4 * 4, ' ');

  BinaryWriter file;
  file.WriteBytes("glTF");
  file.Write<uint32_t>(2);
  // The total length counts the 12 bytes of the file header and 8 for each of the two chunk
  // headers.
  file.Write<uint32_t>(28 + json.size() + data.Written().size());
  for (const Bytes& chunk : {"JSON" + json, Bytes("BIN\0", 4) + data.Written()}) {
    // Each chunk string starts with its 4-byte type, which the chunk's length does not count.
    file.Write<uint32_t>(chunk.size() - 4);
    file.WriteBytes(chunk);
  }
  return file.Written();
}

TEST_F(RenderersTest, MeshPartsTakeTheirMaterialsAndHideWhatIsBehind) {
  Open({{"pair.glb", TwoTriangles()},
        {"wild.glb", TwoTriangles(900)},
        {"red.material.json", R"({"shader": "Solid", "properties": {"_Color": "#ff0000"}})"},
        {"green.material.json", R"({"shader": "Solid", "properties": {"_Color": "#00ff00"}})"},
        {"glow.material.json", R"({"shader": "Additive", "properties": {"_Color": "#0000ff"}})"}});
  // The mesh has two parts but three materials: the extra one draws the last part again, which
  // adds blue to its green.
  auto& front = Add<SkinnedMeshRenderer>(R"("mesh": "pair", "materials": ["red", "green", "glow"])");
  // Its higher sorting order does not bring this mesh forward, because depth decides here and it
  // is farther away.
  Add<MeshRenderer>(R"("mesh": "pair", "sortingOrder": 5)", R"("position": [0, 0, 1])");
  Picture picture = CaptureScreen();
  EXPECT_THAT(picture.At(110, 40), IsColor("#e60000"));
  EXPECT_THAT(picture.At(90, 40), IsColor("#00e6ff"));

  // Mirroring reverses the winding of the triangles, yet they must not be culled as backs.
  front.GetTransform().SetLocalScale({-1, 1, 1});
  EXPECT_THAT(CaptureScreen().At(90, 40), IsColor("#e60000"));
  front.GetTransform().SetLocalEulerAngles({0, 180, 0});
  EXPECT_THAT(CaptureScreen().At(110, 40), IsColor("#ffffff")) << "its back is culled";

  Add<MeshRenderer>(R"("mesh": "wild")");
  EXPECT_THAT(TakeErrors(), HasSubstr("wild.glb"));
}

TEST_F(RenderersTest, AShaderMovesVerticesByTheSceneClock) {
  Open({{"pair.glb", TwoTriangles()},
        {"Shaders/Rise.glsl", R"(
           vec3 Displace(vec3 position) { return position + vec3(0, _Time, 0); }
           vec4 Shade() { return color; })"},
        {"rise.material.json", R"({"shader": "Rise"})"}});
  Add<MeshRenderer>(R"("mesh": "pair", "materials": ["rise"])");
  float before = BoundsOfPixels(CaptureScreen(), IsColor("#ffffff")).y;
  RunFrames(50);
  // Fifty frames are one second, so the shader lifts the mesh by 1 unit, or 10 pixels.
  EXPECT_EQ(BoundsOfPixels(CaptureScreen(), IsColor("#ffffff")).y, before + 10);
}

TEST_F(RenderersTest, ALineStretchesItsTextureAlongItsPositions) {
  Open({{"beam.material.json", R"({"shader": "Default", "properties": {"_MainTex": "four"}})"}});
  auto& line = Add<LineRenderer>(R"("materials": ["beam"], "startWidth": 2, "endWidth": 2)");
  line.SetPosition(1, {8, 0, 0});
  // The line is 80 by 20 pixels, and red fills the left half of the texture's upper half.
  EXPECT_EQ(BoundsOfPixels(CaptureScreen(), IsColor("#ff0000")), (Rect{100, 50, 40, 10}));

  line.OwnMaterial()->GetTexture()->wrapMode = WrapMode::Repeat;
  line.OwnMaterial()->SetTextureScale("_MainTex", {2, 1});
  // Drawn twice along the line, the texture shows red at 100 to 120 and at 140 to 160, which spans
  // 60 pixels.
  EXPECT_EQ(BoundsOfPixels(CaptureScreen(), IsColor("#ff0000")), (Rect{100, 50, 60, 10}));
  EXPECT_THAT(ErrorOf([&] { line.SetPosition(2, {}); }), HasSubstr("none numbered 2"));
}

TEST_F(RenderersTest, ParticlesFlyScaleAndLiveOutTheirTimeAfterAStop) {
  Open();
  auto& system =
      Add<ParticleSystem>(R"("rate": 0, "burst": 1, "spread": 0, "startSpeed": 2, "sizePerAxis": true,
                                        "startSizes": [2, 1, 1], "startColor": "#ff0000")");
  // At speed 2 the particle has risen by about 1 unit after 26 frames, so its centre is at y = 60.
  RunFrames(26);
  EXPECT_EQ(BoundsOfPixels(CaptureScreen(), IsColor("#ff0000")), (Rect{90, 55, 20, 10}));
  system.GetTransform().SetLocalScale({2, 2, 2});
  // The object's scale doubles the distance flown as well as the size, which puts the centre at y
  // = 70.
  EXPECT_EQ(BoundsOfPixels(CaptureScreen(), IsColor("#ff0000")), (Rect{80, 60, 40, 20}));

  system.rate = 100;
  RunFrames(5);
  system.Stop();
  RunFrames(5);
  EXPECT_FALSE(system.IsPlaying());
  // Five frames at 100 per second make about 10 particles, and the one from the burst is still
  // alive.
  EXPECT_NEAR(system.ParticleCount(), 11, 1);
  RunFrames(50);
  EXPECT_EQ(system.ParticleCount(), 0);

  system.loop = false;
  system.duration = 0.1f;
  system.Play();
  RunFrames(40);
  // The duration of 0.1 s is long over after 0.8 s, but the system counts as playing while
  // particles live.
  EXPECT_TRUE(system.IsPlaying());
  RunFrames(20);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(RenderersTest, GizmosShowInTheirOwnPassAlone) {
  struct Marker : Component, GizmoSource {
    void OnDrawGizmos(Gizmos& gizmos) override { gizmos.DrawWireSphere(GetTransform().Position(), 2); }
  };
  Open();
  SceneObject::Create("Marked").AddComponent<Marker>();
  EXPECT_EQ(CountPixels(CaptureScreen(), IsColor("#ffffff")), 0);
  // Radius 2 gives a circle from 80 to 120 and from 30 to 70; the width of its line adds a pixel
  // on each side.
  EXPECT_EQ(BoundsOfPixels(CaptureWithGizmos(*camera), IsColor("#ffffff")), (Rect{79, 29, 42, 42}));
}

}  // namespace
}  // namespace fenmo
