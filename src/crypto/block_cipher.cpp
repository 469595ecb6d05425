/*
 * Enciphers and deciphers byte strings with DES or AES through OpenSSL. The static makers check
 * the key and pick the algorithm, with CBC if an IV is given, and the constructor checks the IV.
 * Encrypt and Decrypt then settle padding and empty input and leave the work to Run.
 */
#include "crypto/block_cipher.h"

// The list of weak DES keys has no home in the newer interface.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>

#include "base/utf8.h"
#include "crypto/openssl.h"

namespace fenmo {
namespace {

using namespace openssl;

// The legacy provider gets a context of its own, which keeps its ciphers away from TLS.
const EVP_CIPHER* DesAlgorithm(bool chained) {
  // Each static needs the one before it, and they are set up once, on first use. The fetched
  // ciphers are kept for good, since BlockCipher objects hold bare pointers to them.
  static OSSL_LIB_CTX* const context = OSSL_LIB_CTX_new();
  static const bool loaded = OSSL_PROVIDER_load(context, "legacy") != nullptr;
  static const EVP_CIPHER* const ecb = EVP_CIPHER_fetch(context, "DES-ECB", nullptr);
  static const EVP_CIPHER* const cbc = EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
  Require(loaded && ecb && cbc, "DES needs OpenSSL's legacy provider, which is not installed");
  return chained ? cbc : ecb;
}

const EVP_CIPHER* AesAlgorithm(size_t keySize, bool chained) {
  if (keySize == 16) return chained ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
  if (keySize == 24) return chained ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
  if (keySize == 32) return chained ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
  throw Error("an AES key has 16, 24 or 32 bytes, not {}", keySize);
}

// Needs 8 bytes, which Des checks first. DES ignores the lowest bit of each byte, while the list
// holds keys with odd parity, so a copy is adjusted before the look-up: eight bytes of 0xFF become
// 0xFE, which is listed.
bool IsWeakDesKey(ByteView key) {
  DES_cblock block;
  std::copy_n(In(key), sizeof block, block);
  DES_set_odd_parity(&block);
  return DES_is_weak_key(&block);
}

}  // namespace

BlockCipher BlockCipher::Des(ByteView key, ByteView iv) {
  if (key.size() != 8) throw Error("a DES key has 8 bytes, not {}", key.size());
  if (IsWeakDesKey(key)) throw Error("that is one of the known weak DES keys");
  return {DesAlgorithm(!iv.empty()), key, iv, Padding::Pkcs7};
}

BlockCipher BlockCipher::Aes(ByteView key, ByteView iv, Padding padding) {
  return {AesAlgorithm(key.size(), !iv.empty()), key, iv, padding};
}

BlockCipher BlockCipher::DesOfKeyText(std::string_view keyText) {
  Bytes key;
  // Decoding first makes each character one key byte, however many bytes it has in UTF-8; the text
  // must therefore have eight characters.
  for (char32_t character : DecodeUtf8(keyText)) key += character < 0x80 ? static_cast<char>(character) : '?';
  return Des(key, key);
}

BlockCipher::BlockCipher(const EVP_CIPHER* algorithm, ByteView key, ByteView iv, Padding padding)
    : algorithm_(algorithm), key_(key), iv_(iv), padding_(padding) {
  // OpenSSL is given no length for the IV and reads a whole block from it.
  Require(iv.empty() || std::ssize(iv) == EVP_CIPHER_get_block_size(algorithm),
          "the IV is not one block long");
}

// A plain fill of memory about to be freed could be optimised away; this call is not.
BlockCipher::~BlockCipher() { OPENSSL_cleanse(key_.data(), key_.size()); }

Bytes BlockCipher::Encrypt(ByteView plain) const {
  if (padding_ == Padding::Pkcs7) return Run(true, plain);
  size_t block = EVP_CIPHER_get_block_size(algorithm_);
  // The outer remainder adds nothing when the data already fits: with blocks of 16, 20 bytes get
  // 12 zeros and 32 get none.
  return Run(true, Bytes(plain).append((block - plain.size() % block) % block, '\0'));
}

// Under Pkcs7 even an empty text enciphers to a full block, so Run would refuse an empty input.
Bytes BlockCipher::Decrypt(ByteView enciphered) const {
  // Services send an empty text for a value that they do not have.
  return enciphered.empty() ? Bytes() : Run(false, enciphered);
}

Bytes BlockCipher::Run(bool encrypting, ByteView input) const {
  // A context for each call keeps the object unchanged, which lets threads share it.
  Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
  Require(context && EVP_CipherInit_ex2(context.get(), algorithm_, In(key_), iv_.empty() ? nullptr : In(iv_),
                                        encrypting, nullptr),
          "the cipher cannot be set up");
  if (padding_ == Padding::Zeros) EVP_CIPHER_CTX_set_padding(context.get(), 0);

  // Padding can lengthen the data by up to one block, so 16 bytes under AES come out as 32.
  Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  Require(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) &&
              EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail),
          "the data does not decipher: it is damaged, or the key is wrong");
  // The final step writes after the body, and removed padding makes the total shorter than the
  // input.
  output.resize(body + tail);
  return output;
}

}  // namespace fenmo
