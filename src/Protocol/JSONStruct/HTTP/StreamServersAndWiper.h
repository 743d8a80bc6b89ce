#pragma once

// The wipers of camera channels, switched for a set of channels at once, and the stream-media servers
// ("sms") of the service: adding, listing, naming by guid and modifying one.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace protocol {

struct ChannlGuid : Message<ChannlGuid, IInboundData> {
    std::string guid;
    std::string deviceGuid;

    PROTOCOL_MESSAGE(ChannlGuid);
    const char* GetNodeName() const override { return "channlGuid"; }
};

struct WiperReq : Message<WiperReq, IInboundData> {
    std::vector<ChannlGuid> channlGuidList;
    bool enable = false;

    PROTOCOL_MESSAGE(WiperReq);
    const char* GetNodeName() const override { return "wiperReq"; }
};

struct WiperControlResult : Message<WiperControlResult, IReturnData> {
    std::string guid;
    std::string deviceGuid;
    std::string code;

    PROTOCOL_MESSAGE(WiperControlResult);
};

struct SmsAddInfo : Message<SmsAddInfo, IInboundData> {
    std::string alias;
    std::vector<std::string> ipList;
    int port = 0;

    PROTOCOL_MESSAGE(SmsAddInfo);
    const char* GetNodeName() const override { return "smsAddInfo"; }
};

struct SmsResult : Message<SmsResult, IReturnData> {
    std::string alias;
    std::string guid;
    std::string code;

    PROTOCOL_MESSAGE(SmsResult);
};

struct SmsResponse : Message<SmsResponse, IReturnData> {
    std::string guid;
    std::string alias;
    std::string ip;
    int port = 0;

    PROTOCOL_MESSAGE(SmsResponse);
};

struct SmsGuidList : Message<SmsGuidList, IInboundData> {
    std::vector<std::string> guidList;

    PROTOCOL_MESSAGE(SmsGuidList);
    const char* GetNodeName() const override { return "smsGuidList"; }
    bool Check(std::string& error) const override;
};

struct SmsModificationReq : Message<SmsModificationReq, IInboundData> {
    std::string alias;
    std::string ip;
    int port = 0;

    PROTOCOL_MESSAGE(SmsModificationReq);
    const char* GetNodeName() const override { return "smsModificationReq"; }
    bool Check(std::string& error) const override;
};

struct WiperControlResultListData : Message<WiperControlResultListData, IReturnData> {
    std::vector<WiperControlResult> wiperControlResultList;

    PROTOCOL_MESSAGE(WiperControlResultListData);
};

struct SmsResultListData : Message<SmsResultListData, IReturnData> {
    std::vector<SmsResult> smsResultList;

    PROTOCOL_MESSAGE(SmsResultListData);
};

struct SmsResponseListData : Message<SmsResponseListData, IReturnData> {
    std::vector<SmsResponse> smsResponseList;

    PROTOCOL_MESSAGE(SmsResponseListData);
};

struct SmsResponseData : Message<SmsResponseData, IReturnData> {
    SmsResponse smsResponse;

    PROTOCOL_MESSAGE(SmsResponseData);
};

} // namespace protocol
