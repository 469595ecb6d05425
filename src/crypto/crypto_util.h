#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/bytes.h"

// A toolbox of codecs. Every failure raises an Error. Any thread.
namespace fenmo::CryptoUtil {

// In UTF-8 unless an encoding is given.
Bytes GetBytesFromString(std::string_view text);
Bytes GetBytesFromString(std::string_view text, int codepage);
Bytes GetBytesFromString(std::string_view text, const std::string& encoding);
std::string GetStringFromBytes(ByteView data);
std::string GetStringFromBytes(ByteView data, int codepage);
std::string GetStringFromBytes(ByteView data, const std::string& encoding);

std::string EncodeBase64(std::string_view text);
std::string DecodeBase64(std::string_view text);

Bytes HashMD5(ByteView data);
Bytes HashSHA1(ByteView data);

// Reserved names, which give no bytes. The working ciphers are in UEncrypt.
inline Bytes EncryptDES() { return {}; }
inline Bytes DecryptDES() { return {}; }
inline Bytes EncryptAES() { return {}; }
inline Bytes EncryptTripleDES() { return {}; }

// "0A FF", or with all four arguments "[0A, FF]".
std::string MakeHexStringOfBytes(ByteView data, std::string_view delimeter = {}, std::string_view prefix = {},
                                 std::string_view suffix = {});

// AES-256 in CBC mode under a key derived from a password. The forms for bytes take a span, which tells
// them from the forms for text, whose ciphertext is Base64.
Bytes AESEncrypt(std::span<const std::byte> EncryptByte, std::string_view EncryptKey);
Bytes AESDecrypt(std::span<const std::byte> DecryptByte, std::string_view DecryptKey);
std::string AESEncrypt(std::string_view EncryptString, std::string_view EncryptKey);
std::string AESDecrypt(std::string_view DecryptString, std::string_view DecryptKey);

// Number texts such as "-1.5E+3 20" at two characters a byte. The character '\0' stands for none.
uint8_t EnpackCharToByte(char c);
uint8_t EnpackTwoCharsIntoOneByte(char charH, char charL);
std::optional<Bytes> EnpackFloatNumberString(std::string_view numbers);
std::array<char, 2> UnpackTwoCharsFromOneByte(uint8_t b);
// For any byte, and without the halves that hold no character.
std::string UnpackStringFromOneByte(uint8_t b);
std::optional<std::string> UnpackFloatNumberString(ByteView bytes);
std::vector<std::string> UnpackAndSplitFloatNumberString(ByteView bytes);

}  // namespace fenmo::CryptoUtil
