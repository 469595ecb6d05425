#pragma once

#include <memory>

#include "base/files.h"

struct evp_md_ctx_st;

// Digests. Any thread.
namespace fenmo {

// A digest of content that comes in pieces.
class Digest {
 public:
  enum class Kind { Md5, Sha1 };

  explicit Digest(Kind kind);

  Digest& Add(ByteView bytes);
  // The raw digest. Nothing may be added afterwards.
  Bytes Finish();

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

Bytes Md5(ByteView bytes);
Bytes Sha1(ByteView bytes);

// 32 lower-case hexadecimal digits.
std::string Md5Hex(ByteView bytes);
// Reads in pieces, so a file of any size will do. Raises an Error when it cannot be read.
std::string Md5HexOfFile(const fs::path& path);

}  // namespace fenmo
