#include "Protocol/JSONStruct/HTTP/CertificatesAndUpgrade.h"

namespace protocol {

namespace {
// The request and its result carry the one flag.
template <class M> FieldTable<M> CertVerificationFields() {
    return {Field<&M::deviceCert>("deviceCert")};
}
} // namespace

const FieldTable<CertVerificationReq>& CertVerificationReq::Fields() {
    static const FieldTable<CertVerificationReq> table = CertVerificationFields<CertVerificationReq>();
    return table;
}

const FieldTable<CertVerificationResult>& CertVerificationResult::Fields() {
    static const FieldTable<CertVerificationResult> table = CertVerificationFields<CertVerificationResult>();
    return table;
}

const FieldTable<DeviceUpgradeConfig>& DeviceUpgradeConfig::Fields() {
    using M = DeviceUpgradeConfig;
    static const FieldTable<M> table{
        Field<&M::mode>("mode"),
        Field<&M::beginTime>("beginTime"),
        Field<&M::endTime>("endTime"),
    };
    return table;
}

const FieldTable<RadarAttr>& RadarAttr::Fields() {
    using M = RadarAttr;
    static const FieldTable<M> table{
        Field<&M::name>("name"),
        Field<&M::no>("no"),
        Field<&M::online>("online"),
    };
    return table;
}

const FieldTable<CertificationStandard>& CertificationStandard::Fields() {
    using M = CertificationStandard;
    static const FieldTable<M> table{
        Field<&M::standard>("standard"),
    };
    return table;
}

const FieldTable<CertVerificationResultData>& CertVerificationResultData::Fields() {
    using M = CertVerificationResultData;
    static const FieldTable<M> table{
        Field<&M::certVerificationResult>("certVerificationResult"),
    };
    return table;
}

const FieldTable<DeviceUpgradeConfigData>& DeviceUpgradeConfigData::Fields() {
    using M = DeviceUpgradeConfigData;
    static const FieldTable<M> table{
        Field<&M::deviceUpgradeConfig>("deviceUpgradeConfig"),
    };
    return table;
}

const FieldTable<RadarAttrData>& RadarAttrData::Fields() {
    using M = RadarAttrData;
    static const FieldTable<M> table{
        Field<&M::radarAttr>("radarAttr"),
    };
    return table;
}

const FieldTable<CertificationStandardData>& CertificationStandardData::Fields() {
    using M = CertificationStandardData;
    static const FieldTable<M> table{
        Field<&M::certificationStandard>("certificationStandard"),
    };
    return table;
}

} // namespace protocol
