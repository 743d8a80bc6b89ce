#include "Protocol/JSONStruct/HTTP/SyncAndImport.h"

namespace protocol {

const FieldTable<SyncDevice>& SyncDevice::Fields() {
    using M = SyncDevice;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
    };
    return table;
}

const FieldTable<SynchronousReq>& SynchronousReq::Fields() {
    using M = SynchronousReq;
    static const FieldTable<M> table{
        Field<&M::msgGuid>("msgGuid"),
        Field<&M::type>("type"),
        Field<&M::startTime>("startTime"),
        Field<&M::endTime>("endTime"),
        Field<&M::syncDeviceList>("syncDeviceList"),
    };
    return table;
}

const FieldTable<DeviceSync>& DeviceSync::Fields() {
    using M = DeviceSync;
    static const FieldTable<M> table{
        Field<&M::state>("state"),
        Field<&M::deviceGuid>("deviceGuid"),
        Field<&M::error>("error"),
    };
    return table;
}

const FieldTable<SynchronousRet>& SynchronousRet::Fields() {
    using M = SynchronousRet;
    static const FieldTable<M> table{
        Field<&M::strMsgGuid>("strMsgGuid"), // the result names the request's guid under a key of its own
        Field<&M::startTime>("startTime"),   Field<&M::endTime>("endTime"),
        Field<&M::syncState>("syncState"),   Field<&M::deviceSyncList>("deviceSyncList"),
    };
    return table;
}

const FieldTable<DeviceExisted>& DeviceExisted::Fields() {
    using M = DeviceExisted;
    static const FieldTable<M> table{
        Field<&M::ipAddress>("ipAddress"),
        Field<&M::loginPort>("loginPort"),
        Field<&M::username>("username"),
        Field<&M::password>("password"),
    };
    return table;
}

const FieldTable<DeviceExistedResult>& DeviceExistedResult::Fields() {
    using M = DeviceExistedResult;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::logined>("logined"),
        Field<&M::loginID>("loginID"),
    };
    return table;
}

const FieldTable<ImportFiles>& ImportFiles::Fields() {
    using M = ImportFiles;
    static const FieldTable<M> table{
        Field<&M::uploadFileGuid>("uploadFileGuid"),
        Field<&M::password>("password"),
        Field<&M::deviceGuid>("deviceGuid"),
    };
    return table;
}

const FieldTable<PurePwdDevice>& PurePwdDevice::Fields() {
    using M = PurePwdDevice;
    static const FieldTable<M> table{
        Field<&M::deviceName>("DeviceName"),
        Field<&M::deviceIP>("DeviceIP"),
    };
    return table;
}

const FieldTable<PurePwdVerityEnableDeviceRsp>& PurePwdVerityEnableDeviceRsp::Fields() {
    using M = PurePwdVerityEnableDeviceRsp;
    static const FieldTable<M> table{
        Field<&M::purePwdDeviceList>("purePwdDeviceList"),
    };
    return table;
}

const FieldTable<SynchronousRetData>& SynchronousRetData::Fields() {
    using M = SynchronousRetData;
    static const FieldTable<M> table{
        Field<&M::synchronousRet>("synchronousRet"),
    };
    return table;
}

const FieldTable<DeviceExistedResultData>& DeviceExistedResultData::Fields() {
    using M = DeviceExistedResultData;
    static const FieldTable<M> table{
        Field<&M::deviceExistedResult>("deviceExistedResult"),
    };
    return table;
}

const FieldTable<PurePwdVerityEnableDeviceRspData>& PurePwdVerityEnableDeviceRspData::Fields() {
    using M = PurePwdVerityEnableDeviceRspData;
    static const FieldTable<M> table{
        Field<&M::purePwdVerityEnableDeviceRsp>("purePwdVerityEnableDeviceRsp"),
    };
    return table;
}

} // namespace protocol
