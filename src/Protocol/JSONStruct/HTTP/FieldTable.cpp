#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace protocol::details {

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

void KeyIndex::Add(const char* key, std::size_t field) {
    std::string lowered(key);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), AsciiLower);
    m_fields[lowered].push_back(field);
}

void KeyIndex::Locate(const cJSON* node, std::span<const cJSON*> found) const {
    constexpr std::size_t kShortName = 64;
    char shortName[kShortName];
    std::string longName;
    for (const cJSON* child = node->child; child != nullptr; child = child->next) {
        if (child->string == nullptr) {
            continue;
        }
        const std::size_t length = std::strlen(child->string);
        std::string_view lowered;
        if (length <= kShortName) {
            std::transform(child->string, child->string + length, shortName, AsciiLower);
            lowered = std::string_view(shortName, length);
        } else {
            longName.assign(child->string, length);
            std::transform(longName.begin(), longName.end(), longName.begin(), AsciiLower);
            lowered = longName;
        }
        const auto match = m_fields.find(lowered);
        if (match == m_fields.end()) {
            continue;
        }
        for (const std::size_t field : match->second) {
            if (found[field] == nullptr) {
                found[field] = child;
            }
        }
    }
}

std::vector<std::size_t> ResolveWriteOrder(std::span<const char* const> writeKeys,
                                           std::initializer_list<const char*> order) {
    std::vector<std::size_t> positions;
    for (const char* key : order) {
        const auto match = std::find_if(writeKeys.begin(), writeKeys.end(), [key](const char* written) {
            return written != nullptr && std::strcmp(written, key) == 0;
        });
        if (match == writeKeys.end()) {
            throw std::logic_error(std::string("write order names a key the table does not write: ") + key);
        }
        positions.push_back(static_cast<std::size_t>(match - writeKeys.begin()));
    }
    const auto written =
        std::count_if(writeKeys.begin(), writeKeys.end(), [](const char* k) { return k != nullptr; });
    std::vector<std::size_t> sorted = positions;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end() ||
        static_cast<std::ptrdiff_t>(positions.size()) != written) {
        throw std::logic_error("write order must name every written key once");
    }
    return positions;
}

namespace {
thread_local int parseDepth = 0;
} // namespace

ParseNesting::ParseNesting() noexcept : m_outermost(parseDepth == 0) {
    ++parseDepth;
}

ParseNesting::~ParseNesting() {
    --parseDepth;
}

bool AddToObject(cJSON* object, const char* key, cJSON* item) {
    if (!cJSON_AddItemToObject(object, key, item)) {
        cJSON_Delete(item);
        return false;
    }
    return true;
}

} // namespace protocol::details
