#include "Protocol/JSONStruct/HTTP/DeviceRecord.h"

namespace protocol {

const FieldTable<LoginFailParam>& LoginFailParam::Fields() {
    using M = LoginFailParam;
    static const FieldTable<M> table{
        Field<&M::lock>("lock"),
        Field<&M::retryTimes>("retryTimes"),
        Field<&M::lockTime>("lockTime"),
    };
    return table;
}

const FieldTable<DeviceUpgrade>& DeviceUpgrade::Fields() {
    using M = DeviceUpgrade;
    static const FieldTable<M> table{
        Field<&M::state>("state"),     Field<&M::progress>("progress"),     Field<&M::code>("code"),
        Field<&M::version>("version"), Field<&M::newVersion>("newVersion"), Field<&M::content>("content"),
    };
    return table;
}

const FieldTable<DeviceResponse>& DeviceResponse::Fields() {
    using M = DeviceResponse;
    static const FieldTable<M> table =
        FieldTable<M>{
            Field<&M::guid>("guid"),
            Field<&M::alias>("alias"),
            Field<&M::deviceCategory>("deviceCategory"),
            Field<&M::deviceType>("deviceType"),
            Field<&M::deviceClass>("deviceClass"),
            Field<&M::addMode>("addMode"),
            Field<&M::address>("address"),
            Field<&M::port>("port"),
            Field<&M::deviceInfo>("deviceInfo"),
            Field<&M::username>("username"),
            Field<&M::password>("password"),
            Field<&M::serialNo>("serialNo"),
            Field<&M::remark>("remark").ReadOnly(),
            Field<&M::enableDDNS>("enableDDNS"),
            Field<&M::upnpMappingMode>("upnpMappingMode"),
            Field<&M::useTls>("useTls"),
            Field<&M::deviceMode>("deviceMode"),
            Field<&M::encrypt>("encrypt"),
            Field<&M::streamKey>("streamKey"),
            Field<&M::isOnline>("isOnline"),
            Field<&M::isAuthenticationSuccess>("isAuthenticationSuccess").ReadOnly(),
            Field<&M::code>("code"),
            Field<&M::loginIp>("loginIp"),
            Field<&M::loginPort>("loginPort"),
            Field<&M::loginFailParam>("loginFailParam"),
            Field<&M::startChanNo>("startChanNo"),
            Field<&M::startDChanNo>("startDChanNo"),
            Field<&M::startTalkDChan>("startTalkDChan"),
            Field<&M::audioChanNum>("audioChanNum"),
            Field<&M::encodeType>("encodeType"),
            Field<&M::softwareVersion>("softwareVersion"),
            Field<&M::supportWeb>("supportWeb"),
            Field<&M::supportWebInsert>("supportWebInsert"),
            Field<&M::showClientRemote>("showClientRemote"),
            Field<&M::supportClientVCAConfig>("supportClientVCAConfig"),
            Field<&M::securityHasSet>("securityHasSet"),
            Field<&M::support>("support"),
            Field<&M::support1>("support1"),
            Field<&M::support2>("support2"),
            Field<&M::support4>("support4"),
            Field<&M::multiStreamProto>("multiStreamProto"),
            Field<&M::componentId>("componentId"),
            Field<&M::encryptLevel>("encryptLevel"),
            Field<&M::sdkLoginMode>("sdkLoginMode"),
            Field<&M::deviceUpgrade>("deviceUpgrade"),
            Field<&M::channelList>("channelList"),
            Field<&M::taskList>("taskList"),
            Field<&M::alarmInputList>("alarmInputList"),
            Field<&M::alarmOutputList>("alarmOutputList"),
            Field<&M::radarList>("radarList"),
            Field<&M::doorList>("doorList"),
            Field<&M::cardReaderList>("cardReaderList"),
            Field<&M::laneControllerList>("laneControllerList"),
            Field<&M::relayList>("relayList"),
            Field<&M::partitionList>("partitionList"),
            Field<&M::zoneList>("zoneList"),
            Field<&M::portList>("portList"),
        } // Peers expect "useTls" ahead of "upnpMappingMode"; every other key goes out as it is read.
            .WriteOrder({"guid",
                         "alias",
                         "deviceCategory",
                         "deviceType",
                         "deviceClass",
                         "addMode",
                         "address",
                         "port",
                         "deviceInfo",
                         "username",
                         "password",
                         "serialNo",
                         "enableDDNS",
                         "useTls",
                         "upnpMappingMode",
                         "deviceMode",
                         "encrypt",
                         "streamKey",
                         "isOnline",
                         "code",
                         "loginIp",
                         "loginPort",
                         "loginFailParam",
                         "startChanNo",
                         "startDChanNo",
                         "startTalkDChan",
                         "audioChanNum",
                         "encodeType",
                         "softwareVersion",
                         "supportWeb",
                         "supportWebInsert",
                         "showClientRemote",
                         "supportClientVCAConfig",
                         "securityHasSet",
                         "support",
                         "support1",
                         "support2",
                         "support4",
                         "multiStreamProto",
                         "componentId",
                         "encryptLevel",
                         "sdkLoginMode",
                         "deviceUpgrade",
                         "channelList",
                         "taskList",
                         "alarmInputList",
                         "alarmOutputList",
                         "radarList",
                         "doorList",
                         "cardReaderList",
                         "laneControllerList",
                         "relayList",
                         "partitionList",
                         "zoneList",
                         "portList"});
    return table;
}

const FieldTable<DeviceResponseListData>& DeviceResponseListData::Fields() {
    static const FieldTable<DeviceResponseListData> table{
        Field<&DeviceResponseListData::deviceResponseList>("deviceResponseList"),
    };
    return table;
}

const FieldTable<DeviceResponseData>& DeviceResponseData::Fields() {
    static const FieldTable<DeviceResponseData> table{
        Field<&DeviceResponseData::deviceResponse>("deviceResponse"),
    };
    return table;
}

} // namespace protocol
