#include "Protocol/JSONStruct/HTTP/StreamServersAndWiper.h"

#include "Protocol/JSONStruct/HTTP/RequestRules.h"

namespace protocol {

namespace {
// Bounds in bytes of the local code page, which is what the format check matches.
constexpr const char* kAliasFormat = "^.{1,32}$";
constexpr const char* kAddressFormat = "^.{1,64}$";
} // namespace

const FieldTable<ChannlGuid>& ChannlGuid::Fields() {
    using M = ChannlGuid;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::deviceGuid>("deviceGuid"),
    };
    return table;
}

const FieldTable<WiperReq>& WiperReq::Fields() {
    using M = WiperReq;
    static const FieldTable<M> table{
        Field<&M::channlGuidList>("channlGuidList"), // peers spell it so; the full word is not recognised
        Field<&M::enable>("enable"),
    };
    return table;
}

const FieldTable<WiperControlResult>& WiperControlResult::Fields() {
    using M = WiperControlResult;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::deviceGuid>("deviceGuid"),
        Field<&M::code>("code"),
    };
    return table;
}

const FieldTable<SmsAddInfo>& SmsAddInfo::Fields() {
    using M = SmsAddInfo;
    static const FieldTable<M> table{
        Field<&M::alias>("alias"),
        Field<&M::ipList>("ipList"),
        Field<&M::port>("port"),
    };
    return table;
}

const FieldTable<SmsResult>& SmsResult::Fields() {
    using M = SmsResult;
    static const FieldTable<M> table{
        Field<&M::alias>("alias"),
        Field<&M::guid>("guid"),
        Field<&M::code>("code"),
    };
    return table;
}

const FieldTable<SmsResponse>& SmsResponse::Fields() {
    using M = SmsResponse;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::alias>("alias"),
        Field<&M::ip>("ip"),
        Field<&M::port>("port"),
    };
    return table;
}

const FieldTable<SmsGuidList>& SmsGuidList::Fields() {
    using M = SmsGuidList;
    static const FieldTable<M> table{
        Field<&M::guidList>("guidList"),
    };
    return table;
}

const FieldTable<SmsModificationReq>& SmsModificationReq::Fields() {
    using M = SmsModificationReq;
    static const FieldTable<M> table{
        Field<&M::alias>("alias"),
        Field<&M::ip>("ip"),
        Field<&M::port>("port"),
    };
    return table;
}

const FieldTable<WiperControlResultListData>& WiperControlResultListData::Fields() {
    using M = WiperControlResultListData;
    static const FieldTable<M> table{
        Field<&M::wiperControlResultList>("wiperControlResultList"),
    };
    return table;
}

const FieldTable<SmsResultListData>& SmsResultListData::Fields() {
    using M = SmsResultListData;
    static const FieldTable<M> table{
        Field<&M::smsResultList>("smsResultList"),
    };
    return table;
}

const FieldTable<SmsResponseListData>& SmsResponseListData::Fields() {
    using M = SmsResponseListData;
    static const FieldTable<M> table{
        Field<&M::smsResponseList>("smsResponseList"),
    };
    return table;
}

const FieldTable<SmsResponseData>& SmsResponseData::Fields() {
    using M = SmsResponseData;
    static const FieldTable<M> table{
        Field<&M::smsResponse>("smsResponse"),
    };
    return table;
}

bool SmsGuidList::Check(std::string& error) const {
    return CheckNotEmpty(error, "guidList", guidList);
}

// Which server changes is not part of the message, so only the values it carries are judged.
bool SmsModificationReq::Check(std::string& error) const {
    return CheckPresentFormats(error, *this, {{"alias", alias, kAliasFormat}, {"ip", ip, kAddressFormat}});
}

} // namespace protocol
