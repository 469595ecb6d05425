/*
 * Checks the crypto classes as Lua sees them, and the component that reads an enciphered code from
 * a file at start-up and shows it in a text. Both parts judge results by what Lua expressions
 * return, since scripts are the users of these values.
 */
#include "crypto/built_in_keys.h"
#include "crypto/file_encrypt_decrypt.h"
#include "crypto/wang_ba_main.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

using CryptoScripts = EngineTest;

TEST_F(CryptoScripts, PassBytesAndShareScratchValues) {
  // The raw literal leaves \0 and \255 for Lua to decode, so a NUL and a non-UTF-8 byte make the
  // trip through the binding. The value set through one CryptoPrefs object is read through
  // another.
  EXPECT_EQ(Lua(R"(
    local private, public = UEncrypt.RSAGenerateKey()
    UEncrypt.SetDesKey(UEncrypt.GenerateRandom(8))
    CryptoPrefs.New():SetAppInt("n", 4)
    local prefs = Tarnwick.CryptoPrefs.New()
    return #private > #public, UEncrypt.DirectDESDecrypt(UEncrypt.DESEncryptByBytes("\0\255")) == "\0\255",
           prefs:GetAppInt("n"), prefs:GetAppStr("n"))"),
            "true, true, 4, nil");
  EXPECT_THAT(LuaError("DESEncrypt.KEY = 'short'; DESEncrypt.encrypt('x')"), HasSubstr("8 bytes"));
  EXPECT_THAT(LuaError("CryptoPrefs.GetString('key')"), HasSubstr("GetString"));
}

using CafeCode = SandboxTest;

TEST_F(CafeCode, IsReadOnWindowsOnly) {
  fs::path game = platform.applicationDataPath;
  platform.applicationDataPath /= "qamo_Data";
  StartEngine();
  auto wake = [&](PlatformKind kind) {
    platform.kind = kind;
    SetPlatform(platform);
    SceneObject& cafe = SceneObject::Create("Cafe");
    // Kept inactive until txText is set, since the component reads it on waking.
    cafe.SetActive(false);
    Text& text = SceneObject::Create("Code").AddComponent<Text>();
    cafe.AddComponent<WangBaMain>().txText = text;
    cafe.SetActive(true);
    EXPECT_FALSE(text.Owner().ActiveSelf());
    return Lua("return WangBaMain.IsTrue, WangBaMain.code") + "|" + text.GetText();
  };
  EXPECT_EQ(wake(PlatformKind::Android), "false, |");
  EXPECT_EQ(wake(PlatformKind::Windows), "true, |");
  EXPECT_THAT(TakeErrors(), HasSubstr("\\app\\Mono\\Others\\ch"));

  // The file lies beside "qamo_Data", not inside it.
  CreateFolder(game / "Mono/Others");
  FileEncryptDecrypt::Encrypt(game / "Mono/Others/ch", "A17", BuiltInKeys::cafeKey);
  EXPECT_EQ(wake(PlatformKind::Windows), "true, A17|A17");
}

}  // namespace
}  // namespace fenmo
