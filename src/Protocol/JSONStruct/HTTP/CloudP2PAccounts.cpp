#include "Protocol/JSONStruct/HTTP/CloudP2PAccounts.h"

namespace protocol {

const FieldTable<CloudP2PConfigs>& CloudP2PConfigs::Fields() {
    using M = CloudP2PConfigs;
    static const FieldTable<M> table{
        Field<&M::authAddr>("authAddr"),     Field<&M::openAddr>("openAddr"),
        Field<&M::appKey>("appKey"),         Field<&M::appSecret>("appSecret"),
        Field<&M::pushSecret>("pushSecret"), Field<&M::loginVersion>("loginVersion"),
    };
    return table;
}

const FieldTable<CloudP2PAccountResult>& CloudP2PAccountResult::Fields() {
    using M = CloudP2PAccountResult;
    static const FieldTable<M> table{
        Field<&M::name>("name"),
        Field<&M::accessToken>("accessToken"),
        Field<&M::areaDomain>("areaDomain"),
        Field<&M::online>("online"),
    };
    return table;
}

const FieldTable<CloudP2PAccountInfo>& CloudP2PAccountInfo::Fields() {
    using M = CloudP2PAccountInfo;
    static const FieldTable<M> table{
        Field<&M::accessToken>("accessToken"),
        Field<&M::areaDomain>("areaDomain"),
        Field<&M::tokenFileName>("tokenFileName"),
        Field<&M::tokenFileContent>("tokenFileContent"),
    };
    return table;
}

const FieldTable<CloudP2PConfigsData>& CloudP2PConfigsData::Fields() {
    using M = CloudP2PConfigsData;
    static const FieldTable<M> table{
        Field<&M::cloudP2PConfigs>("cloudP2PConfigs"),
    };
    return table;
}

const FieldTable<CloudP2PAccountResultData>& CloudP2PAccountResultData::Fields() {
    using M = CloudP2PAccountResultData;
    static const FieldTable<M> table{
        Field<&M::cloudP2PAccountResult>("CloudP2PAccountResult"), // capital C, unlike the settings
    };
    return table;
}

} // namespace protocol
