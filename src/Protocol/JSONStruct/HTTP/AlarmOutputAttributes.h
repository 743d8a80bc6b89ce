#pragma once

// The attributes and the status of one alarm output, each in its reply wrapper.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace protocol {

struct AlarmOutputAttr : Message<AlarmOutputAttr, IReturnData> {
    std::string name;
    int no = 0;
    bool online = false;

    PROTOCOL_MESSAGE(AlarmOutputAttr);
};

struct AlarmOutputStatusRsp : Message<AlarmOutputStatusRsp, IReturnData> {
    std::string status;

    PROTOCOL_MESSAGE(AlarmOutputStatusRsp);
};

struct AlarmOutputAttrData : Message<AlarmOutputAttrData, IReturnData> {
    AlarmOutputAttr alarmOutputAttr;

    PROTOCOL_MESSAGE(AlarmOutputAttrData);
};

struct AlarmOutputStatusRspData : Message<AlarmOutputStatusRspData, IReturnData> {
    AlarmOutputStatusRsp alarmOutputStatusRsp;

    PROTOCOL_MESSAGE(AlarmOutputStatusRspData);
};

} // namespace protocol
