#pragma once

#include "base/files.h"

// A file that is nothing but one text's DES ciphertext, in CBC mode under a key text of eight characters.
// Every failure raises an Error. Any thread.
namespace fenmo::FileEncryptDecrypt {

void EncryptFile(std::string_view text, const fs::path& sOutputFilename, std::string_view sKey);
std::string DecryptFile(const fs::path& sInputFilename, std::string_view sKey);

inline void Encrypt(const fs::path& filename, std::string_view soce, std::string_view key) {
  EncryptFile(soce, filename, key);
}

inline std::string Decrypt(const fs::path& filename, std::string_view key) {
  return DecryptFile(filename, key);
}

}  // namespace fenmo::FileEncryptDecrypt
