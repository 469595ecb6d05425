#pragma once

#include <string>

// The text cipher of the version service's URLs: DES in CBC mode, as Base64. Every failure raises an
// Error. Main thread only, because scripts may change the key.
namespace fenmo::DESEncrypt {

// Eight characters, which are the IV too.
extern std::string KEY;

std::string encrypt(std::string_view input);
std::string decrypt(std::string_view input);

}  // namespace fenmo::DESEncrypt
