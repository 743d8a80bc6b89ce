#include "Protocol/JSONStruct/HTTP/PartitionsAndZones.h"

#include "Protocol/JSONStruct/HTTP/RequestRules.h"

namespace protocol {

namespace {
// A command for every target named by guid: the shape of both control requests.
template <class M> FieldTable<M> CommandFields() {
    return {
        Field<&M::cmd>("cmd"),
        Field<&M::guidList>("guidList"),
    };
}

// The outcome of a command for one target: the shape of both results.
template <class M> FieldTable<M> ResultFields() {
    return {
        Field<&M::guid>("guid"),
        Field<&M::code>("code"),
    };
}
} // namespace

const FieldTable<PartitionInfo>& PartitionInfo::Fields() {
    using M = PartitionInfo;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::name>("name"),
        Field<&M::no>("no"),
        Field<&M::online>("online"),
    };
    return table;
}

const FieldTable<ZoneInfo>& ZoneInfo::Fields() {
    using M = ZoneInfo;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::name>("name"),
        Field<&M::no>("no"),
        Field<&M::online>("online"),
        Field<&M::partitionNo>("partitionNo"),
    };
    return table;
}

const FieldTable<PartitionZoneInfo>& PartitionZoneInfo::Fields() {
    using M = PartitionZoneInfo;
    static const FieldTable<M> table{
        Field<&M::zoneList>("zoneList"),
    };
    return table;
}

const FieldTable<PartitionControl>& PartitionControl::Fields() {
    static const FieldTable<PartitionControl> table = CommandFields<PartitionControl>();
    return table;
}

const FieldTable<ZoneControl>& ZoneControl::Fields() {
    static const FieldTable<ZoneControl> table = CommandFields<ZoneControl>();
    return table;
}

const FieldTable<PartitionControlResult>& PartitionControlResult::Fields() {
    static const FieldTable<PartitionControlResult> table = ResultFields<PartitionControlResult>();
    return table;
}

const FieldTable<ZoneControlResult>& ZoneControlResult::Fields() {
    static const FieldTable<ZoneControlResult> table = ResultFields<ZoneControlResult>();
    return table;
}

const FieldTable<PartitionStatus>& PartitionStatus::Fields() {
    using M = PartitionStatus;
    static const FieldTable<M> table{
        Field<&M::arming>("arming"),
        Field<&M::alarm>("alarm"),
        Field<&M::partitionsGuardStatus>("partitionsGuardStatus"),
        Field<&M::partitionsEnableStatus>("partitionsEnableStatus"),
    };
    return table;
}

const FieldTable<ZoneStatus>& ZoneStatus::Fields() {
    using M = ZoneStatus;
    static const FieldTable<M> table{
        Field<&M::status>("status"),
        Field<&M::alarm>("alarm"),
        Field<&M::detectorPower>("detectorPower"),
    };
    return table;
}

const FieldTable<PartitionInfoData>& PartitionInfoData::Fields() {
    using M = PartitionInfoData;
    static const FieldTable<M> table{
        Field<&M::partitionInfo>("partitionInfo"),
    };
    return table;
}

const FieldTable<ZoneInfoData>& ZoneInfoData::Fields() {
    using M = ZoneInfoData;
    static const FieldTable<M> table{
        Field<&M::zoneInfo>("zoneInfo"),
    };
    return table;
}

const FieldTable<PartitionZoneInfoData>& PartitionZoneInfoData::Fields() {
    using M = PartitionZoneInfoData;
    static const FieldTable<M> table{
        Field<&M::partitionZoneInfo>("partitionZoneInfo"),
    };
    return table;
}

const FieldTable<PartitionControlRsp>& PartitionControlRsp::Fields() {
    using M = PartitionControlRsp;
    static const FieldTable<M> table{
        Field<&M::partitionControlResultList>("partitionControlResultList"),
    };
    return table;
}

const FieldTable<PartitionControlRspData>& PartitionControlRspData::Fields() {
    using M = PartitionControlRspData;
    static const FieldTable<M> table{
        Field<&M::partitionControlRsp>("partitionControlRsp"),
    };
    return table;
}

const FieldTable<ZoneControlRsp>& ZoneControlRsp::Fields() {
    using M = ZoneControlRsp;
    static const FieldTable<M> table{
        Field<&M::zoneControlResultList>("zoneControlResultList"),
    };
    return table;
}

const FieldTable<ZoneControlRspData>& ZoneControlRspData::Fields() {
    using M = ZoneControlRspData;
    static const FieldTable<M> table{
        Field<&M::zoneControlRsp>("zoneControlRsp"),
    };
    return table;
}

const FieldTable<PartitionStatusRsp>& PartitionStatusRsp::Fields() {
    using M = PartitionStatusRsp;
    static const FieldTable<M> table{
        Field<&M::partitionStatusList>("partitionStatusList"),
    };
    return table;
}

const FieldTable<PartitionStatusRspData>& PartitionStatusRspData::Fields() {
    using M = PartitionStatusRspData;
    static const FieldTable<M> table{
        Field<&M::partitionStatusRsp>("partitionStatusRsp"),
    };
    return table;
}

const FieldTable<ZoneStatusRsp>& ZoneStatusRsp::Fields() {
    using M = ZoneStatusRsp;
    static const FieldTable<M> table{
        Field<&M::zoneStatusList>("zoneStatusList"),
    };
    return table;
}

const FieldTable<ZoneStatusRspData>& ZoneStatusRspData::Fields() {
    using M = ZoneStatusRspData;
    static const FieldTable<M> table{
        Field<&M::zoneStatusRsp>("zoneStatusRsp"),
    };
    return table;
}

bool PartitionControl::Check(std::string& error) const {
    return CheckCommandForTargets(
        error, *this, cmd, {"away", "instant", "stay", "disarm", "clearAlarm", "bypass", "bypassRecover"},
        "guidList", guidList);
}

} // namespace protocol
