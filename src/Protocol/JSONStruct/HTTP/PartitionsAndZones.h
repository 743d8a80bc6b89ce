#pragma once

// The partitions of an alarm panel and the zones that belong to them: their information, commands to a set
// of partitions or zones with one result per target, and their status lists. Partitions and zones repeat
// one shape, but each keeps a type of its own.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"
#include "Protocol/JSONStruct/HTTP/ResourceRecords.h"

#include <string>
#include <vector>

namespace protocol {

struct PartitionInfo : Message<PartitionInfo, IReturnData> {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;

    PROTOCOL_MESSAGE(PartitionInfo);
};

struct ZoneInfo : Message<ZoneInfo, IReturnData> {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    int partitionNo = 0;

    PROTOCOL_MESSAGE(ZoneInfo);
};

struct PartitionZoneInfo : Message<PartitionZoneInfo, IReturnData> {
    std::vector<Zone> zoneList;

    PROTOCOL_MESSAGE(PartitionZoneInfo);
};

struct PartitionControl : Message<PartitionControl, IInboundData> {
    std::string cmd;
    std::vector<std::string> guidList;

    PROTOCOL_MESSAGE(PartitionControl);
    const char* GetNodeName() const override { return "partitionControl"; }
    bool Check(std::string& error) const override;
};

// Zones take any command word: the panel judges it.
struct ZoneControl : Message<ZoneControl, IInboundData> {
    std::string cmd;
    std::vector<std::string> guidList;

    PROTOCOL_MESSAGE(ZoneControl);
    const char* GetNodeName() const override { return "zoneControl"; }
};

struct PartitionControlResult : Message<PartitionControlResult, IReturnData> {
    std::string guid;
    std::string code;

    PROTOCOL_MESSAGE(PartitionControlResult);
};

struct ZoneControlResult : Message<ZoneControlResult, IReturnData> {
    std::string guid;
    std::string code;

    PROTOCOL_MESSAGE(ZoneControlResult);
};

struct PartitionStatus : Message<PartitionStatus, IReturnData> {
    std::string arming;
    std::string alarm;
    std::string partitionsGuardStatus;
    std::string partitionsEnableStatus;

    PROTOCOL_MESSAGE(PartitionStatus);
};

struct ZoneStatus : Message<ZoneStatus, IReturnData> {
    std::string status;
    std::string alarm;
    std::string detectorPower;

    PROTOCOL_MESSAGE(ZoneStatus);
};

struct PartitionInfoData : Message<PartitionInfoData, IReturnData> {
    PartitionInfo partitionInfo;

    PROTOCOL_MESSAGE(PartitionInfoData);
};

struct ZoneInfoData : Message<ZoneInfoData, IReturnData> {
    ZoneInfo zoneInfo;

    PROTOCOL_MESSAGE(ZoneInfoData);
};

struct PartitionZoneInfoData : Message<PartitionZoneInfoData, IReturnData> {
    PartitionZoneInfo partitionZoneInfo;

    PROTOCOL_MESSAGE(PartitionZoneInfoData);
};

struct PartitionControlRsp : Message<PartitionControlRsp, IReturnData> {
    std::vector<PartitionControlResult> partitionControlResultList;

    PROTOCOL_MESSAGE(PartitionControlRsp);
};

struct PartitionControlRspData : Message<PartitionControlRspData, IReturnData> {
    PartitionControlRsp partitionControlRsp;

    PROTOCOL_MESSAGE(PartitionControlRspData);
};

struct ZoneControlRsp : Message<ZoneControlRsp, IReturnData> {
    std::vector<ZoneControlResult> zoneControlResultList;

    PROTOCOL_MESSAGE(ZoneControlRsp);
};

struct ZoneControlRspData : Message<ZoneControlRspData, IReturnData> {
    ZoneControlRsp zoneControlRsp;

    PROTOCOL_MESSAGE(ZoneControlRspData);
};

struct PartitionStatusRsp : Message<PartitionStatusRsp, IReturnData> {
    std::vector<PartitionStatus> partitionStatusList;

    PROTOCOL_MESSAGE(PartitionStatusRsp);
};

struct PartitionStatusRspData : Message<PartitionStatusRspData, IReturnData> {
    PartitionStatusRsp partitionStatusRsp;

    PROTOCOL_MESSAGE(PartitionStatusRspData);
};

struct ZoneStatusRsp : Message<ZoneStatusRsp, IReturnData> {
    std::vector<ZoneStatus> zoneStatusList;

    PROTOCOL_MESSAGE(ZoneStatusRsp);
};

struct ZoneStatusRspData : Message<ZoneStatusRspData, IReturnData> {
    ZoneStatusRsp zoneStatusRsp;

    PROTOCOL_MESSAGE(ZoneStatusRspData);
};

} // namespace protocol
