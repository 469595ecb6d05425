#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"

namespace fenmo {

// Stored settings in enciphered form: the name as its MD5, the value as Base64 of its AES encryption.
// Reading a value that was not stored this way raises an Error. Main thread only.
class CryptoPrefs final : public Object {
 public:
  static void SetString(std::string_view key, std::string_view val);
  static void SetInt(std::string_view key, int val);
  static void SetFloat(std::string_view key, float val);

  static std::string GetString(std::string_view key, std::string_view defaultValue);
  // These also give the default for a text that is not such a number.
  static int GetInt(std::string_view key, int defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // The plain settings too.
  static void DeleteAll();
  static void Save();

  // Scratch values, in memory only and shared by all objects of the class.
  void SetAppInt(const std::string& key, int v);
  void SetAppFloat(const std::string& key, float v);
  void SetAppStr(const std::string& key, std::optional<std::string> v);
  int GetAppInt(const std::string& key) const;
  float GetAppFloat(const std::string& key) const;
  std::optional<std::string> GetAppStr(const std::string& key) const;

 private:
  static std::string GetHash(std::string_view key);
  static std::string Encrypt(std::string_view rawString);
  static std::string Decrypt(std::string_view encString);
};

}  // namespace fenmo
