/*
 * Publishes the ciphers, the enciphered settings and the café code reader to Lua, each with the
 * help text that scripts' authors read. The registrations are independent of one another and hold
 * no logic of their own: they tie a script name to the address of a C++ member. A Doc call
 * describes the entry just before it, or the whole class or table when it comes first, so an entry
 * and its Doc must move together.
 */
#include "crypto/crypto_prefs.h"
#include "crypto/des_encrypt.h"
#include "crypto/install.h"
#include "crypto/u_encrypt.h"
#include "crypto/wang_ba_main.h"
#include "lua/bind.h"

namespace fenmo {

// Scripts see the quoted names, so renaming a C++ member leaves them working while changing a
// string here breaks them. Member addresses are passed without a cast, so an overloaded member
// would leave the compiler unable to choose.
void BindCrypto() {
  // The two groups answer differently for a missing value: the stored settings give back the
  // caller's default, the App values 0 or nil. A script that must tell a stored 0 from a missing
  // one can ask HasKey for a setting.
  lua::Class<CryptoPrefs>("Tarnwick.CryptoPrefs")
      .Doc(
          "Stored settings kept enciphered: the name as its MD5, the value AES-encrypted in Base64. The App "
          "values are scratch values instead, in memory only and shared by every CryptoPrefs object.")
      .New<>()
      .Function("SetString", &CryptoPrefs::SetString)
      .Function("GetString", &CryptoPrefs::GetString)
      .Doc("the default when the name is not stored; an error when its value was not stored enciphered")
      .Function("SetInt", &CryptoPrefs::SetInt)
      .Function("GetInt", &CryptoPrefs::GetInt)
      .Doc("the default too when the stored text is not an integer")
      .Function("SetFloat", &CryptoPrefs::SetFloat)
      .Function("GetFloat", &CryptoPrefs::GetFloat)
      .Doc("the default too when the stored text is not a number")
      .Function("HasKey", &CryptoPrefs::HasKey)
      .Function("DeleteKey", &CryptoPrefs::DeleteKey)
      .Function("DeleteAll", &CryptoPrefs::DeleteAll)
      .Doc("removes the plain stored settings too")
      .Function("Save", &CryptoPrefs::Save)
      .Doc("writes any changes now rather than at the end of the frame; an error when that fails")
      .Method("SetAppInt", &CryptoPrefs::SetAppInt)
      .Method("GetAppInt", &CryptoPrefs::GetAppInt)
      .Doc("0 when not set")
      .Method("SetAppFloat", &CryptoPrefs::SetAppFloat)
      .Method("GetAppFloat", &CryptoPrefs::GetAppFloat)
      .Doc("0 when not set")
      .Method("SetAppStr", &CryptoPrefs::SetAppStr)
      .Method("GetAppStr", &CryptoPrefs::GetAppStr)
      .Doc("nil when not set");

  // The ciphers fall into two groups. The ByBytes and Direct ones share the session key, so
  // SetDesKey must come first; DESEncrypt, AESEncrypt and their opposites take a key with the
  // call. Padding adds a full block to data that already fits: 8 bytes under DESEncrypt become 16.
  // RSAGenerateKey's 1024-bit pairs work in blocks of 128 bytes, so they cannot decipher the 256
  // bytes that RSAEncrypt makes with the built-in key.
  lua::Table("Tarnwick.UEncrypt")
      .Doc(
          "Ciphers, keys and randomness. Every failure, such as a key of the wrong size or data that does "
          "not decipher, raises an error.")
      .Variable("DESprivateKey", &UEncrypt::DESprivateKey)
      .Doc("a place for the scripts to keep a key; the host never reads it")
      .Function("GenerateRandom", &UEncrypt::GenerateRandom)
      .Doc("that many random letters a-z and A-Z; empty for 0 or less")
      .Function("ByteRandom", &UEncrypt::ByteRandom)
      .Doc("that many random bytes, up to 16 MiB")
      .Function("RSAGenerateKey", &UEncrypt::RSAGenerateKey)
      .Doc("a new 1024-bit pair as XML key texts: the private key, then the public one")
      .Function("RSAEncrypt", &UEncrypt::RSAEncrypt)
      .Doc("encrypts with the built-in public key: up to 245 bytes in, 256 out")
      .Function("RSADecrypt", &UEncrypt::RSADecrypt)
      .Doc("deciphers with a private key given as an XML key text")
      .Function("SetDesKey", &UEncrypt::SetDesKey)
      .Doc(
          "sets the game connection's session key (8 bytes, not a weak key); a refused key leaves the "
          "former one in place")
      .Function("DESEncryptByBytes", &UEncrypt::DESEncryptByBytes)
      .Doc("DES in ECB mode under the session key; needs SetDesKey first")
      .Function("DESDecryptByBytes", &UEncrypt::DESDecryptByBytes)
      .Doc("needs SetDesKey first")
      .Function("DirectDESEncrypt", &UEncrypt::DirectDESEncrypt)
      .Doc("the same as DESEncryptByBytes; needs SetDesKey first")
      .Function("DirectDESDecrypt", &UEncrypt::DirectDESDecrypt)
      .Doc("the same as DESDecryptByBytes; needs SetDesKey first")
      .Function("DESEncrypt", &UEncrypt::DESEncrypt)
      .Doc("DES in ECB mode with PKCS#7 padding, under the 8-byte key given")
      .Function("DESDecrypt", &UEncrypt::DESDecrypt)
      .Function("AESEncrypt", &UEncrypt::AESEncrypt)
      .Doc("AES in ECB mode with PKCS#7 padding; the key has 16, 24 or 32 bytes")
      .Function("AESDecrypt", &UEncrypt::AESDecrypt);

  // Not interchangeable with the DESEncrypt function of Tarnwick.UEncrypt, which uses ECB and
  // returns no Base64. Eight characters of ASCII become 16 bytes with their padding, and so 24
  // characters of Base64.
  lua::Table("Tarnwick.DESEncrypt")
      .Doc("The text cipher of the version service's addresses: DES in CBC mode, as Base64.")
      .Variable("KEY", &DESEncrypt::KEY)
      .Doc("eight characters, which are the IV too")
      .Function("encrypt", &DESEncrypt::encrypt)
      .Function("decrypt", &DESEncrypt::decrypt)
      .Doc("an error when the text is not Base64 or does not decipher");

  // Registered without New, unlike CryptoPrefs, and under a name with no Tarnwick prefix. IsTrue
  // and code are to be read together: true with an empty code means Windows without the café's
  // file, while false means that none has been created on Windows.
  lua::Class<WangBaMain, Component>("WangBaMain")
      .Doc(
          "On the Windows edition, reads the code of the café that the machine stands in when it is created; "
          "elsewhere it does nothing.")
      .Variable("IsTrue", &WangBaMain::IsTrue)
      .Doc("true once one has been created on Windows, with or without a code")
      .Variable("code", &WangBaMain::code)
      .Doc("the café's code; empty when its file is missing, which is logged")
      .Variable("others", &WangBaMain::others)
      .Doc("for the scripts' own use")
      .Field("txText", &WangBaMain::txText)
      .Doc("is given the code; it is hidden on creation");
}

}  // namespace fenmo
