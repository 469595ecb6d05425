#pragma once

#include <openssl/err.h>

#include <memory>

#include "base/bytes.h"
#include "base/error.h"

// What this folder's sources need to talk to OpenSSL.
namespace fenmo::openssl {

template <auto Free>
struct Freeing {
  void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

inline const unsigned char* In(ByteView bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
inline unsigned char* Out(Bytes& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// The thread's error queue is emptied, because the next user of the library would take it for its own.
inline void Require(bool succeeded, const char* problem) {
  if (succeeded) return;
  ERR_clear_error();
  throw Error(problem);
}

}  // namespace fenmo::openssl
