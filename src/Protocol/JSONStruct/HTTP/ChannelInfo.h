#pragma once

// One channel (a camera input) of a device: the reply of the channel-information request, and the
// request-side counterparts that validate their codes.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>

namespace protocol {

struct SkyglintEye : Message<SkyglintEye, IReturnData> {
    int type = 0;
    std::string axisX;
    std::string axisY;
    std::string value;

    PROTOCOL_MESSAGE(SkyglintEye);
};

struct ChannelInfo : Message<ChannelInfo, IReturnData> {
    std::string name;
    int type = 0;
    int no = 0;
    bool enable = false;
    bool online = false;
    std::string relatedServer;
    int fishEyeType = 0;
    SkyglintEye skyglintEye;
    int support = 0;
    int support1 = 0;
    int support2 = 0;
    int support4 = 0;
    int multiStreamProto = 0;
    bool enablePicture = false;
    bool enableAddInfo = false;
    std::string relatedDoorGUID;
    std::string relatedDoorGroupGUID;
    std::string streamKey;

    PROTOCOL_MESSAGE(ChannelInfo);
};

struct ChannelInfoData : Message<ChannelInfoData, IReturnData> {
    ChannelInfo channelInfo;

    PROTOCOL_MESSAGE(ChannelInfoData);
};

struct SkyglintEyeInfo : Message<SkyglintEyeInfo, IInboundData> {
    int type = 0;
    std::string axisX;
    std::string axisY;
    std::string value;

    PROTOCOL_MESSAGE(SkyglintEyeInfo);
    const char* GetNodeName() const override { return "skyglintEyeInfo"; }
    // Judges only a type that was parsed: an absent type is valid whatever the member holds.
    bool Check(std::string& error) const override;
};

struct ChannelExtra : Message<ChannelExtra, IInboundData> {
    std::string relatedServer;
    int fishEyeType = 0;
    SkyglintEyeInfo skyglintEyeInfo;
    bool enablePicture = false;
    bool enableAddInfo = false;
    std::string relatedDoorGUID;
    std::string relatedDoorGroupGUID;

    PROTOCOL_MESSAGE(ChannelExtra);
    const char* GetNodeName() const override { return "channelExtra"; }
    bool Check(std::string& error) const override;
};

} // namespace protocol
