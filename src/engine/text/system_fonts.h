#pragma once

#include <memory>
#include <string>

#include "engine/text/typeface.h"

// The fonts installed on the machine. A face stays open once it has been used. Main thread only.
namespace fenmo::SystemFonts {

// The nearest match, which may be of another family. Raises an Error when no font is installed at all.
std::shared_ptr<const Typeface> Match(const std::string& family, bool bold);

// The most preferred face that has the character, or null.
std::shared_ptr<const Typeface> Covering(char32_t character, bool bold);

bool HasFamily(const std::string& family);

}  // namespace fenmo::SystemFonts
