#pragma once

#include <memory>

#include "base/bytes.h"

struct evp_pkey_st;

namespace fenmo {

// An RSA key, public or whole, with PKCS#1 v1.5 padding. Its text form is an RSAKeyValue element.
// Immutable, so any threads may share one. Every failure raises an Error.
class RsaKey {
 public:
  enum class Part { Public, Whole };

  static RsaKey Generate(int bits);
  static RsaKey FromXml(std::string_view text);
  std::string ToXml(Part part) const;

  Bytes Encrypt(ByteView plain) const;
  Bytes Decrypt(ByteView enciphered) const;

 private:
  explicit RsaKey(evp_pkey_st* key);

  std::shared_ptr<evp_pkey_st> key_;
};

}  // namespace fenmo
