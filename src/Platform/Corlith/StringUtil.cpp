#include "Corlith/StringUtil.h"

#include <cstdarg>
#include <cstdio>
#include <string_view>

namespace Corlith::StringUtil {

std::string FormatString(const char* format, ...) {
    if (format == nullptr) {
        return {};
    }
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    }
    va_end(arguments);
    return text;
}

std::string StringEraseInvalidChar(const std::string& text) {
    constexpr std::string_view invalid = "\\/:*?\"<>|";
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || invalid.find(c) != std::string_view::npos) {
            continue;
        }
        kept.push_back(c);
    }
    return kept;
}

} // namespace Corlith::StringUtil
