#pragma once

// The information of one resource of a device, each record in a wrapper named after it. The records carry
// the keys of the device's resource records but stand on their own; the alarm input's has no guid.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace protocol {

struct AlarmInputInfo : Message<AlarmInputInfo, IReturnData> {
    int type = 0;
    std::string name;
    int no = 0;
    bool online = false;

    PROTOCOL_MESSAGE(AlarmInputInfo);
};

struct DoorInfo : Message<DoorInfo, IReturnData> {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    std::string location;

    PROTOCOL_MESSAGE(DoorInfo);
};

struct CardReaderInfo : Message<CardReaderInfo, IReturnData> {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    int doorNo = 0;

    PROTOCOL_MESSAGE(CardReaderInfo);
};

struct LaneControllerInfo : Message<LaneControllerInfo, IReturnData> {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;

    PROTOCOL_MESSAGE(LaneControllerInfo);
};

struct RelayInfo : Message<RelayInfo, IReturnData> {
    std::string guid;
    std::string name;
    int no = 0;
    int type = 0;
    bool online = false;
    int distractNo = 0;

    PROTOCOL_MESSAGE(RelayInfo);
};

struct AlarmInputInfoData : Message<AlarmInputInfoData, IReturnData> {
    AlarmInputInfo alarmInputInfo;

    PROTOCOL_MESSAGE(AlarmInputInfoData);
};

struct DoorInfoData : Message<DoorInfoData, IReturnData> {
    DoorInfo doorInfo;

    PROTOCOL_MESSAGE(DoorInfoData);
};

struct CardReaderInfoData : Message<CardReaderInfoData, IReturnData> {
    CardReaderInfo cardReaderInfo;

    PROTOCOL_MESSAGE(CardReaderInfoData);
};

struct LaneControllerInfoData : Message<LaneControllerInfoData, IReturnData> {
    LaneControllerInfo laneControllerInfo;

    PROTOCOL_MESSAGE(LaneControllerInfoData);
};

struct RelayInfoData : Message<RelayInfoData, IReturnData> {
    RelayInfo relayInfo;

    PROTOCOL_MESSAGE(RelayInfoData);
};

} // namespace protocol
