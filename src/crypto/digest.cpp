#include "crypto/digest.h"

#include <openssl/evp.h>

#include "base/error.h"

namespace fenmo {

Digest::Digest(Kind kind) : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
  if (!context_ || !EVP_DigestInit(context_.get(), kind == Kind::Md5 ? EVP_md5() : EVP_sha1())) {
    throw Error("OpenSSL does not offer {}", kind == Kind::Md5 ? "MD5" : "SHA-1");
  }
}

Digest& Digest::Add(ByteView bytes) {
  EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
  return *this;
}

Bytes Digest::Finish() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  EVP_DigestFinal_ex(context_.get(), digest, &size);
  return Bytes(digest, digest + size);
}

Bytes Md5(ByteView bytes) { return Digest(Digest::Kind::Md5).Add(bytes).Finish(); }
Bytes Sha1(ByteView bytes) { return Digest(Digest::Kind::Sha1).Add(bytes).Finish(); }

std::string Md5Hex(ByteView bytes) { return ToHex(Md5(bytes)); }

std::string Md5HexOfFile(const fs::path& path) {
  File file(path, File::Mode::Read);
  Digest digest(Digest::Kind::Md5);
  for (Bytes piece; !(piece = file.Read(64 << 10)).empty();) digest.Add(piece);
  return ToHex(digest.Finish());
}

}  // namespace fenmo
