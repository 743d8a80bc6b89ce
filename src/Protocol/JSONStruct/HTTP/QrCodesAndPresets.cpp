#include "Protocol/JSONStruct/HTTP/QrCodesAndPresets.h"

namespace protocol {

const FieldTable<DeviceFailure>& DeviceFailure::Fields() {
    using M = DeviceFailure;
    static const FieldTable<M> table{
        Field<&M::alias>("alias"),
        Field<&M::guid>("guid"),
        Field<&M::code>("code"),
    };
    return table;
}

const FieldTable<QrCodesRsp>& QrCodesRsp::Fields() {
    using M = QrCodesRsp;
    static const FieldTable<M> table{
        Field<&M::imageData>("imageData"),
        Field<&M::deviceFailureList>("deviceFailureList"),
    };
    return table;
}

const FieldTable<PresetInfo>& PresetInfo::Fields() {
    using M = PresetInfo;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::name>("name"),
        Field<&M::no>("no"),
        Field<&M::cloudP2PNo>("cloudP2PNo"),
    };
    return table;
}

const FieldTable<PresetList>& PresetList::Fields() {
    using M = PresetList;
    static const FieldTable<M> table{
        Field<&M::guidList>("guidList"),
    };
    return table;
}

const FieldTable<PresetResult>& PresetResult::Fields() {
    using M = PresetResult;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::code>("code"),
    };
    return table;
}

const FieldTable<QrCodesRspData>& QrCodesRspData::Fields() {
    using M = QrCodesRspData;
    static const FieldTable<M> table{
        Field<&M::qrCodesRsp>("qrCodesRsp"),
    };
    return table;
}

const FieldTable<PresetInfoListData>& PresetInfoListData::Fields() {
    using M = PresetInfoListData;
    static const FieldTable<M> table{
        Field<&M::presetInfoList>("presetInfoList"),
    };
    return table;
}

const FieldTable<PresetResultListData>& PresetResultListData::Fields() {
    using M = PresetResultListData;
    static const FieldTable<M> table{
        Field<&M::presetResultList>("presetResultList"),
    };
    return table;
}

} // namespace protocol
