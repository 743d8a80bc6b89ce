#include "Protocol/JSONStruct/HTTP/DeviceStatusResponse.h"

namespace protocol {

namespace {
// The four gate lists carry one named text value each.
template <class M> FieldTable<M> GateValueFields() {
    return {
        Field<&M::name>("name"),
        Field<&M::value>("value"),
    };
}
} // namespace

const FieldTable<DoorS>& DoorS::Fields() {
    using M = DoorS;
    static const FieldTable<M> table{
        Field<&M::index>("index"),
        Field<&M::doorStatus>("doorStatus"),
        Field<&M::lockStauts>("lockStauts"), // peers spell it so
        Field<&M::magnetic>("magnetic"),
    };
    return table;
}

const FieldTable<HostS>& HostS::Fields() {
    using M = HostS;
    static const FieldTable<M> table{
        Field<&M::name>("name"),
        Field<&M::value>("value"),
    };
    return table;
}

const FieldTable<CardReaderS>& CardReaderS::Fields() {
    using M = CardReaderS;
    static const FieldTable<M> table{
        Field<&M::index>("index"),
        Field<&M::cardNum>("cardNum"),
        Field<&M::onlineStatus>("onlineStatus"),
        Field<&M::antiDismantleStatus>("antiDismantleStatus"),
        Field<&M::verifyMode>("verifyMode"),
        Field<&M::netReaderOnlineStatus>("netReaderOnlineStatus"),
    };
    return table;
}

const FieldTable<AlarmOutputS>& AlarmOutputS::Fields() {
    using M = AlarmOutputS;
    static const FieldTable<M> table{
        Field<&M::index>("index"),
        Field<&M::alarmOutStatus>("AlarmOutStatus"),
    };
    return table;
}

const FieldTable<AlarmInputS>& AlarmInputS::Fields() {
    using M = AlarmInputS;
    static const FieldTable<M> table{
        Field<&M::index>("index"),
        Field<&M::setUpStatus>("setUpStatus"),
        Field<&M::alarmIn>("alarmIn"),
    };
    return table;
}

const FieldTable<EventS>& EventS::Fields() {
    using M = EventS;
    static const FieldTable<M> table{
        Field<&M::index>("index"),
        Field<&M::caseIn>("caseIn"),
    };
    return table;
}

const FieldTable<DoorSafeS>& DoorSafeS::Fields() {
    using M = DoorSafeS;
    static const FieldTable<M> table{
        Field<&M::index>("index"), Field<&M::online>("online"),
        Field<&M::desmantel>("desmantel"), // peers spell it so
    };
    return table;
}

const FieldTable<DefenceS>& DefenceS::Fields() {
    using M = DefenceS;
    static const FieldTable<M> table{
        Field<&M::index>("index"),
        Field<&M::ip>("ip"),
        Field<&M::type>("type"),
    };
    return table;
}

const FieldTable<GateHostNumberS>& GateHostNumberS::Fields() {
    static const FieldTable<GateHostNumberS> table = GateValueFields<GateHostNumberS>();
    return table;
}

const FieldTable<GateAllS>& GateAllS::Fields() {
    static const FieldTable<GateAllS> table = GateValueFields<GateAllS>();
    return table;
}

const FieldTable<GateRayS>& GateRayS::Fields() {
    static const FieldTable<GateRayS> table = GateValueFields<GateRayS>();
    return table;
}

const FieldTable<GateDeviceS>& GateDeviceS::Fields() {
    static const FieldTable<GateDeviceS> table = GateValueFields<GateDeviceS>();
    return table;
}

const FieldTable<DeviceStatusResponse>& DeviceStatusResponse::Fields() {
    using M = DeviceStatusResponse;
    static const FieldTable<M> table{
        Field<&M::doorState>("doorState").Unrecorded(),
        Field<&M::hostState>("hostState").Unrecorded(),
        Field<&M::cardReaderState>("cardReaderState").Unrecorded(),
        Field<&M::alarmOutputState>("alarmOutputState").Unrecorded(),
        Field<&M::alarmInputState>("alarmInputState").Unrecorded(),
        Field<&M::eventState>("eventState").Unrecorded(),
        Field<&M::doorSafeState>("doorSafeState").Unrecorded(),
        Field<&M::defenceState>("defenceState").Unrecorded(),
        Field<&M::gateHostNumberState>("gateHostNumberState").Unrecorded(),
        Field<&M::gateAllState>("gateAllState").Unrecorded(),
        Field<&M::gateRayState>("gateRayState").Unrecorded(),
        Field<&M::gateDeviceState>("gateDeviceState").Unrecorded(),
        Field<&M::supportStatus>("supportStatus"),
    };
    return table;
}

} // namespace protocol
