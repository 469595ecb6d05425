#include "crypto/crypto_prefs.h"

#include <fmt/core.h>

#include "base/loose_number.h"
#include "base/strings.h"
#include "base/utf8.h"
#include "crypto/base64.h"
#include "crypto/block_cipher.h"
#include "crypto/built_in_keys.h"
#include "crypto/digest.h"
#include "engine/platform/stored_settings.h"

namespace fenmo {
namespace {

StringMap<int> m_IntDic;
StringMap<float> m_FloatDic;
StringMap<std::optional<std::string>> m_strDic;

BlockCipher ValueCipher() {
  return BlockCipher::Aes(BuiltInKeys::prefsKey, FromBase64(BuiltInKeys::prefsIv),
                          BlockCipher::Padding::Zeros);
}

template <class Number>
Number GetNumber(std::string_view key, Number defaultValue) {
  std::string stored = CryptoPrefs::GetString(key, fmt::format("{}", defaultValue));
  return ParseLooseNumber<Number>(stored).value_or(defaultValue);
}

template <class T>
T EntryOrZero(const StringMap<T>& entries, const std::string& key) {
  auto found = entries.find(key);
  return found == entries.end() ? T() : found->second;
}

}  // namespace

void CryptoPrefs::SetString(std::string_view key, std::string_view val) {
  StoredSettings::SetString(GetHash(key), Encrypt(val));
}

void CryptoPrefs::SetInt(std::string_view key, int val) { SetString(key, fmt::format("{}", val)); }
void CryptoPrefs::SetFloat(std::string_view key, float val) { SetString(key, fmt::format("{}", val)); }

std::string CryptoPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::string stored = StoredSettings::GetString(GetHash(key), defaultValue);
  return stored == defaultValue ? stored : Decrypt(stored);
}

int CryptoPrefs::GetInt(std::string_view key, int defaultValue) { return GetNumber(key, defaultValue); }
float CryptoPrefs::GetFloat(std::string_view key, float defaultValue) { return GetNumber(key, defaultValue); }

bool CryptoPrefs::HasKey(std::string_view key) { return StoredSettings::HasKey(GetHash(key)); }
void CryptoPrefs::DeleteKey(std::string_view key) { StoredSettings::DeleteKey(GetHash(key)); }
void CryptoPrefs::DeleteAll() { StoredSettings::DeleteAll(); }
void CryptoPrefs::Save() { StoredSettings::Save(); }

void CryptoPrefs::SetAppInt(const std::string& key, int v) { m_IntDic[key] = v; }
void CryptoPrefs::SetAppFloat(const std::string& key, float v) { m_FloatDic[key] = v; }
void CryptoPrefs::SetAppStr(const std::string& key, std::optional<std::string> v) {
  m_strDic[key] = std::move(v);
}

int CryptoPrefs::GetAppInt(const std::string& key) const { return EntryOrZero(m_IntDic, key); }
float CryptoPrefs::GetAppFloat(const std::string& key) const { return EntryOrZero(m_FloatDic, key); }
std::optional<std::string> CryptoPrefs::GetAppStr(const std::string& key) const {
  return EntryOrZero(m_strDic, key);
}

std::string CryptoPrefs::GetHash(std::string_view key) { return Md5Hex(key); }

std::string CryptoPrefs::Encrypt(std::string_view rawString) {
  return ToBase64(ValueCipher().Encrypt(rawString));
}

std::string CryptoPrefs::Decrypt(std::string_view encString) {
  std::string text = RepairUtf8(ValueCipher().Decrypt(FromBase64(encString)));
  text.erase(text.find_last_not_of('\0') + 1);
  return text;
}

}  // namespace fenmo
