#include "Protocol/JSONStruct/HTTP/ResourceInformation.h"

namespace protocol {

const FieldTable<AlarmInputInfo>& AlarmInputInfo::Fields() {
    using M = AlarmInputInfo;
    static const FieldTable<M> table{
        Field<&M::type>("type"),
        Field<&M::name>("name"),
        Field<&M::no>("no"),
        Field<&M::online>("online"),
    };
    return table;
}

const FieldTable<DoorInfo>& DoorInfo::Fields() {
    using M = DoorInfo;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),     Field<&M::name>("name"),         Field<&M::no>("no"),
        Field<&M::online>("online"), Field<&M::location>("location"),
    };
    return table;
}

const FieldTable<CardReaderInfo>& CardReaderInfo::Fields() {
    using M = CardReaderInfo;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),     Field<&M::name>("name"),     Field<&M::no>("no"),
        Field<&M::online>("online"), Field<&M::doorNo>("doorNo"),
    };
    return table;
}

const FieldTable<LaneControllerInfo>& LaneControllerInfo::Fields() {
    using M = LaneControllerInfo;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::name>("name"),
        Field<&M::no>("no"),
        Field<&M::online>("online"),
    };
    return table;
}

const FieldTable<RelayInfo>& RelayInfo::Fields() {
    using M = RelayInfo;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"), Field<&M::name>("name"),     Field<&M::no>("no"),
        Field<&M::type>("type"), Field<&M::online>("online"), Field<&M::distractNo>("distractNo"),
    };
    return table;
}

const FieldTable<AlarmInputInfoData>& AlarmInputInfoData::Fields() {
    using M = AlarmInputInfoData;
    static const FieldTable<M> table{
        Field<&M::alarmInputInfo>("alarmInputInfo"),
    };
    return table;
}

const FieldTable<DoorInfoData>& DoorInfoData::Fields() {
    using M = DoorInfoData;
    static const FieldTable<M> table{
        Field<&M::doorInfo>("doorInfo"),
    };
    return table;
}

const FieldTable<CardReaderInfoData>& CardReaderInfoData::Fields() {
    using M = CardReaderInfoData;
    static const FieldTable<M> table{
        Field<&M::cardReaderInfo>("cardReaderInfo"),
    };
    return table;
}

const FieldTable<LaneControllerInfoData>& LaneControllerInfoData::Fields() {
    using M = LaneControllerInfoData;
    static const FieldTable<M> table{
        Field<&M::laneControllerInfo>("laneControllerInfo"),
    };
    return table;
}

const FieldTable<RelayInfoData>& RelayInfoData::Fields() {
    using M = RelayInfoData;
    static const FieldTable<M> table{
        Field<&M::relayInfo>("relayInfo"),
    };
    return table;
}

} // namespace protocol
