#include "Protocol/JSONStruct/HTTP/ResourceWithDeviceQueries.h"

namespace protocol {

namespace {
// The five queries that carry nothing but the flag share its one key.
template <class M> FieldTable<M> DeviceQueryFields() {
    return {Field<&M::needDeviceResponse>("needDeviceResponse")};
}
} // namespace

const FieldTable<ChannelQueryReq>& ChannelQueryReq::Fields() {
    static const FieldTable<ChannelQueryReq> table = DeviceQueryFields<ChannelQueryReq>();
    return table;
}

const FieldTable<TaskQueryReq>& TaskQueryReq::Fields() {
    static const FieldTable<TaskQueryReq> table = DeviceQueryFields<TaskQueryReq>();
    return table;
}

const FieldTable<AlarmInputQueryReq>& AlarmInputQueryReq::Fields() {
    using M = AlarmInputQueryReq;
    static const FieldTable<M> table{
        Field<&M::needDeviceResponse>("needDeviceResponse"),
        Field<&M::type>("type"),
    };
    return table;
}

const FieldTable<ZoneQueryReq>& ZoneQueryReq::Fields() {
    static const FieldTable<ZoneQueryReq> table = DeviceQueryFields<ZoneQueryReq>();
    return table;
}

const FieldTable<DoorQueryReq>& DoorQueryReq::Fields() {
    static const FieldTable<DoorQueryReq> table = DeviceQueryFields<DoorQueryReq>();
    return table;
}

const FieldTable<CardReaderQueryReq>& CardReaderQueryReq::Fields() {
    static const FieldTable<CardReaderQueryReq> table = DeviceQueryFields<CardReaderQueryReq>();
    return table;
}

const FieldTable<ChannelParamReq>& ChannelParamReq::Fields() {
    using M = ChannelParamReq;
    static const FieldTable<M> table{
        Field<&M::needZeroChennel>("needZeroChennel"), // peers spell it so
        Field<&M::channelIdxList>("channelIdxList"),
    };
    return table;
}

const FieldTable<DownloadReq>& DownloadReq::Fields() {
    using M = DownloadReq;
    static const FieldTable<M> table{
        Field<&M::url>("url"),
    };
    return table;
}

const FieldTable<ChannelAndDeviceInfoRsp>& ChannelAndDeviceInfoRsp::Fields() {
    using M = ChannelAndDeviceInfoRsp;
    static const FieldTable<M> table{
        Field<&M::channel>("channel"),
        Field<&M::deviceResponse>("deviceResponse"),
    };
    return table;
}

const FieldTable<TaskAndDeviceInfoRsp>& TaskAndDeviceInfoRsp::Fields() {
    using M = TaskAndDeviceInfoRsp;
    static const FieldTable<M> table{
        Field<&M::task>("task"),
        Field<&M::deviceResponse>("deviceResponse"),
    };
    return table;
}

const FieldTable<AlarmInputAndDeviceInfoRsp>& AlarmInputAndDeviceInfoRsp::Fields() {
    using M = AlarmInputAndDeviceInfoRsp;
    static const FieldTable<M> table{
        Field<&M::alarmInput>("alarmInput"),
        Field<&M::deviceResponse>("deviceResponse"),
    };
    return table;
}

const FieldTable<ZoneAndDeviceInfoRsp>& ZoneAndDeviceInfoRsp::Fields() {
    using M = ZoneAndDeviceInfoRsp;
    static const FieldTable<M> table{
        Field<&M::zone>("zone"),
        Field<&M::deviceResponse>("deviceResponse"),
    };
    return table;
}

const FieldTable<DoorAndDeviceInfoRsp>& DoorAndDeviceInfoRsp::Fields() {
    using M = DoorAndDeviceInfoRsp;
    static const FieldTable<M> table{
        Field<&M::door>("door"),
        Field<&M::deviceResponse>("deviceResponse"),
    };
    return table;
}

const FieldTable<CardReaderAndDeviceInfoRsp>& CardReaderAndDeviceInfoRsp::Fields() {
    using M = CardReaderAndDeviceInfoRsp;
    static const FieldTable<M> table{
        Field<&M::cardReader>("cardReader"),
        Field<&M::deviceResponse>("deviceResponse"),
    };
    return table;
}

const FieldTable<DeviceNameInfo>& DeviceNameInfo::Fields() {
    using M = DeviceNameInfo;
    static const FieldTable<M> table{
        Field<&M::alias>("alias"),
        Field<&M::deviceCategory>("deviceCategory"),
    };
    return table;
}

const FieldTable<ChannelsAndDeviceInfoRsp>& ChannelsAndDeviceInfoRsp::Fields() {
    using M = ChannelsAndDeviceInfoRsp;
    static const FieldTable<M> table{
        Field<&M::channelList>("channelList"),
        Field<&M::deviceNameInfo>("deviceNameInfo"),
    };
    return table;
}

const FieldTable<ChannelAndDeviceInfoRspData>& ChannelAndDeviceInfoRspData::Fields() {
    using M = ChannelAndDeviceInfoRspData;
    static const FieldTable<M> table{
        Field<&M::channelAndDeviceInfoRsp>("channelAndDeviceInfoRsp"),
    };
    return table;
}

const FieldTable<TaskAndDeviceInfoRspData>& TaskAndDeviceInfoRspData::Fields() {
    using M = TaskAndDeviceInfoRspData;
    static const FieldTable<M> table{
        Field<&M::taskAndDeviceInfoRsp>("taskAndDeviceInfoRsp"),
    };
    return table;
}

const FieldTable<AlarmInputAndDeviceInfoRspData>& AlarmInputAndDeviceInfoRspData::Fields() {
    using M = AlarmInputAndDeviceInfoRspData;
    static const FieldTable<M> table{
        Field<&M::alarmInputAndDeviceInfoRsp>("alarmInputAndDeviceInfoRsp"),
    };
    return table;
}

const FieldTable<ZoneAndDeviceInfoRspData>& ZoneAndDeviceInfoRspData::Fields() {
    using M = ZoneAndDeviceInfoRspData;
    static const FieldTable<M> table{
        Field<&M::zoneAndDeviceInfoRsp>("zoneAndDeviceInfoRsp"),
    };
    return table;
}

const FieldTable<DoorAndDeviceInfoRspData>& DoorAndDeviceInfoRspData::Fields() {
    using M = DoorAndDeviceInfoRspData;
    static const FieldTable<M> table{
        Field<&M::doorAndDeviceInfoRsp>("doorAndDeviceInfoRsp"),
    };
    return table;
}

const FieldTable<CardReaderAndDeviceInfoRspData>& CardReaderAndDeviceInfoRspData::Fields() {
    using M = CardReaderAndDeviceInfoRspData;
    static const FieldTable<M> table{
        Field<&M::cardReaderAndDeviceInfoRsp>("cardReaderAndDeviceInfoRsp"),
    };
    return table;
}

const FieldTable<ChannelsAndDeviceInfoRspData>& ChannelsAndDeviceInfoRspData::Fields() {
    using M = ChannelsAndDeviceInfoRspData;
    static const FieldTable<M> table{
        Field<&M::channelsAndDeviceInfoRsp>("channelsAndDeviceInfoRsp"),
    };
    return table;
}

} // namespace protocol
