#include "crypto/crypto_util.h"

#include "base/error.h"
#include "base/strings.h"
#include "base/utf8.h"
#include "crypto/base64.h"
#include "crypto/block_cipher.h"
#include "crypto/built_in_keys.h"
#include "crypto/digest.h"
#include "crypto/text_encoding.h"

namespace fenmo::CryptoUtil {
namespace {

// By 4-bit code.
constexpr std::string_view s_lookup_chars_tab{
    "\0"
    "0123456789.-+E ",
    16};

// PBKDF1 with SHA-1 and 100 iterations gives 20 bytes. The rest come from doing its last iteration again
// behind a counter.
BlockCipher CipherOfPassword(std::string_view password) {
  Bytes base = Sha1(Bytes(password) + FromBase64(BuiltInKeys::passwordSalt));
  for (int i = 0; i < 98; ++i) base = Sha1(base);
  Bytes key = (Sha1(base) + Sha1("1" + base)).substr(0, 32);
  return BlockCipher::Aes(key, FromBase64(BuiltInKeys::passwordIv));
}

ByteView View(std::span<const std::byte> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

Bytes GetBytesFromString(std::string_view text) { return Bytes(text); }
Bytes GetBytesFromString(std::string_view text, int codepage) {
  return EncodeTextAs(text, EncodingOfCodePage(codepage));
}
Bytes GetBytesFromString(std::string_view text, const std::string& encoding) {
  return EncodeTextAs(text, encoding);
}

std::string GetStringFromBytes(ByteView data) { return RepairUtf8(data); }
std::string GetStringFromBytes(ByteView data, int codepage) {
  return DecodeTextAs(data, EncodingOfCodePage(codepage));
}
std::string GetStringFromBytes(ByteView data, const std::string& encoding) {
  return DecodeTextAs(data, encoding);
}

std::string EncodeBase64(std::string_view text) { return ToBase64(text); }
std::string DecodeBase64(std::string_view text) { return RepairUtf8(FromBase64(text)); }

Bytes HashMD5(ByteView data) { return Md5(data); }
Bytes HashSHA1(ByteView data) { return Sha1(data); }

std::string MakeHexStringOfBytes(ByteView data, std::string_view delimeter, std::string_view prefix,
                                 std::string_view suffix) {
  if (data.empty()) return {};
  std::string text(prefix);
  for (size_t i = 0; i < data.size(); ++i) {
    if (i > 0) text.append(delimeter) += ' ';
    text += ToHex(data.substr(i, 1), LetterCase::Upper);
  }
  return text.append(suffix);
}

Bytes AESEncrypt(std::span<const std::byte> EncryptByte, std::string_view EncryptKey) {
  if (EncryptByte.empty()) return {};
  if (EncryptKey.empty()) throw Error("Encrypt Key不得为空");
  return CipherOfPassword(EncryptKey).Encrypt(View(EncryptByte));
}

Bytes AESDecrypt(std::span<const std::byte> DecryptByte, std::string_view DecryptKey) {
  if (DecryptByte.empty()) return {};
  if (DecryptKey.empty()) throw Error("AESDecrypt DecryptKey not null.");
  return CipherOfPassword(DecryptKey).Decrypt(View(DecryptByte));
}

std::string AESEncrypt(std::string_view EncryptString, std::string_view EncryptKey) {
  return ToBase64(AESEncrypt(std::as_bytes(std::span(EncryptString)), EncryptKey));
}

std::string AESDecrypt(std::string_view DecryptString, std::string_view DecryptKey) {
  Bytes enciphered = FromBase64(DecryptString);
  return RepairUtf8(AESDecrypt(std::as_bytes(std::span(enciphered)), DecryptKey));
}

uint8_t EnpackCharToByte(char c) {
  size_t code = s_lookup_chars_tab.find(c);
  if (code == std::string_view::npos) throw Error("invalid char in packing float number string");
  return static_cast<uint8_t>(code);
}

uint8_t EnpackTwoCharsIntoOneByte(char charH, char charL) {
  return EnpackCharToByte(charH) << 4 | EnpackCharToByte(charL);
}

std::optional<Bytes> EnpackFloatNumberString(std::string_view numbers) {
  if (numbers.empty()) return std::nullopt;
  Bytes packed;
  for (size_t i = 0; i < numbers.size(); i += 2) {
    char second = i + 1 < numbers.size() ? numbers[i + 1] : '\0';
    packed += static_cast<char>(EnpackTwoCharsIntoOneByte(numbers[i], second));
  }
  return packed;
}

std::array<char, 2> UnpackTwoCharsFromOneByte(uint8_t b) {
  return {s_lookup_chars_tab[b >> 4], s_lookup_chars_tab[b & 0xF]};
}

std::string UnpackStringFromOneByte(uint8_t b) {
  auto [high, low] = UnpackTwoCharsFromOneByte(b);
  std::string text{high, low};
  std::erase(text, '\0');
  return text;
}

std::optional<std::string> UnpackFloatNumberString(ByteView bytes) {
  if (bytes.empty()) return std::nullopt;
  std::string text;
  for (uint8_t byte : bytes) text += UnpackStringFromOneByte(byte);
  return text;
}

std::vector<std::string> UnpackAndSplitFloatNumberString(ByteView bytes) {
  std::optional<std::string> text = UnpackFloatNumberString(bytes);
  if (!text) return {};
  std::vector<std::string_view> numbers = Split(*text, " ");
  return {numbers.begin(), numbers.end()};
}

}  // namespace fenmo::CryptoUtil
