/*
 * Hashes a body and compares or appends its hexadecimal MD5.
 */
#include "download/file_check.h"

#include "base/strings.h"
#include "crypto/digest.h"

namespace fenmo::FileCheck {

// Only `md5` is lowered, so this relies on Md5Hex giving lower-case letters.
bool CheckByMD5(ByteView buffer, std::string_view md5) { return Md5Hex(buffer) == ToLower(md5); }

void CheckByMD5(ByteView buffer, std::string* sb) { *sb += ToHex(Md5(buffer), LetterCase::Upper); }

void CheckByMD5(ByteView buffer, size_t offset, size_t count, std::string* sb) {
  CheckByMD5(buffer.substr(offset, count), sb);
}

}  // namespace fenmo::FileCheck
