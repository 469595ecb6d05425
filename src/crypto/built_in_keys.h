#pragma once

#include <string_view>

// The keys that the build was configured with: see this folder's CMakeLists.txt for their forms.
namespace fenmo::BuiltInKeys {

extern const std::string_view prefsKey;
extern const std::string_view prefsIv;
extern const std::string_view urlKey;
extern const std::string_view cafeKey;
extern const std::string_view passwordIv;
extern const std::string_view passwordSalt;
extern const std::string_view rsaPublicKey;

}  // namespace fenmo::BuiltInKeys
