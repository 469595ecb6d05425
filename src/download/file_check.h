#pragma once

#include "base/bytes.h"

// MD5 checks of downloaded bodies. Any thread.
namespace fenmo::FileCheck {

// Whatever the case of `md5`'s letters.
bool CheckByMD5(ByteView buffer, std::string_view md5);

// These append the digest in upper-case hexadecimal. A slice that begins beyond the buffer is an error.
void CheckByMD5(ByteView buffer, std::string* sb);
void CheckByMD5(ByteView buffer, size_t offset, size_t count, std::string* sb);

}  // namespace fenmo::FileCheck
