/*
 * Exercises from Lua the host's helpers for assets, QR codes, textures and object pools. SetUp
 * stages a picture, a sound and a prefab before the host starts, then leaves the built-in bundle
 * and the picture's bytes in the Lua globals `bundle` and `png`, on which the tests rely. Results
 * come back as printed Lua values, or as image files under Util::DataPath() that are decoded in
 * C++ or read by an outside scanner.
 */
#include "engine/assets/bundle.h"
#include "host/util/data_paths.h"
#include "lua/state.h"
#include "support/fixture.h"
#include "support/pixels.h"
#include "support/program.h"
#include "support/wav.h"

namespace fenmo {
namespace {

class AssetApiTest : public SandboxTest {
 protected:
  void SetUp() override {
    PutAppFile("Builtin/flag.png", PngOf({"rgb", "wkr"}));
    PutAppFile("Builtin/shot.wav", SteadyWav(100, 100));
    PutAppFile("Builtin/bullet.template.json", R"({"scale": [2, 2, 2]})");
    StartHost();
    Lua("function keep(value) bundle = value end png = Engine.Load('flag.png', 'TextAsset').bytes");
    lua::State::Current()->FindFunction("keep")(Bundle::Builtin());
  }
};

TEST_F(AssetApiTest, LoadsFromABundleOrSaysWhatIsMissing) {
  EXPECT_EQ(Lua(R"(local sprite = Util.LoadSpriteAsset(bundle, "flag")
                   return sprite.texture == Util.LoadTextureAsset(bundle, "flag"), sprite.rect.width, sprite.pivot,
                          Util.LoadPrefabAsset(bundle, "bullet").name, Util.LoadPrefab("bullet"),
                          Util.IsAudioClipLoaded(Util.LoadAudioClipAsset(bundle, "shot")), Util.IsAudioClipLoaded(nil))"),
            "true, 3, (0.50, 0.50), bullet, nil, true, false");
  // The name alone is not enough: shot is a sound, so no sprite is found under it.
  EXPECT_EQ(Lua("return Util.LoadSpriteAsset(bundle, 'shot')"), "nil");
  EXPECT_THAT(TakeErrors(), HasSubstr("not find asset shot"));
}

TEST_F(AssetApiTest, AScannerReadsTheQrCode) {
  const std::string url = "https://example.com/invite?code=A1b2&from=fish";
  Lua(fmt::format("Util.SaveTexture2D(Util.Url2QRCode('{}', 256, 200), 'qr.png')", url));
  fs::path file = Util::DataPath() / "qr.png";
  Program scanner({"zbarimg", "--quiet", "--nodbus", "--raw", file});
  EXPECT_EQ(scanner.Wait(), 0);
  EXPECT_EQ(scanner.Output(), url + "\n");

  // Scanners forgive a mirror image. Only the bottom right corner has no finder pattern's edge.
  Picture picture = Picture::Decode(ReadFile(file));
  Rect code = BoundsOfPixels(picture, IsColor("#000000"));
  EXPECT_THAT(code.Center(), IsWithin(1, Vector2(128, 100)));
  // A finder pattern is seven modules wide, here at five pixels each, so its outer edge is an
  // unbroken run of 35 dark pixels.
  for (int x = 1; x <= 7 * 5; ++x)
    ASSERT_THAT(picture.At(code.Max().x - x, code.Max().y - 1), IsColor("#000000"));

  EXPECT_EQ(Lua("return Util.Url2QRCode('', 99, 99), Util.Url2QRCode(nil, 99, 99)"), "nil, nil");
  // The largest QR code holds 2953 bytes.
  EXPECT_THAT(LuaError("Util.Url2QRCode(('x'):rep(3000), 999, 999)"), HasSubstr("too long for a QR code"));
  // The smallest code has 21 modules a side and a margin of four at each end, which makes 29
  // pixels even at one pixel a module.
  EXPECT_THAT(LuaError("Util.Url2QRCode('x', 28, 999)"), HasSubstr("at least 29 by 29"));
}

TEST_F(AssetApiTest, TexturesAreDecodedTurnedAndSaved) {
  Lua("Util.SaveTexture2D(Util.RotateTexture(Util.GeTexByData(png)), 'turned.png')");
  // This is a quarter turn clockwise: the left column, read upwards, becomes the top row. Decoding
  // and encoding again makes this a comparison of pixels, not of how the file was compressed.
  EXPECT_EQ(Picture::Decode(ReadFile(Util::DataPath() / "turned.png")).EncodePng(),
            PngOf({"wr", "kg", "rb"}));
  // Replacing the texture also resets uvRect, whose width goes from 5 back to 1.
  EXPECT_EQ(Lua(R"(local image = Engine.SceneObject.New():AddComponent("RawImage")
                   image.uvRect = {x = 0, y = 0, width = 5, height = 5}
                   Util.SetRawImageByData(image, png)
                   Util.SetTexture2DFormate(image.texture)
                   return image.texture.width, image.uvRect.width, image.texture.filterMode == Engine.FilterMode.Point)"),
            "3, 1, true");
  EXPECT_THAT(LuaError("Util.GeTexByData(png:sub(1, 40))"), HasSubstr("picture"));
  // Bytes from a script are a PNG or JPEG file's; only an asset may be a drawing.
  EXPECT_THAT(LuaError(R"(Util.GeTexByData('<svg width="2" height="2"/>'))"),
              HasSubstr("cannot decode the picture: it is neither PNG nor JPEG"));
  EXPECT_THAT(LuaError("Util.SaveTexture2D(Util.GeTexByData(png), 'absent/a.png')"),
              HasSubstr("absent/a.png"));

  // Only the screen wider than 16:9 gets the double width; the upright one gets the same size as
  // 1920 by 1080.
  for (auto [screen, size] : {std::pair<ScreenSize, const char*>{{2400, 1080}, "3840, 1080"},
                              {{1920, 1080}, "1920, 1080"},
                              {{720, 1280}, "1920, 1080"}}) {
    SetScreen(screen);
    EXPECT_EQ(Lua("local made = Util.CreatRender() return made.width, made.height"), size);
  }
}

TEST_F(AssetApiTest, APoolReusesCullsAndTakesItsCopiesWithIt) {
  EXPECT_EQ(Lua(R"(sea = Engine.SceneObject.New("sea").transform
                   original = Util.LoadPrefabAsset(bundle, "bullet").transform
                   return Util.CreatePool("shots", sea, original, 2), Util.CreatePool("shots", sea, original, 9))"),
            "true, false");
  // The second Despawn must not store the copy twice, or the last Spawn would hand out `first`
  // again while it is in use. Reuse restores the original's scale, 2 instead of 9.
  EXPECT_EQ(Lua(R"(pool = Util.GetPool("shots")
                   local first = pool:Spawn("shots", sea)
                   first.localScale = {x = 9, y = 9}
                   pool:Despawn(first) pool:Despawn(first)
                   local hidden = not first.gameObject.activeSelf
                   local again = pool:Spawn(original, Engine.Vector3(1, 2, 3), Engine.Quaternion.Euler(0, 0, 0), sea)
                   return pool.transform.localPosition, hidden, again == first, again.localScale.x, again.position,
                          pool:Spawn("shots") ~= first)"),
            "(10000.00, 10000.00, 0.00), true, true, 2, (1.00, 2.00, 3.00), true");
  EXPECT_THAT(LuaError("pool:Despawn(sea)"), HasSubstr("not from the pool"));

  // Two copies are still out from before. One more is spawned and destroyed, and three others join
  // the two, so DespawnAll returns five. On the 50th frame the pool shrinks to two, the number
  // given to CreatePool.
  Lua("Engine.Destroy(pool:Spawn('shots').gameObject) for i = 1, 3 do pool:Spawn('shots') end "
      "pool:DespawnAll()");
  RunFrames(49);
  EXPECT_EQ(Lua("return pool.transform.childCount"), "5");
  RunFrames();
  EXPECT_EQ(Lua("return pool.transform.childCount"), "2");

  // The name is free again at once, and by the next frame the old pool's copy is gone too,
  // although it hangs under `sea` and was never despawned.
  EXPECT_EQ(Lua(R"(flying = pool:Spawn("shots", sea)
                   Util.ClearPool("") Util.ClearPool("shots")
                   return Util.CreatePool("shots", nil, original, 2))"),
            "true");
  RunFrames();
  EXPECT_EQ(Lua("return Engine.IsLive(flying), sea.childCount, Util.GetPool('shots').poolName"),
            "false, 0, shots");
  EXPECT_EQ(Lua("Util.ClearPoolAll() return Util.GetPool('shots')"), "nil");
}

}  // namespace
}  // namespace fenmo
