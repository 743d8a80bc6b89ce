#pragma once

// The status snapshot of one device: twelve lists of state items and the statuses it supports. The codes
// are carried as the device reports them.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace protocol {

struct DoorS : Message<DoorS, IInboundData> {
    int index = 0;
    int doorStatus = 0;
    int lockStauts = 0;
    int magnetic = 0;

    PROTOCOL_MESSAGE(DoorS);
    const char* GetNodeName() const override { return "doorS"; }
};

struct HostS : Message<HostS, IInboundData> {
    std::string name;
    int value = 0;

    PROTOCOL_MESSAGE(HostS);
    const char* GetNodeName() const override { return "hostS"; }
};

struct CardReaderS : Message<CardReaderS, IInboundData> {
    int index = 0;
    int cardNum = 0;
    int onlineStatus = 0;
    int antiDismantleStatus = 0;
    int verifyMode = 0;
    int netReaderOnlineStatus = 0;

    PROTOCOL_MESSAGE(CardReaderS);
    const char* GetNodeName() const override { return "cardReaderS"; }
};

struct AlarmOutputS : Message<AlarmOutputS, IInboundData> {
    int index = 0;
    int alarmOutStatus = 0;

    PROTOCOL_MESSAGE(AlarmOutputS);
    const char* GetNodeName() const override { return "alarmOutputS"; }
};

struct AlarmInputS : Message<AlarmInputS, IInboundData> {
    int index = 0;
    int setUpStatus = 0;
    int alarmIn = 0;

    PROTOCOL_MESSAGE(AlarmInputS);
    const char* GetNodeName() const override { return "alarmInputS"; }
};

struct EventS : Message<EventS, IInboundData> {
    int index = 0;
    int caseIn = 0;

    PROTOCOL_MESSAGE(EventS);
    const char* GetNodeName() const override { return "eventS"; }
};

struct DoorSafeS : Message<DoorSafeS, IInboundData> {
    int index = 0;
    int online = 0; // a code, not a flag
    int desmantel = 0;

    PROTOCOL_MESSAGE(DoorSafeS);
    const char* GetNodeName() const override { return "doorSafeS"; }
};

struct DefenceS : Message<DefenceS, IInboundData> {
    int index = 0;
    std::string ip;
    int type = 0;

    PROTOCOL_MESSAGE(DefenceS);
    const char* GetNodeName() const override { return "defenceS"; }
};

struct GateHostNumberS : Message<GateHostNumberS, IInboundData> {
    std::string name;
    std::string value;

    PROTOCOL_MESSAGE(GateHostNumberS);
    const char* GetNodeName() const override { return "gateHostNumberS"; }
};

struct GateAllS : Message<GateAllS, IInboundData> {
    std::string name;
    std::string value;

    PROTOCOL_MESSAGE(GateAllS);
    const char* GetNodeName() const override { return "gateAllS"; }
};

struct GateRayS : Message<GateRayS, IInboundData> {
    std::string name;
    std::string value;

    PROTOCOL_MESSAGE(GateRayS);
    const char* GetNodeName() const override { return "gateRayS"; }
};

struct GateDeviceS : Message<GateDeviceS, IInboundData> {
    std::string name;
    std::string value;

    PROTOCOL_MESSAGE(GateDeviceS);
    const char* GetNodeName() const override { return "gateDeviceS"; }
};

// Peers rely on the state lists not being recorded as present; only "supportStatus" is.
struct DeviceStatusResponse : Message<DeviceStatusResponse, IInboundData> {
    std::vector<DoorS> doorState;
    std::vector<HostS> hostState;
    std::vector<CardReaderS> cardReaderState;
    std::vector<AlarmOutputS> alarmOutputState;
    std::vector<AlarmInputS> alarmInputState;
    std::vector<EventS> eventState;
    std::vector<DoorSafeS> doorSafeState;
    std::vector<DefenceS> defenceState;
    std::vector<GateHostNumberS> gateHostNumberState;
    std::vector<GateAllS> gateAllState;
    std::vector<GateRayS> gateRayState;
    std::vector<GateDeviceS> gateDeviceState;
    std::vector<std::string> supportStatus;

    PROTOCOL_MESSAGE(DeviceStatusResponse);
    const char* GetNodeName() const override { return "deviceStatusResponse"; }
};

} // namespace protocol
