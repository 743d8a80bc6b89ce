#pragma once

#include <string>

namespace Corlith::Encrypt {

std::string Base64Encode(const std::string& bytes);
// Characters outside the Base64 alphabet are skipped, as the device's replies may be wrapped.
std::string Base64Decode(const std::string& text);

} // namespace Corlith::Encrypt
