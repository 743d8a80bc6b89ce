#include "Protocol/JSONStruct/HTTP/JSONReading.h"

#include <climits>
#include <cmath>

namespace protocol::json {

int ReadInt(const cJSON* item) {
    if (cJSON_IsTrue(item)) {
        return 1;
    }
    if (!cJSON_IsNumber(item) || std::isnan(item->valuedouble)) {
        return 0;
    }
    const double value = item->valuedouble;
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

bool ReadBool(const cJSON* item) {
    return ReadInt(item) == 1;
}

double ReadDouble(const cJSON* item) {
    return cJSON_IsNumber(item) ? item->valuedouble : 0.0;
}

std::string ReadString(const cJSON* item) {
    if (!cJSON_IsString(item) || item->valuestring == nullptr) {
        return {};
    }
    return item->valuestring;
}

} // namespace protocol::json
