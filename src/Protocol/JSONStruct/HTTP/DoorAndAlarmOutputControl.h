#pragma once

// Switching alarm outputs, manual capture settings, commands to doors and the doors' status, with the
// per-door results and statuses that answer them.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace protocol {

struct AlarmOutputControl : Message<AlarmOutputControl, IInboundData> {
    bool enable = false;
    int alarmOutPort = 0;

    PROTOCOL_MESSAGE(AlarmOutputControl);
    const char* GetNodeName() const override { return "alarmOutputControl"; }
    bool Check(std::string& error) const override;
};

struct AcsManualCaptureParam : Message<AcsManualCaptureParam, IInboundData> {
    int pictureSize = 0;
    int pictureQuality = 0;

    PROTOCOL_MESSAGE(AcsManualCaptureParam);
    const char* GetNodeName() const override { return "acsManualCaptureParam"; }
};

struct DoorControl : Message<DoorControl, IInboundData> {
    std::string cmd;
    std::vector<std::string> guidList;

    PROTOCOL_MESSAGE(DoorControl);
    const char* GetNodeName() const override { return "doorControl"; }
    bool Check(std::string& error) const override;
};

struct DoorControlResult : Message<DoorControlResult, IReturnData> {
    std::string guid;
    std::string code;

    PROTOCOL_MESSAGE(DoorControlResult);
};

struct DoorControlRsp : Message<DoorControlRsp, IReturnData> {
    std::vector<DoorControlResult> doorControlResultList;

    PROTOCOL_MESSAGE(DoorControlRsp);
};

struct DoorStatusReq : Message<DoorStatusReq, IInboundData> {
    std::vector<std::string> guidList;

    PROTOCOL_MESSAGE(DoorStatusReq);
    const char* GetNodeName() const override { return "doorStatusReq"; }
    bool Check(std::string& error) const override;
};

struct DoorStatus : Message<DoorStatus, IReturnData> {
    std::string guid;
    std::string status;

    PROTOCOL_MESSAGE(DoorStatus);
};

struct DoorStatusRsp : Message<DoorStatusRsp, IReturnData> {
    std::vector<DoorStatus> doorStatusList;

    PROTOCOL_MESSAGE(DoorStatusRsp);
};

struct DoorControlRspData : Message<DoorControlRspData, IReturnData> {
    DoorControlRsp doorControlRsp;

    PROTOCOL_MESSAGE(DoorControlRspData);
};

struct DoorStatusRspData : Message<DoorStatusRspData, IReturnData> {
    DoorStatusRsp doorStatusRsp;

    PROTOCOL_MESSAGE(DoorStatusRspData);
};

} // namespace protocol
