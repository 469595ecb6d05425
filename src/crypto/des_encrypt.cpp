#include "crypto/des_encrypt.h"

#include "base/utf8.h"
#include "crypto/base64.h"
#include "crypto/block_cipher.h"
#include "crypto/built_in_keys.h"

namespace fenmo::DESEncrypt {

std::string KEY(BuiltInKeys::urlKey);

std::string encrypt(std::string_view input) {
  return ToBase64(BlockCipher::DesOfKeyText(KEY).Encrypt(input));
}

std::string decrypt(std::string_view input) {
  return RepairUtf8(BlockCipher::DesOfKeyText(KEY).Decrypt(FromBase64(input)));
}

}  // namespace fenmo::DESEncrypt
