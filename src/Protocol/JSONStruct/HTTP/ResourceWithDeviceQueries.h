#pragma once

// Queries for one resource of a device together with the device that owns it, and their answers: each
// pairs the resource record with the whole device record. The requests name no resource; what they select
// is the service's concern.

#include "Protocol/JSONStruct/HTTP/DeviceRecord.h"
#include "Protocol/JSONStruct/HTTP/FieldTable.h"
#include "Protocol/JSONStruct/HTTP/ResourceRecords.h"

#include <string>
#include <vector>

namespace protocol {

struct ChannelQueryReq : Message<ChannelQueryReq, IInboundData> {
    bool needDeviceResponse = false;

    PROTOCOL_MESSAGE(ChannelQueryReq);
    const char* GetNodeName() const override { return "channelQueryReq"; }
};

struct TaskQueryReq : Message<TaskQueryReq, IInboundData> {
    bool needDeviceResponse = false;

    PROTOCOL_MESSAGE(TaskQueryReq);
    const char* GetNodeName() const override { return "taskQueryReq"; }
};

struct AlarmInputQueryReq : Message<AlarmInputQueryReq, IInboundData> {
    bool needDeviceResponse = false;
    int type = 0;

    PROTOCOL_MESSAGE(AlarmInputQueryReq);
    const char* GetNodeName() const override { return "alarmInputQueryReq"; }
};

struct ZoneQueryReq : Message<ZoneQueryReq, IInboundData> {
    bool needDeviceResponse = false;

    PROTOCOL_MESSAGE(ZoneQueryReq);
    const char* GetNodeName() const override { return "zoneQueryReq"; }
};

struct DoorQueryReq : Message<DoorQueryReq, IInboundData> {
    bool needDeviceResponse = false;

    PROTOCOL_MESSAGE(DoorQueryReq);
    const char* GetNodeName() const override { return "doorQueryReq"; }
};

struct CardReaderQueryReq : Message<CardReaderQueryReq, IInboundData> {
    bool needDeviceResponse = false;

    PROTOCOL_MESSAGE(CardReaderQueryReq);
    const char* GetNodeName() const override { return "cardReaderQueryReq"; }
};

struct ChannelParamReq : Message<ChannelParamReq, IInboundData> {
    bool needZeroChennel = false;
    std::vector<int> channelIdxList;

    PROTOCOL_MESSAGE(ChannelParamReq);
    const char* GetNodeName() const override { return "channelParamReq"; }
};

struct DownloadReq : Message<DownloadReq, IInboundData> {
    std::string url;

    PROTOCOL_MESSAGE(DownloadReq);
    const char* GetNodeName() const override { return "downloadReq"; }
};

struct ChannelAndDeviceInfoRsp : Message<ChannelAndDeviceInfoRsp, IReturnData> {
    Channel channel;
    DeviceResponse deviceResponse;

    PROTOCOL_MESSAGE(ChannelAndDeviceInfoRsp);
};

struct TaskAndDeviceInfoRsp : Message<TaskAndDeviceInfoRsp, IReturnData> {
    Task task;
    DeviceResponse deviceResponse;

    PROTOCOL_MESSAGE(TaskAndDeviceInfoRsp);
};

struct AlarmInputAndDeviceInfoRsp : Message<AlarmInputAndDeviceInfoRsp, IReturnData> {
    AlarmInput alarmInput;
    DeviceResponse deviceResponse;

    PROTOCOL_MESSAGE(AlarmInputAndDeviceInfoRsp);
};

struct ZoneAndDeviceInfoRsp : Message<ZoneAndDeviceInfoRsp, IReturnData> {
    Zone zone;
    DeviceResponse deviceResponse;

    PROTOCOL_MESSAGE(ZoneAndDeviceInfoRsp);
};

struct DoorAndDeviceInfoRsp : Message<DoorAndDeviceInfoRsp, IReturnData> {
    Door door;
    DeviceResponse deviceResponse;

    PROTOCOL_MESSAGE(DoorAndDeviceInfoRsp);
};

struct CardReaderAndDeviceInfoRsp : Message<CardReaderAndDeviceInfoRsp, IReturnData> {
    CardReader cardReader;
    DeviceResponse deviceResponse;

    PROTOCOL_MESSAGE(CardReaderAndDeviceInfoRsp);
};

struct DeviceNameInfo : Message<DeviceNameInfo, IReturnData> {
    std::string alias;
    int deviceCategory = 0;

    PROTOCOL_MESSAGE(DeviceNameInfo);
};

// A device's whole channel list, named by the device's alias and category instead of its record.
struct ChannelsAndDeviceInfoRsp : Message<ChannelsAndDeviceInfoRsp, IReturnData> {
    std::vector<Channel> channelList;
    DeviceNameInfo deviceNameInfo;

    PROTOCOL_MESSAGE(ChannelsAndDeviceInfoRsp);
};

struct ChannelAndDeviceInfoRspData : Message<ChannelAndDeviceInfoRspData, IReturnData> {
    ChannelAndDeviceInfoRsp channelAndDeviceInfoRsp;

    PROTOCOL_MESSAGE(ChannelAndDeviceInfoRspData);
};

struct TaskAndDeviceInfoRspData : Message<TaskAndDeviceInfoRspData, IReturnData> {
    TaskAndDeviceInfoRsp taskAndDeviceInfoRsp;

    PROTOCOL_MESSAGE(TaskAndDeviceInfoRspData);
};

struct AlarmInputAndDeviceInfoRspData : Message<AlarmInputAndDeviceInfoRspData, IReturnData> {
    AlarmInputAndDeviceInfoRsp alarmInputAndDeviceInfoRsp;

    PROTOCOL_MESSAGE(AlarmInputAndDeviceInfoRspData);
};

struct ZoneAndDeviceInfoRspData : Message<ZoneAndDeviceInfoRspData, IReturnData> {
    ZoneAndDeviceInfoRsp zoneAndDeviceInfoRsp;

    PROTOCOL_MESSAGE(ZoneAndDeviceInfoRspData);
};

struct DoorAndDeviceInfoRspData : Message<DoorAndDeviceInfoRspData, IReturnData> {
    DoorAndDeviceInfoRsp doorAndDeviceInfoRsp;

    PROTOCOL_MESSAGE(DoorAndDeviceInfoRspData);
};

struct CardReaderAndDeviceInfoRspData : Message<CardReaderAndDeviceInfoRspData, IReturnData> {
    CardReaderAndDeviceInfoRsp cardReaderAndDeviceInfoRsp;

    PROTOCOL_MESSAGE(CardReaderAndDeviceInfoRspData);
};

struct ChannelsAndDeviceInfoRspData : Message<ChannelsAndDeviceInfoRspData, IReturnData> {
    ChannelsAndDeviceInfoRsp channelsAndDeviceInfoRsp;

    PROTOCOL_MESSAGE(ChannelsAndDeviceInfoRspData);
};

} // namespace protocol
