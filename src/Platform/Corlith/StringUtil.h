#pragma once

#include <string>

namespace Corlith::StringUtil {

// printf-style formatting into a narrow string of any length. The format attribute lets the compiler
// check every call's arguments against its format.
std::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text without the characters that a file name may not hold: the ASCII controls and \ / : * ? " < > |.
std::string StringEraseInvalidChar(const std::string& text);

} // namespace Corlith::StringUtil
