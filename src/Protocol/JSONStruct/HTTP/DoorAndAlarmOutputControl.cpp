#include "Protocol/JSONStruct/HTTP/DoorAndAlarmOutputControl.h"

#include "Protocol/JSONStruct/HTTP/RequestRules.h"

namespace protocol {

const FieldTable<AlarmOutputControl>& AlarmOutputControl::Fields() {
    using M = AlarmOutputControl;
    static const FieldTable<M> table{
        Field<&M::enable>("enable"),
        Field<&M::alarmOutPort>("alarmOutPort"),
    };
    return table;
}

const FieldTable<AcsManualCaptureParam>& AcsManualCaptureParam::Fields() {
    using M = AcsManualCaptureParam;
    static const FieldTable<M> table{
        Field<&M::pictureSize>("pictureSize"),
        Field<&M::pictureQuality>("pictureQuality"),
    };
    return table;
}

const FieldTable<DoorControl>& DoorControl::Fields() {
    using M = DoorControl;
    static const FieldTable<M> table{
        Field<&M::cmd>("cmd"),
        Field<&M::guidList>("guidList"),
    };
    return table;
}

const FieldTable<DoorControlResult>& DoorControlResult::Fields() {
    using M = DoorControlResult;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::code>("code"),
    };
    return table;
}

const FieldTable<DoorControlRsp>& DoorControlRsp::Fields() {
    using M = DoorControlRsp;
    static const FieldTable<M> table{
        Field<&M::doorControlResultList>("doorControlResultList"),
    };
    return table;
}

const FieldTable<DoorStatusReq>& DoorStatusReq::Fields() {
    using M = DoorStatusReq;
    static const FieldTable<M> table{
        Field<&M::guidList>("guidList"),
    };
    return table;
}

const FieldTable<DoorStatus>& DoorStatus::Fields() {
    using M = DoorStatus;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::status>("status"),
    };
    return table;
}

const FieldTable<DoorStatusRsp>& DoorStatusRsp::Fields() {
    using M = DoorStatusRsp;
    static const FieldTable<M> table{
        Field<&M::doorStatusList>("doorStatusList"),
    };
    return table;
}

const FieldTable<DoorControlRspData>& DoorControlRspData::Fields() {
    using M = DoorControlRspData;
    static const FieldTable<M> table{
        Field<&M::doorControlRsp>("doorControlRsp"),
    };
    return table;
}

const FieldTable<DoorStatusRspData>& DoorStatusRspData::Fields() {
    using M = DoorStatusRspData;
    static const FieldTable<M> table{
        Field<&M::doorStatusRsp>("doorStatusRsp"),
    };
    return table;
}

// Only the flag's presence matters: switching off is as valid as switching on.
bool AlarmOutputControl::Check(std::string& error) const {
    return CheckFieldExist(error, *this, "enable", true);
}

bool DoorControl::Check(std::string& error) const {
    return CheckCommandForTargets(error, *this, cmd, {"CLOSE", "OPEN", "ALWAYSOPEN", "ALWAYSCLOSE"},
                                  "guidList", guidList);
}

bool DoorStatusReq::Check(std::string& error) const {
    return CheckPresentNotEmpty(error, *this, "guidList", guidList);
}

} // namespace protocol
