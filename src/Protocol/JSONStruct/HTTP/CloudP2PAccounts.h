#pragma once

// The settings of the cloud P2P service and the cloud account request and result. Tokens and secrets are
// plain members: they are written only into the JSON these messages build, never logged.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace protocol {

struct CloudP2PConfigs : Message<CloudP2PConfigs, IReturnData> {
    std::string authAddr;
    std::string openAddr;
    std::string appKey;
    std::string appSecret;
    std::string pushSecret;
    std::string loginVersion;

    PROTOCOL_MESSAGE(CloudP2PConfigs);
};

struct CloudP2PAccountResult : Message<CloudP2PAccountResult, IReturnData> {
    std::string name;
    std::string accessToken;
    std::string areaDomain;
    bool online = false;

    PROTOCOL_MESSAGE(CloudP2PAccountResult);
};

// Peers name the request with a leading space, and match it so.
struct CloudP2PAccountInfo : Message<CloudP2PAccountInfo, IInboundData> {
    std::string accessToken;
    std::string areaDomain;
    std::string tokenFileName;
    std::string tokenFileContent;

    PROTOCOL_MESSAGE(CloudP2PAccountInfo);
    const char* GetNodeName() const override { return " CloudP2PAccountInfo"; }
};

struct CloudP2PConfigsData : Message<CloudP2PConfigsData, IReturnData> {
    CloudP2PConfigs cloudP2PConfigs;

    PROTOCOL_MESSAGE(CloudP2PConfigsData);
};

struct CloudP2PAccountResultData : Message<CloudP2PAccountResultData, IReturnData> {
    CloudP2PAccountResult cloudP2PAccountResult;

    PROTOCOL_MESSAGE(CloudP2PAccountResultData);
};

} // namespace protocol
