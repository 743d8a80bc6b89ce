#include "Protocol/JSONStruct/HTTP/Relays.h"

#include "Protocol/JSONStruct/HTTP/RequestRules.h"

namespace protocol {

const FieldTable<RelayControl>& RelayControl::Fields() {
    using M = RelayControl;
    static const FieldTable<M> table{
        Field<&M::cmd>("cmd"),
        Field<&M::noList>("noList"),
    };
    return table;
}

const FieldTable<RelayControlResult>& RelayControlResult::Fields() {
    using M = RelayControlResult;
    static const FieldTable<M> table{
        Field<&M::no>("no"),
        Field<&M::code>("code"),
    };
    return table;
}

const FieldTable<RelayStatusReq>& RelayStatusReq::Fields() {
    using M = RelayStatusReq;
    static const FieldTable<M> table{
        Field<&M::noList>("noList"),
    };
    return table;
}

const FieldTable<RelayStatus>& RelayStatus::Fields() {
    using M = RelayStatus;
    static const FieldTable<M> table{
        Field<&M::no>("no"),
        Field<&M::name>("name"),
        Field<&M::status>("status"),
        Field<&M::linkageStatus>("linkageStatus"),
    };
    return table;
}

const FieldTable<RelayControlRsp>& RelayControlRsp::Fields() {
    using M = RelayControlRsp;
    static const FieldTable<M> table{
        Field<&M::relayControlResultList>("relayControlResultList"),
    };
    return table;
}

const FieldTable<RelayControlRspData>& RelayControlRspData::Fields() {
    using M = RelayControlRspData;
    static const FieldTable<M> table{
        Field<&M::relayControlRsp>("relayControlRsp"),
    };
    return table;
}

const FieldTable<RelayStatusRsp>& RelayStatusRsp::Fields() {
    using M = RelayStatusRsp;
    static const FieldTable<M> table{
        Field<&M::relayStatusList>("relayStatusList"),
    };
    return table;
}

const FieldTable<RelayStatusRspData>& RelayStatusRspData::Fields() {
    using M = RelayStatusRspData;
    static const FieldTable<M> table{
        Field<&M::relayStatusRsp>("relayStatusRsp"),
    };
    return table;
}

bool RelayControl::Check(std::string& error) const {
    return CheckCommandForTargets(error, *this, cmd, {"open", "close"}, "noList", noList);
}

} // namespace protocol
