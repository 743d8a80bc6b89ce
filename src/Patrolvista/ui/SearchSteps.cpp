#include "Patrolvista/ui/SearchSteps.h"

#include "Gauntry/EventSearchAsync.h"
#include "Patrolvista/logical/SearchLogical/EventSearchAsyncByKorvex.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"

#include <QDateTime>

#include <algorithm>

namespace Patrolvue {

CapabilityCheck checkSearchCapability(const std::string& deviceId) {
    Gauntry::EventSearchAsyncCapability capability;
    if (!getEventSearchCapability(capability, deviceId)) {
        return CapabilityCheck::RequestFailed;
    }
    const std::vector<std::string>& types = capability.eventTypes;
    for (int kind = kFirstSearchKind; kind <= kLastSearchKind; ++kind) {
        if (std::find(types.begin(), types.end(), kindToEventType(kind)) == types.end()) {
            return CapabilityCheck::NotSupported;
        }
    }
    return CapabilityCheck::Supported;
}

std::string shareTimeToDeviceTime(const QString& shareTime) {
    const QDateTime time = QDateTime::fromString(shareTime, QString::fromLatin1(kShareTimeFormat));
    if (!time.isValid()) {
        return {};
    }
    return time.toString(QString::fromLatin1(kDeviceTimeFormat)).toStdString();
}

tagSearchCondition makeSearchCondition(const std::string& deviceId, const std::string& start,
                                       const std::string& end, const std::vector<int>& channels, int kind) {
    tagSearchCondition condition;
    condition.strDeviceId = deviceId;
    condition.strStartTime = start;
    condition.strEndTime = end;
    condition.vecChannels = channels;
    condition.iSearchKind = kind;
    condition.bSearchPhase = true;
    if (kind == SearchKindPosition) {
        condition.strLeavePositionSubType = kAllSubTypes;
    }
    if (kind == SearchKindStreet) {
        condition.strCityManagementSubType = kAllSubTypes;
    }
    return condition;
}

bool waitGaveRecords(bool waitSucceeded) {
    if (waitSucceeded) {
        return true;
    }
    const CSearchManager* coordinator = CSearchManager::Instance();
    return coordinator != nullptr && coordinator->isPictureFailure();
}

} // namespace Patrolvue
