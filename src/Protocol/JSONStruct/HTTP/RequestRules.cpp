#include "Protocol/JSONStruct/HTTP/RequestRules.h"

namespace protocol {

bool CheckPresentFormats(std::string& error, const IJSONStruct& request,
                         std::initializer_list<OptionalFormat> fields) {
    if (!CheckAnyFieldExist(error, request)) {
        return false;
    }
    error.clear();
    for (const OptionalFormat& field : fields) {
        if (request.existFields.count(field.name) != 0 &&
            !CheckFormat(error, field.name, field.value, field.pattern)) {
            return false;
        }
    }
    return true;
}

} // namespace protocol
