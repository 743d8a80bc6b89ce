#pragma once

// Switching the relays of a device, addressed by number, and their status.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace protocol {

struct RelayControl : Message<RelayControl, IInboundData> {
    std::string cmd;
    std::vector<int> noList;

    PROTOCOL_MESSAGE(RelayControl);
    const char* GetNodeName() const override { return "relayControl"; }
    bool Check(std::string& error) const override;
};

struct RelayControlResult : Message<RelayControlResult, IReturnData> {
    int no = 0;
    std::string code;

    PROTOCOL_MESSAGE(RelayControlResult);
};

struct RelayStatusReq : Message<RelayStatusReq, IInboundData> {
    std::vector<int> noList;

    PROTOCOL_MESSAGE(RelayStatusReq);
    const char* GetNodeName() const override { return "relayStatusReq"; }
};

struct RelayStatus : Message<RelayStatus, IReturnData> {
    int no = 0;
    std::string name;
    std::string status;
    std::string linkageStatus;

    PROTOCOL_MESSAGE(RelayStatus);
};

struct RelayControlRsp : Message<RelayControlRsp, IReturnData> {
    std::vector<RelayControlResult> relayControlResultList;

    PROTOCOL_MESSAGE(RelayControlRsp);
};

struct RelayControlRspData : Message<RelayControlRspData, IReturnData> {
    RelayControlRsp relayControlRsp;

    PROTOCOL_MESSAGE(RelayControlRspData);
};

struct RelayStatusRsp : Message<RelayStatusRsp, IReturnData> {
    std::vector<RelayStatus> relayStatusList;

    PROTOCOL_MESSAGE(RelayStatusRsp);
};

struct RelayStatusRspData : Message<RelayStatusRspData, IReturnData> {
    RelayStatusRsp relayStatusRsp;

    PROTOCOL_MESSAGE(RelayStatusRspData);
};

} // namespace protocol
