#pragma once

#include <string>

namespace Corlith {

// The client's local 8-bit code page is 936 (GBK). Length rules of the device-management service count
// bytes of that form. A character that the code page lacks becomes one '?'.
std::string UTF8ToLocal(const std::string& utf8);
std::string LocalToUTF8(const std::string& local);

} // namespace Corlith
