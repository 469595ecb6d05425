#include "crypto/u_encrypt.h"

#include <openssl/rand.h>

#include <mutex>

#include "crypto/block_cipher.h"
#include "crypto/built_in_keys.h"
#include "crypto/openssl.h"
#include "crypto/rsa_key.h"

namespace fenmo::UEncrypt {
namespace {

constexpr std::string_view constant = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int mostRandomBytes = 16 << 20;

std::mutex providerLock;
std::shared_ptr<const BlockCipher> desProvider;

std::shared_ptr<const BlockCipher> SessionCipher() {
  std::lock_guard lock(providerLock);
  if (!desProvider) throw Error("there is no session key yet: call UEncrypt.SetDesKey first");
  return desProvider;
}

}  // namespace

std::string DESprivateKey;

std::string GenerateRandom(int length) {
  // Bytes beyond the last whole multiple of the alphabet would favour its first letters.
  constexpr size_t fairLimit = 256 / constant.size() * constant.size();
  std::string letters;
  while (std::ssize(letters) < length) {
    for (unsigned char byte : ByteRandom(length - static_cast<int>(letters.size()))) {
      if (byte < fairLimit) letters += constant[byte % constant.size()];
    }
  }
  return letters;
}

Bytes ByteRandom(int length) {
  if (length < 0 || length > mostRandomBytes) {
    throw Error("a random length is from 0 to {}, not {}", mostRandomBytes, length);
  }
  Bytes bytes(length, '\0');
  openssl::Require(RAND_bytes(openssl::Out(bytes), length) == 1, "the system has no randomness to give");
  return bytes;
}

std::tuple<std::string, std::string> RSAGenerateKey() {
  RsaKey key = RsaKey::Generate(1024);
  return {key.ToXml(RsaKey::Part::Whole), key.ToXml(RsaKey::Part::Public)};
}

Bytes RSAEncrypt(std::string_view key) { return RsaKey::FromXml(BuiltInKeys::rsaPublicKey).Encrypt(key); }
Bytes RSADecrypt(ByteView data, std::string_view privateKey) {
  return RsaKey::FromXml(privateKey).Decrypt(data);
}

void SetDesKey(std::string_view key) {
  auto cipher = std::make_shared<const BlockCipher>(BlockCipher::Des(key));
  std::lock_guard lock(providerLock);
  desProvider = std::move(cipher);
}

Bytes DESEncryptByBytes(ByteView data) { return SessionCipher()->Encrypt(data); }
Bytes DESDecryptByBytes(ByteView data) { return SessionCipher()->Decrypt(data); }

Bytes DESEncrypt(ByteView data, std::string_view desrgbKey) {
  return BlockCipher::Des(desrgbKey).Encrypt(data);
}
Bytes DESDecrypt(ByteView data, std::string_view desrgbKey) {
  return BlockCipher::Des(desrgbKey).Decrypt(data);
}
Bytes AESEncrypt(ByteView encryptStr, ByteView key) { return BlockCipher::Aes(key).Encrypt(encryptStr); }
Bytes AESDecrypt(ByteView decryptStr, ByteView key) { return BlockCipher::Aes(key).Decrypt(decryptStr); }

}  // namespace fenmo::UEncrypt
