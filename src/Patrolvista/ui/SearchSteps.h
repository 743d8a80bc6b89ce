#pragma once

// The steps that the search pages take alike: the capability test of a device, the conditions of a
// search, and reading the outcome of a wait for records.

#include "Patrolvista/logical/SearchLogical/SearchDefine.h"

#include <QString>

#include <string>
#include <vector>

namespace Patrolvue {

enum class CapabilityCheck {
    Supported,
    RequestFailed, // the client's last error says why
    NotSupported,  // the device lacks one of the four kinds
};

// Asks the device (on the calling thread, waiting for it) whether it searches all four kinds.
CapabilityCheck checkSearchCapability(const std::string& deviceId);

// A shared-context time text ("yyyy/MM/dd hh:mm:ss") as the device takes it; empty when it does not
// parse.
std::string shareTimeToDeviceTime(const QString& shareTime);

// The condition that searches one kind on the channels (all of them when empty) of a device between two
// device time texts.
tagSearchCondition makeSearchCondition(const std::string& deviceId, const std::string& start,
                                       const std::string& end, const std::vector<int>& channels, int kind);

// Whether the coordinator holds records to show after a wait that returned `waitSucceeded`. A wait
// that failed only on pictures has them, without those pictures; the coordinator has already said so.
bool waitGaveRecords(bool waitSucceeded);

} // namespace Patrolvue
