#include "Protocol/JSONStruct/HTTP/Arming.h"

namespace protocol {

const FieldTable<Guard>& Guard::Fields() {
    using M = Guard;
    static const FieldTable<M> table{
        Field<&M::deviceGuid>("deviceGuid"),
        Field<&M::autoGuard>("autoGuard"),
    };
    return table;
}

const FieldTable<DeviceGuard>& DeviceGuard::Fields() {
    static const FieldTable<DeviceGuard> table{
        Field<&DeviceGuard::guardList>("guardList"),
    };
    return table;
}

const FieldTable<GuardResult>& GuardResult::Fields() {
    using M = GuardResult;
    static const FieldTable<M> table{
        Field<&M::deviceGuid>("deviceGuid"),
        Field<&M::guard>("guard"),
        Field<&M::errorCode>("errorCode"),
    };
    return table;
}

const FieldTable<GuardResultListData>& GuardResultListData::Fields() {
    static const FieldTable<GuardResultListData> table{
        Field<&GuardResultListData::guardResultList>("guardResultList"),
    };
    return table;
}

const FieldTable<DeviceGuardState>& DeviceGuardState::Fields() {
    using M = DeviceGuardState;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::name>("name"),
        Field<&M::deviceCategory>("deviceCategory"),
        Field<&M::autoGuard>("autoGuard"),
        Field<&M::guard>("guard"),
        Field<&M::code>("code"),
    };
    return table;
}

const FieldTable<DeviceGuardStateListData>& DeviceGuardStateListData::Fields() {
    static const FieldTable<DeviceGuardStateListData> table{
        Field<&DeviceGuardStateListData::deviceGuardStateList>("deviceGuardStateList"),
    };
    return table;
}

} // namespace protocol
