#include "Protocol/JSONStruct/HTTP/IJSONStruct.h"

#include <algorithm>
#include <cstring>

namespace protocol {

bool SerializationIgnoreItemFeatures::IsIgnored(const char* key) const {
    if (key == nullptr || *key == '\0') {
        return false;
    }
    const bool listed = std::any_of(ignoreItems.begin(), ignoreItems.end(),
                                    [key](const std::string& item) { return item == key; });
    switch (ignoreMode) {
    case IgnoreListedItems:
        return listed;
    case IgnoreUnlistedItems:
        return !listed;
    default:
        return false;
    }
}

bool SerializationIgnoreItemFeatures::AddBoolIfNotIgnored(cJSON* object, const char* key, bool value) const {
    return !IsIgnored(key) && cJSON_AddBoolToObject(object, key, value ? 1 : 0) != nullptr;
}

bool SerializationIgnoreItemFeatures::AddNumberIfNotIgnored(cJSON* object, const char* key,
                                                            double value) const {
    return !IsIgnored(key) && cJSON_AddNumberToObject(object, key, value) != nullptr;
}

bool SerializationIgnoreItemFeatures::AddStringIfNotIgnored(cJSON* object, const char* key,
                                                            const char* value) const {
    return !IsIgnored(key) && cJSON_AddStringToObject(object, key, value != nullptr ? value : "") != nullptr;
}

bool SerializationIgnoreItemFeatures::AddItemIfNotIgnored(cJSON* object, const char* key, cJSON* item) const {
    if (item == nullptr) {
        return false;
    }
    if (IsIgnored(key) || !cJSON_AddItemToObject(object, key, item)) {
        cJSON_Delete(item);
        return false;
    }
    return true;
}

bool IInboundData::Check(std::string& /*error*/) const {
    return true;
}

} // namespace protocol
