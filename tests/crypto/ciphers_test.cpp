/*
 * Compares the ciphers, RSA, password-derived AES, enciphered files and stored preferences with
 * what the openssl command produces from the same keys and input. Openssl runs a shell command in
 * a temporary folder and Enc builds the symmetric case on it; most tests then check the bytes in
 * one direction and the round trip in the other. The DES keys are static state, set through
 * SetDesKey or KEY, so a test has to set its own before using them. The preference tests look
 * beneath CryptoPrefs, through StoredSettings, to see what is really saved.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <set>

#include "crypto/base64.h"
#include "crypto/built_in_keys.h"
#include "crypto/crypto_prefs.h"
#include "crypto/crypto_util.h"
#include "crypto/des_encrypt.h"
#include "crypto/file_encrypt_decrypt.h"
#include "crypto/rsa_key.h"
#include "crypto/u_encrypt.h"
#include "engine/platform/stored_settings.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

using namespace std::literals;

// What the openssl command makes of the input, so that the tests hold whatever keys the build has.
Bytes Openssl(const std::string& arguments, ByteView input) {
  TempFolder folder;
  WriteFile(folder / "in", input);
  // The parentheses make the redirections cover a whole list of commands, so arguments may go on
  // after a semicolon with more shell. Only the first command gets the "openssl" prefix, and the
  // status checked is that of the last one.
  std::string command = fmt::format("cd {} && (openssl {}) <in >out", folder.Path().string(), arguments);
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return ReadFile(folder / "out");
}

Bytes Enc(std::string_view cipher, ByteView key, ByteView iv, ByteView input) {
  // Single DES lives in OpenSSL's legacy provider, and naming one provider stops the default one
  // from loading by itself, so both are named. ECB takes no IV, hence the option is left out when
  // it is empty.
  return Openssl(fmt::format("enc -provider legacy -provider default -{} -K {} {}{}", cipher, ToHex(key),
                             iv.empty() ? "" : "-iv ", ToHex(iv)),
                 input);
}

TEST(Ciphers, AgreeWithTheOpensslCommand) {
  UEncrypt::SetDesKey("12345678");
  // The lengths are chosen for the padding: nothing, exactly one DES block, exactly one AES block,
  // and a text with a NUL inside. A full last block must still gain a whole block of padding.
  for (ByteView plain : {""sv, "8 bytes!"sv, "sixteen bytes..."sv, "鱼\0 and more"sv}) {
    Bytes des = Enc("des-ecb", "12345678", "", plain);
    EXPECT_EQ(UEncrypt::DESEncryptByBytes(plain), des);
    EXPECT_EQ(UEncrypt::DESDecrypt(des, "12345678"), plain);
    for (size_t size : {16, 24, 32}) {
      Bytes key(size, 'k');
      Bytes aes = Enc(fmt::format("aes-{}-ecb", size * 8), key, "", plain);
      EXPECT_EQ(UEncrypt::AESEncrypt(plain, key), aes);
      EXPECT_EQ(UEncrypt::AESDecrypt(aes, key), plain);
    }
    // The key is text taken as ASCII, so é turns into '?', and the same eight bytes serve as the
    // IV.
    DESEncrypt::KEY = "abcdéfgh";
    std::string url = Openssl("base64 -A", Enc("des-cbc", "abcd?fgh", "abcd?fgh", plain));
    EXPECT_EQ(DESEncrypt::encrypt(plain), url);
    EXPECT_EQ(DESEncrypt::decrypt(url), plain);
  }
}

TEST(Ciphers, RefuseBadKeysAndData) {
  // The error appears only while no key has been set, so this must come before the first
  // SetDesKey.
  EXPECT_THAT(ErrorOf([] { UEncrypt::DESEncryptByBytes("x"); }), HasSubstr("SetDesKey"));
  UEncrypt::SetDesKey("12345678");
  Bytes enciphered = UEncrypt::DESEncryptByBytes("kept");
  // Too short; weak whatever its parity bits; semi-weak.
  for (ByteView key : {"1234567"sv, "\0\0\0\0\0\0\0\0"sv, "\x01\xFE\x01\xFE\x01\xFE\x01\xFE"sv}) {
    EXPECT_ANY_THROW(UEncrypt::SetDesKey(key));
  }
  // The refused keys must leave the earlier one in force.
  EXPECT_EQ(UEncrypt::DESDecryptByBytes(enciphered), "kept");
  EXPECT_ANY_THROW(UEncrypt::DESDecryptByBytes(enciphered + "x"));
  // A wrong key is noticed only because the deciphered padding makes no sense; with a fixed key
  // and text the outcome is the same in each run.
  EXPECT_ANY_THROW(UEncrypt::DESDecrypt(enciphered, "abcdefgh"));
  EXPECT_ANY_THROW(UEncrypt::AESEncrypt("x", Bytes(17, 'k')));
  // In turn: a length that is no multiple of four, padding in the middle, too much padding, the
  // URL-safe alphabet, and bad characters after a good group.
  for (const char* text : {"abc", "a=bc", "a===", "ab-_", "abcd----"})
    EXPECT_ANY_THROW(FromBase64(text)) << text;
  EXPECT_EQ(FromBase64("Zm9v\r\nYg=="), "foob");
}

TEST(Ciphers, RsaSpeaksPkcs1AndXmlKeys) {
  auto [privateKey, publicKey] = UEncrypt::RSAGenerateKey();
  // 172 base64 characters hold 128 bytes, a 1024-bit modulus, and AQAB is 01 00 01, the exponent
  // 65537.
  EXPECT_THAT(
      publicKey,
      testing::MatchesRegex("<RSAKeyValue><Modulus>.{172}</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>"));
  Bytes modulus = FromBase64(publicKey.substr(publicKey.find("<Modulus>") + 9, 172));
  // Rebuilds the public key as a DER sequence of modulus and exponent, since openssl does not read
  // the XML form. The leading "version" merely uses up the prefix that Openssl adds; "session" on
  // standard input is left for pkeyutl at the end.
  Bytes enciphered = Openssl(
      fmt::format(
          "version >/dev/null; printf 'asn1=SEQUENCE:k\\n[k]\\nn=INTEGER:0x{}\\ne=INTEGER:65537\\n' >conf;"
          "openssl asn1parse -genconf conf -noout -out der;"
          "openssl pkeyutl -encrypt -pubin -keyform DER -inkey der",
          ToHex(modulus)),
      "session");
  EXPECT_EQ(UEncrypt::RSADecrypt(enciphered, privateKey), "session");
  EXPECT_EQ(UEncrypt::RSADecrypt(RsaKey::FromXml(publicKey).Encrypt("back"), privateKey), "back");
  EXPECT_ANY_THROW(UEncrypt::RSADecrypt(enciphered, publicKey));
  EXPECT_ANY_THROW(UEncrypt::RSADecrypt(enciphered, "<RSAKeyValue><D>AQAB</D></RSAKeyValue>"));

  // PKCS#1 v1.5 padding takes at least 11 bytes, so a 256-byte modulus carries at most 245. The
  // padding is random, which is why two encryptions of "x" differ.
  EXPECT_EQ(UEncrypt::RSAEncrypt(std::string(245, 'x')).size(), 256);
  EXPECT_NE(UEncrypt::RSAEncrypt("x"), UEncrypt::RSAEncrypt("x"));
  EXPECT_ANY_THROW(UEncrypt::RSAEncrypt(std::string(246, 'x')));
}

TEST(Ciphers, RandomTextsUseTheWholeAlphabet) {
  std::string letters = UEncrypt::GenerateRandom(5000);
  EXPECT_EQ(letters.size(), 5000);
  EXPECT_TRUE(std::ranges::all_of(letters, isalpha));
  // With 5000 draws each of the 52 letters is expected about 96 times, so one missing by chance is
  // not a practical concern.
  EXPECT_EQ(std::set(letters.begin(), letters.end()).size(), 52);
  EXPECT_EQ(UEncrypt::GenerateRandom(-3), "");
  EXPECT_ANY_THROW(UEncrypt::GenerateRandom(INT32_MAX));
}

TEST(Ciphers, PasswordAesDerivesItsKeyFromSha1) {
  // One hash of password and salt plus 98 of the result make 99 rounds.
  Bytes base =
      Openssl("sha1 -binary >b; for i in $(seq 98); do openssl sha1 -binary <b >n; mv n b; done; cat b",
              "secret" + FromBase64(BuiltInKeys::passwordSalt));
  // A SHA-1 gives 20 bytes and the key needs 32, so a second hash, of the base with "1" in front,
  // supplies the other 12.
  Bytes key = (Openssl("sha1 -binary", base) + Openssl("sha1 -binary", "1" + base)).substr(0, 32);
  std::string expected =
      ToBase64(Enc("aes-256-cbc", key, FromBase64(BuiltInKeys::passwordIv), "sixteen bytes..."));
  EXPECT_EQ(CryptoUtil::AESEncrypt("sixteen bytes...", "secret"), expected);
  EXPECT_EQ(CryptoUtil::AESDecrypt(expected, "secret"), "sixteen bytes...");
  EXPECT_EQ(ErrorOf([] { CryptoUtil::AESEncrypt("x", ""); }), "Encrypt Key不得为空");
}

TEST(Ciphers, AnEncipheredFileMayCarryAByteOrderMark) {
  TempFolder folder;
  FileEncryptDecrypt::Encrypt(folder / "ch", "网吧7", "abcdefgh");
  EXPECT_EQ(ReadFile(folder / "ch"), Enc("des-cbc", "abcdefgh", "abcdefgh", "网吧7"));
  // After the mark FF FE the text is UTF-16 little-endian: 51 7F is U+7F51, 网, and 37 00 is "7".
  // The sv suffix keeps the final NUL.
  WriteFile(folder / "ch", Enc("des-cbc", "abcdefgh", "abcdefgh", "\xFF\xFE\x51\x7F\x37\0"sv));
  EXPECT_EQ(FileEncryptDecrypt::Decrypt(folder / "ch", "abcdefgh"), "网7");
}

using Prefs = EngineTest;

TEST_F(Prefs, AreStoredHashedAndEnciphered) {
  // The MD5 of "abc": settings are stored under the hash of their name.
  const std::string hashOfAbc = "900150983cd24fb0d6963f7d28e17f72";
  for (auto [value, padded] : {std::pair(""sv, 0), {"sixteen bytes...", 16}, {"seventeen bytes..", 32}}) {
    CryptoPrefs::SetString("abc", value);
    Bytes plain(value);
    // Zeros fill the text up to a whole block and none are added to a full one: 0 bytes stay 0, 16
    // stay 16, 17 become 32.
    plain.resize(padded);
    EXPECT_EQ(
        StoredSettings::GetString(hashOfAbc, "absent"),
        ToBase64(Enc("aes-256-cbc -nopad", BuiltInKeys::prefsKey, FromBase64(BuiltInKeys::prefsIv), plain)));
    EXPECT_EQ(CryptoPrefs::GetString("abc", "default"), value);
  }
  // "AAAA" decodes to three bytes, which is no whole block. Damaged data throws even though a
  // default was given.
  StoredSettings::SetString(hashOfAbc, "AAAA");
  EXPECT_ANY_THROW(CryptoPrefs::GetString("abc", ""));
}

TEST_F(Prefs, ReadNumbersOrGiveTheDefault) {
  EXPECT_EQ(CryptoPrefs::GetInt("n", 3), 3);
  // Spaces around the number and a single sign are accepted; a fraction, a double sign or a value
  // beyond 32 bits gives the default 7.
  for (auto [text, number] :
       {std::pair("-42", -42), {" +5 ", 5}, {"1.5", 7}, {"+-1", 7}, {"9999999999", 7}}) {
    CryptoPrefs::SetString("n", text);
    EXPECT_EQ(CryptoPrefs::GetInt("n", 7), number) << text;
  }
  CryptoPrefs::SetFloat("f", 1.0f / 3e20f);
  // The float must survive its stored form bit for bit, so the comparison is exact.
  EXPECT_EQ(CryptoPrefs::GetFloat("f", 0), 1.0f / 3e20f);
}

}  // namespace
}  // namespace fenmo
