#pragma once

// What a device can do: its capability set in five groups, the filter of a capability query, and what it
// offers over the cloud P2P service.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <map>
#include <string>
#include <vector>

namespace protocol {

struct SoftHardwareCapabilities : Message<SoftHardwareCapabilities, IReturnData> {
    bool supportClientProxyWeb = false;
    std::string webLocation;
    std::string deviceId;
    bool supportClientProxyInsert = false;
    bool supportGetFigure = false;
    int iVideoInNum = 0; // read as "iVideoInNum", written as "videoInNum"
    int videoOutNum = 0;
    bool showClientRemote = true;

    PROTOCOL_MESSAGE(SoftHardwareCapabilities);
};

struct PanicAlarmCapabilities : Message<PanicAlarmCapabilities, IReturnData> {
    bool supportCallsWaiting = false;
    bool supportRefuse = false;
    bool supportElecLocker = false;
    bool supportSiren = false;
    bool supportAudioIn = false;
    bool supportAudioOut = false;
    bool supportAlarmLamp = false;

    PROTOCOL_MESSAGE(PanicAlarmCapabilities);
};

// The device HTTP API's capability documents travel as opaque texts; nothing here reads them.
struct SecurityCPCapabilities : Message<SecurityCPCapabilities, IReturnData> {
    std::string sdkAlarmHostAbility;
    std::string korvexCapabilities;
    std::string korvexControlCapabilities;
    std::string korvexStatusCapabilities;
    PanicAlarmCapabilities panicAlarmCapabilities;

    PROTOCOL_MESSAGE(SecurityCPCapabilities);
};

struct VideoCapabilities : Message<VideoCapabilities, IReturnData> {
    bool clickToThermometry = false;
    bool qorbelPlatform = false;
    bool qorbelPictureTask = false;
    bool qorbelPictureUpload = false;
    bool analysisFace = false;

    PROTOCOL_MESSAGE(VideoCapabilities);
};

// The wire form of one entry of a detector's channel table.
struct ChannelDetectorCap : Message<ChannelDetectorCap, IReturnData> {
    static constexpr int kNoChannel = -1;

    int channelNo = kNoChannel;
    bool channelSupportSilence = false;

    PROTOCOL_MESSAGE(ChannelDetectorCap);
};

struct DetectorCapability : Message<DetectorCapability, IReturnData> {
    bool supportSilence = false;
    // Whether each channel supports silencing, by channel number: one entry per channel, in channel
    // order, the last of repeated entries winning.
    std::map<int, bool> channelDetectorCapList;

    PROTOCOL_MESSAGE(DetectorCapability);
};

struct SwitchCapabilities : Message<SwitchCapabilities, IReturnData> {
    static constexpr int kNoPriority = -1;

    bool supportBasicInfo = false;
    bool supportWorkStatusBatch = false;
    bool supportCrateSlotStatus = false;
    std::string wirelessCardID;
    bool supportPOE = false;
    bool supportPortStatistic = false;
    bool isDiscoveryMode = false;
    bool isLayer3Switch = false;
    bool bIsChassisDevice = false;
    bool bIsSupportPanelStatus = false;
    std::string deviceTypeName;
    int switchPriority = kNoPriority;
    bool supportRegion = false;
    bool isSupportAPGroup = false;

    PROTOCOL_MESSAGE(SwitchCapabilities);
};

struct Capabilities : Message<Capabilities, IReturnData> {
    SoftHardwareCapabilities softHardwareCapabilities;
    SecurityCPCapabilities securityCPCapabilities;
    VideoCapabilities videoCapabilities;
    DetectorCapability detectorCapabilities;
    SwitchCapabilities switchCapabilities;

    PROTOCOL_MESSAGE(Capabilities);
};

struct CapabilitiesData : Message<CapabilitiesData, IReturnData> {
    Capabilities capabilities;

    PROTOCOL_MESSAGE(CapabilitiesData);
};

struct CapabilitiesQueryCondition : Message<CapabilitiesQueryCondition, IInboundData> {
    std::vector<std::string> capabilitiesFieldFilterList;

    PROTOCOL_MESSAGE(CapabilitiesQueryCondition);
    const char* GetNodeName() const override { return "capabilitiesQueryCondition"; }
};

struct CloudP2PCapabilities : Message<CloudP2PCapabilities, IReturnData> {
    int supportVideoLevel = 0; // a level, not a flag
    bool supportVoiceTalk = false;
    int supportPTZ = 0; // a level, not a flag
    int videoLev = 0;
    std::string shared;
    std::string sptExtShort;

    PROTOCOL_MESSAGE(CloudP2PCapabilities);
};

struct CloudP2PCapabilitiesData : Message<CloudP2PCapabilitiesData, IReturnData> {
    CloudP2PCapabilities cloudP2PCapabilities;

    PROTOCOL_MESSAGE(CloudP2PCapabilitiesData);
};

} // namespace protocol
