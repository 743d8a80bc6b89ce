#include "Gauntry/EventSearchAsync.h"

#include <memory>

namespace Gauntry {

namespace details {

template <class Derived> bool TextMessage<Derived>::Parse(const std::string& json) {
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> tree(
        cJSON_ParseWithLength(json.data(), json.size()), &cJSON_Delete);
    if (!cJSON_IsObject(tree.get())) {
        return false;
    }
    Derived& self = static_cast<Derived&>(*this);
    self.existFields.clear();
    Parse(tree.get());
    for (const char* key : Derived::RequiredKeys()) {
        if (!self.existFields.contains(key)) {
            return false;
        }
    }
    return true;
}

template <class Derived> std::string TextMessage<Derived>::CreateJsonParser() const {
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> tree(this->Serialize(), &cJSON_Delete);
    const std::unique_ptr<char, decltype(&cJSON_free)> printed(cJSON_PrintUnformatted(tree.get()),
                                                               &cJSON_free);
    return printed ? std::string(printed.get()) : std::string();
}

} // namespace details

using protocol::Field;
using protocol::FieldTable;

#define GAUNTRY_REQUIRED(Type, ...)                                                                          \
    const std::vector<const char*>& Type::RequiredKeys() {                                                   \
        static const std::vector<const char*> keys{__VA_ARGS__};                                             \
        return keys;                                                                                         \
    }                                                                                                        \
    template struct details::TextMessage<Type>;

const FieldTable<JsonStatus>& JsonStatus::Fields() {
    using M = JsonStatus;
    static const FieldTable<M> table{Field<&M::statusCode>("statusCode"),
                                     Field<&M::statusString>("statusString"),
                                     Field<&M::subStatusCode>("subStatusCode")};
    return table;
}
GAUNTRY_REQUIRED(JsonStatus, "statusCode")

const FieldTable<EventSearchAsyncCapability>& EventSearchAsyncCapability::Fields() {
    using M = EventSearchAsyncCapability;
    static const FieldTable<M> table{Field<&M::eventTypes>("eventTypes"),
                                     Field<&M::maxResults>("maxResults")};
    return table;
}
GAUNTRY_REQUIRED(EventSearchAsyncCapability, "eventTypes")

const FieldTable<EventSearchAsyncCondition>& EventSearchAsyncCondition::Fields() {
    using M = EventSearchAsyncCondition;
    static const FieldTable<M> table{
        Field<&M::searchParam>("searchParam"),
        Field<&M::startTime>("startTime"),
        Field<&M::endTime>("endTime"),
        Field<&M::channels>("channels"),
        Field<&M::eventType>("eventType"),
        Field<&M::cityManagementSubType>("cityManagementSubType"),
        Field<&M::leavePositionSubType>("leavePositionSubType"),
    };
    return table;
}
GAUNTRY_REQUIRED(EventSearchAsyncCondition, "startTime", "endTime", "eventType")

const FieldTable<EventSearchAsyncTask>& EventSearchAsyncTask::Fields() {
    static const FieldTable<EventSearchAsyncTask> table{Field<&EventSearchAsyncTask::taskID>("taskID")};
    return table;
}
GAUNTRY_REQUIRED(EventSearchAsyncTask, "taskID")

const FieldTable<EventSearchAsyncProgress>& EventSearchAsyncProgress::Fields() {
    using M = EventSearchAsyncProgress;
    static const FieldTable<M> table{Field<&M::progress>("progress"), Field<&M::matchCount>("matchCount")};
    return table;
}
GAUNTRY_REQUIRED(EventSearchAsyncProgress, "progress", "matchCount")

const FieldTable<EventSearchAsyncResultCondition>& EventSearchAsyncResultCondition::Fields() {
    using M = EventSearchAsyncResultCondition;
    static const FieldTable<M> table{Field<&M::taskID>("taskID"),
                                     Field<&M::searchResultPosition>("searchResultPosition"),
                                     Field<&M::maxResults>("maxResults")};
    return table;
}
GAUNTRY_REQUIRED(EventSearchAsyncResultCondition, "taskID", "searchResultPosition", "maxResults")

const FieldTable<EventSearchAsyncResultItem>& EventSearchAsyncResultItem::Fields() {
    using M = EventSearchAsyncResultItem;
    static const FieldTable<M> table{
        Field<&M::time>("time"),
        Field<&M::channel>("channel"),
        Field<&M::pictureURL>("pictureURL"),
        Field<&M::eventType>("eventType"),
        Field<&M::subType>("subType"),
        Field<&M::value1>("value1"),
        Field<&M::value2>("value2"),
        Field<&M::value3>("value3"),
        Field<&M::value4>("value4"),
        Field<&M::text2>("text2"),
        Field<&M::subType2>("subType2"),
    };
    return table;
}
GAUNTRY_REQUIRED(EventSearchAsyncResultItem, "time", "channel")

const FieldTable<EventSearchAsyncResult>& EventSearchAsyncResult::Fields() {
    using M = EventSearchAsyncResult;
    static const FieldTable<M> table{Field<&M::responseStatusStrg>("responseStatusStrg"),
                                     Field<&M::numOfMatches>("numOfMatches"),
                                     Field<&M::matchList>("matchList")};
    return table;
}
GAUNTRY_REQUIRED(EventSearchAsyncResult, "responseStatusStrg")

const FieldTable<DeleteAsyncTaskCondition>& DeleteAsyncTaskCondition::Fields() {
    static const FieldTable<DeleteAsyncTaskCondition> table{
        Field<&DeleteAsyncTaskCondition::taskID>("taskID")};
    return table;
}
GAUNTRY_REQUIRED(DeleteAsyncTaskCondition, "taskID")

} // namespace Gauntry
