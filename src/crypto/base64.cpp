/*
 * Wraps OpenSSL's block coder for Base64, sizing its output and checking the text before it is
 * decoded.
 */
#include "crypto/base64.h"

#include <openssl/evp.h>

#include "crypto/openssl.h"

namespace fenmo {

using namespace openssl;

std::string ToBase64(ByteView bytes) {
  // Each 3 bytes, or part of 3, make 4 characters; the extra one holds the null that OpenSSL
  // writes at the end and the resize drops.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
  return text;
}

Bytes FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // OpenSSL takes a pad anywhere for a zero and overlooks some stray characters at the end.
  size_t end = digits.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
  std::string pads = end == digits.npos ? "" : digits.substr(end);
  Require(digits.size() % 4 == 0 && (pads.empty() || pads == "=" || pads == "=="),
          "the text is not valid Base64");

  Bytes bytes(digits.size() / 4 * 3, '\0');
  EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size()));
  // Pads were decoded as zero bytes: "QQ==" yields 3 bytes, of which 1 remains.
  bytes.resize(bytes.size() - pads.size());
  return bytes;
}

}  // namespace fenmo
