#include "crypto/file_encrypt_decrypt.h"

#include "crypto/block_cipher.h"
#include "crypto/text_encoding.h"

namespace fenmo::FileEncryptDecrypt {

void EncryptFile(std::string_view text, const fs::path& sOutputFilename, std::string_view sKey) {
  ReplaceFile(sOutputFilename, BlockCipher::DesOfKeyText(sKey).Encrypt(text));
}

std::string DecryptFile(const fs::path& sInputFilename, std::string_view sKey) {
  return DecodeMarkedText(BlockCipher::DesOfKeyText(sKey).Decrypt(ReadFile(sInputFilename)));
}

}  // namespace fenmo::FileEncryptDecrypt
