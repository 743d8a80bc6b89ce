#pragma once

#include <string>

namespace Corlith::GuidUtil {

// A new random GUID as 36 upper-case characters, "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX".
std::string CreateGuid();

} // namespace Corlith::GuidUtil
