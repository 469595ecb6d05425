#pragma once

#include "base/bytes.h"

struct evp_cipher_st;

namespace fenmo {

// DES or AES under one key: CBC when it has an IV, else ECB. Immutable, so any threads may share one.
// An unusable key, and data that does not decipher, raise an Error.
class BlockCipher {
 public:
  // Zeros fill the last block and are not taken off again.
  enum class Padding { Pkcs7, Zeros };

  static BlockCipher Des(ByteView key, ByteView iv = {});
  static BlockCipher Aes(ByteView key, ByteView iv = {}, Padding padding = Padding::Pkcs7);
  // DES whose key and IV are both the text in ASCII, with '?' for any other character.
  static BlockCipher DesOfKeyText(std::string_view keyText);

  BlockCipher(const BlockCipher&) = default;
  // Wipes the key.
  ~BlockCipher();

  Bytes Encrypt(ByteView plain) const;
  Bytes Decrypt(ByteView enciphered) const;

 private:
  BlockCipher(const evp_cipher_st* algorithm, ByteView key, ByteView iv, Padding padding);
  Bytes Run(bool encrypting, ByteView input) const;

  const evp_cipher_st* algorithm_;
  Bytes key_;
  Bytes iv_;
  Padding padding_;
};

}  // namespace fenmo
