#pragma once

// The bodies of a device's asynchronous event-search API: the builders of the requests
// (`CreateJsonParser`) and the readers of the replies (`Parse`). The simulated device reads the requests
// and writes the replies with the same types, so both ends share one description of the wire.
//
// Each type is constructed from a JSON text, which it parses when it is not empty.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace Gauntry {

namespace details {
// A message that reads from and writes to JSON text. `Parse` is false when the text is not a JSON
// object or lacks one of the keys that the type requires; the members then hold what could be read.
template <class Derived> struct TextMessage : protocol::Message<Derived, protocol::IReturnData> {
    using protocol::Message<Derived, protocol::IReturnData>::Parse;
    bool Parse(const std::string& json);
    std::string CreateJsonParser() const;
};
} // namespace details

#define GAUNTRY_MESSAGE(Type)                                                                                \
    explicit Type(const std::string& json) {                                                                 \
        if (!json.empty()) {                                                                                 \
            Parse(json);                                                                                     \
        }                                                                                                    \
    }                                                                                                        \
    Type() = default;                                                                                        \
    static const ::protocol::FieldTable<Type>& Fields();                                                     \
    static const std::vector<const char*>& RequiredKeys()

// The device status of a refused request.
struct JsonStatus : details::TextMessage<JsonStatus> {
    int statusCode = 0;
    std::string statusString;
    std::string subStatusCode;
    GAUNTRY_MESSAGE(JsonStatus);
};

struct EventSearchAsyncCapability : details::TextMessage<EventSearchAsyncCapability> {
    std::vector<std::string> eventTypes;
    int maxResults = 0;
    GAUNTRY_MESSAGE(EventSearchAsyncCapability);
};

// The body of the create request.
struct EventSearchAsyncCondition : details::TextMessage<EventSearchAsyncCondition> {
    int searchParam = -1;
    std::string startTime;
    std::string endTime;
    std::vector<int> channels; // in the device API's numbering
    std::string eventType;
    std::string cityManagementSubType;
    std::string leavePositionSubType;
    GAUNTRY_MESSAGE(EventSearchAsyncCondition);
};

// The reply of the create request.
struct EventSearchAsyncTask : details::TextMessage<EventSearchAsyncTask> {
    std::string taskID;
    GAUNTRY_MESSAGE(EventSearchAsyncTask);
};

struct EventSearchAsyncProgress : details::TextMessage<EventSearchAsyncProgress> {
    int progress = 0;   // per cent
    int matchCount = 0; // matches found so far
    GAUNTRY_MESSAGE(EventSearchAsyncProgress);
};

struct EventSearchAsyncResultCondition : details::TextMessage<EventSearchAsyncResultCondition> {
    std::string taskID;
    int searchResultPosition = 0;
    int maxResults = 0;
    GAUNTRY_MESSAGE(EventSearchAsyncResultCondition);
};

struct EventSearchAsyncResultItem : details::TextMessage<EventSearchAsyncResultItem> {
    std::string time;
    int channel = 0;
    std::string pictureURL;
    std::string eventType;
    std::string subType;
    double value1 = 0;
    double value2 = 0;
    double value3 = 0;
    double value4 = 0;
    std::string text2;
    std::string subType2;
    GAUNTRY_MESSAGE(EventSearchAsyncResultItem);
};

struct EventSearchAsyncResult : details::TextMessage<EventSearchAsyncResult> {
    static constexpr const char* kStatusOk = "OK";
    static constexpr const char* kStatusMore = "MORE";
    static constexpr const char* kStatusNoMatch = "NO MATCH";

    std::string responseStatusStrg;
    int numOfMatches = 0;
    std::vector<EventSearchAsyncResultItem> matchList;
    GAUNTRY_MESSAGE(EventSearchAsyncResult);
};

struct DeleteAsyncTaskCondition : details::TextMessage<DeleteAsyncTaskCondition> {
    std::string taskID;
    GAUNTRY_MESSAGE(DeleteAsyncTaskCondition);
};

#undef GAUNTRY_MESSAGE

} // namespace Gauntry
