#include "Protocol/JSONStruct/HTTP/AlarmOutputAttributes.h"

namespace protocol {

const FieldTable<AlarmOutputAttr>& AlarmOutputAttr::Fields() {
    using M = AlarmOutputAttr;
    static const FieldTable<M> table{
        Field<&M::name>("name"),
        Field<&M::no>("no"),
        Field<&M::online>("online"),
    };
    return table;
}

const FieldTable<AlarmOutputStatusRsp>& AlarmOutputStatusRsp::Fields() {
    using M = AlarmOutputStatusRsp;
    static const FieldTable<M> table{
        Field<&M::status>("status"),
    };
    return table;
}

const FieldTable<AlarmOutputAttrData>& AlarmOutputAttrData::Fields() {
    using M = AlarmOutputAttrData;
    static const FieldTable<M> table{
        Field<&M::alarmOutputAttr>("alarmOutputAttr"),
    };
    return table;
}

const FieldTable<AlarmOutputStatusRspData>& AlarmOutputStatusRspData::Fields() {
    using M = AlarmOutputStatusRspData;
    static const FieldTable<M> table{
        Field<&M::alarmOutputStatusRsp>("alarmOutputStatusRsp"),
    };
    return table;
}

} // namespace protocol
