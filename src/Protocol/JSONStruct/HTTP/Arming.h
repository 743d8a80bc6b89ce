#pragma once

// Arming devices, and the arming results and states that devices report.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace protocol {

// Built like a request, yet carried as a plain element of the device list to arm.
struct Guard : Message<Guard, IInboundData> {
    std::string deviceGuid;
    bool autoGuard = false;

    PROTOCOL_MESSAGE(Guard);
    const char* GetNodeName() const override { return "guard"; }
};

struct DeviceGuard : Message<DeviceGuard, IInboundData> {
    std::vector<Guard> guardList;

    PROTOCOL_MESSAGE(DeviceGuard);
    const char* GetNodeName() const override { return "deviceGuard"; }
};

struct GuardResult : Message<GuardResult, IReturnData> {
    std::string deviceGuid;
    bool guard = false;
    std::string errorCode; // the result code as text

    PROTOCOL_MESSAGE(GuardResult);
};

struct GuardResultListData : Message<GuardResultListData, IReturnData> {
    std::vector<GuardResult> guardResultList;

    PROTOCOL_MESSAGE(GuardResultListData);
};

struct DeviceGuardState : Message<DeviceGuardState, IReturnData> {
    std::string guid;
    std::string name;
    int deviceCategory = 0;
    bool autoGuard = false;
    bool guard = false;
    std::string code; // the result code as text

    PROTOCOL_MESSAGE(DeviceGuardState);
};

struct DeviceGuardStateListData : Message<DeviceGuardStateListData, IReturnData> {
    std::vector<DeviceGuardState> deviceGuardStateList;

    PROTOCOL_MESSAGE(DeviceGuardStateListData);
};

} // namespace protocol
