#include "crypto/crypto_prefs.h"
#include "crypto/des_encrypt.h"
#include "crypto/install.h"
#include "crypto/u_encrypt.h"
#include "crypto/wang_ba_main.h"
#include "lua/bind.h"

namespace fenmo {

void BindCrypto() {
  lua::Class<CryptoPrefs>("Tarnwick.CryptoPrefs")
      .New<>()
      .Function("SetString", &CryptoPrefs::SetString)
      .Function("GetString", &CryptoPrefs::GetString)
      .Function("SetInt", &CryptoPrefs::SetInt)
      .Function("GetInt", &CryptoPrefs::GetInt)
      .Function("SetFloat", &CryptoPrefs::SetFloat)
      .Function("GetFloat", &CryptoPrefs::GetFloat)
      .Function("HasKey", &CryptoPrefs::HasKey)
      .Function("DeleteKey", &CryptoPrefs::DeleteKey)
      .Function("DeleteAll", &CryptoPrefs::DeleteAll)
      .Function("Save", &CryptoPrefs::Save)
      .Method("SetAppInt", &CryptoPrefs::SetAppInt)
      .Method("GetAppInt", &CryptoPrefs::GetAppInt)
      .Method("SetAppFloat", &CryptoPrefs::SetAppFloat)
      .Method("GetAppFloat", &CryptoPrefs::GetAppFloat)
      .Method("SetAppStr", &CryptoPrefs::SetAppStr)
      .Method("GetAppStr", &CryptoPrefs::GetAppStr);

  lua::Table("Tarnwick.UEncrypt")
      .Variable("DESprivateKey", &UEncrypt::DESprivateKey)
      .Function("GenerateRandom", &UEncrypt::GenerateRandom)
      .Function("ByteRandom", &UEncrypt::ByteRandom)
      .Function("RSAGenerateKey", &UEncrypt::RSAGenerateKey)
      .Function("RSAEncrypt", &UEncrypt::RSAEncrypt)
      .Function("RSADecrypt", &UEncrypt::RSADecrypt)
      .Function("SetDesKey", &UEncrypt::SetDesKey)
      .Function("DESEncryptByBytes", &UEncrypt::DESEncryptByBytes)
      .Function("DESDecryptByBytes", &UEncrypt::DESDecryptByBytes)
      .Function("DirectDESEncrypt", &UEncrypt::DirectDESEncrypt)
      .Function("DirectDESDecrypt", &UEncrypt::DirectDESDecrypt)
      .Function("DESEncrypt", &UEncrypt::DESEncrypt)
      .Function("DESDecrypt", &UEncrypt::DESDecrypt)
      .Function("AESEncrypt", &UEncrypt::AESEncrypt)
      .Function("AESDecrypt", &UEncrypt::AESDecrypt);

  lua::Table("Tarnwick.DESEncrypt")
      .Variable("KEY", &DESEncrypt::KEY)
      .Function("encrypt", &DESEncrypt::encrypt)
      .Function("decrypt", &DESEncrypt::decrypt);

  lua::Class<WangBaMain, Component>("WangBaMain")
      .Variable("IsTrue", &WangBaMain::IsTrue)
      .Variable("code", &WangBaMain::code)
      .Variable("others", &WangBaMain::others)
      .Field("txText", &WangBaMain::txText);
}

}  // namespace fenmo
