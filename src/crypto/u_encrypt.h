#pragma once

#include <tuple>

#include "base/bytes.h"

// The scripts' cipher toolkit. Every failure raises an Error. The functions may run on any thread.
namespace fenmo::UEncrypt {

// For the scripts to keep a key in; the host never reads it.
extern std::string DESprivateKey;

// Fit for keys. Letters from a to z and A to Z; none for a length of 0 or less.
std::string GenerateRandom(int length);
Bytes ByteRandom(int length);

// A new 1024-bit pair as XML key texts: the private key, then the public one.
std::tuple<std::string, std::string> RSAGenerateKey();
// With the built-in public key: up to 245 bytes in, 256 out.
Bytes RSAEncrypt(std::string_view key);
Bytes RSADecrypt(ByteView data, std::string_view privateKey);

// The session cipher of the game connection: DES in ECB mode. A key that is refused leaves the former one
// in place, and an operation that has begun ends under the key that it began with.
void SetDesKey(std::string_view key);
Bytes DESEncryptByBytes(ByteView data);
Bytes DESDecryptByBytes(ByteView data);
inline Bytes DirectDESEncrypt(ByteView data) { return DESEncryptByBytes(data); }
inline Bytes DirectDESDecrypt(ByteView data) { return DESDecryptByBytes(data); }

// ECB mode with PKCS#7 padding.
Bytes DESEncrypt(ByteView data, std::string_view desrgbKey);
Bytes DESDecrypt(ByteView data, std::string_view desrgbKey);
Bytes AESEncrypt(ByteView encryptStr, ByteView key);
Bytes AESDecrypt(ByteView decryptStr, ByteView key);

}  // namespace fenmo::UEncrypt
