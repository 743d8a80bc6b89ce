#pragma once

// Live view, push stream, voice talk, recording search and playback of devices that reach the service over
// the device registration protocol, and the device permission operation. The codes they carry (modes,
// types, stream kinds) pass through uninterpreted. The keys keep the peers' spellings, irregular ones
// included ("stopTime" beside "StartTime", " FileName ", "isDailPreview", "StreamSever").

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace protocol {

struct HalvoSMSPort : Message<HalvoSMSPort, IReturnData> {
    std::string strIP;
    int videoPort = 0;
    int videoPortVIC = 0;
    int audioPort = 0;
    int playbackPort = 0;

    PROTOCOL_MESSAGE(HalvoSMSPort);
};

struct HalvoPreview : Message<HalvoPreview, IInboundData> {
    int channel = 0;
    int linkMode = 0;
    int streamType = 0;
    std::string strIP;
    int videoPort = 0;
    bool isDailPreview = false;

    PROTOCOL_MESSAGE(HalvoPreview);
    const char* GetNodeName() const override { return "halvoPreview"; }
};

struct PushStream : Message<PushStream, IInboundData> {
    int streamSessionID = 0;
    int streamType = 0;

    PROTOCOL_MESSAGE(PushStream);
    const char* GetNodeName() const override { return "pushStream"; }
};

struct HalvoVoice : Message<HalvoVoice, IInboundData> {
    int channel = 0;
    std::string strIP;
    int audioPort = 0;

    PROTOCOL_MESSAGE(HalvoVoice);
    const char* GetNodeName() const override { return "halvoVoice"; }
};

struct SessionIDData : Message<SessionIDData, IReturnData> {
    int sessionID = 0;
    std::string deviceID;

    PROTOCOL_MESSAGE(SessionIDData);
};

struct HalvoFindRecFileParam : Message<HalvoFindRecFileParam, IInboundData> {
    int searchType = 0;
    int channel = 0;
    int recordType = 0;
    std::string startTime;
    std::string stopTime;
    int startIndex = 0;
    int maxFileCountPer = 0;
    int timeType = 0;

    PROTOCOL_MESSAGE(HalvoFindRecFileParam);
    const char* GetNodeName() const override { return "HalvoFindRecFileParam"; }
};

struct RecFileInfo : Message<RecFileInfo, IReturnData> {
    std::string fileName;
    std::string startTime;
    std::string stopTime;
    int fileSize = 0;
    int fileMainType = 0;
    int fileSubType = 0;
    int fileIndex = 0;
    int timeDiffH = 0;
    int timeDiffM = 0;

    PROTOCOL_MESSAGE(RecFileInfo);
};

struct StreamSever : Message<StreamSever, IInboundData> {
    std::string streamIP;
    int streamPlayBackPort = 0;

    PROTOCOL_MESSAGE(StreamSever);
    const char* GetNodeName() const override { return "StreamSever"; }
};

struct PlayBackbyTime : Message<PlayBackbyTime, IInboundData> {
    std::string startTime;
    std::string stopTime;
    int localOrUTC = 0;
    int duplicateSegment = 0;

    PROTOCOL_MESSAGE(PlayBackbyTime);
    const char* GetNodeName() const override { return "PlayBackbyTime"; }
};

struct PlayBackbyName : Message<PlayBackbyName, IInboundData> {
    std::string fileName;
    int seekType = 0;
    int fileOffset = 0;
    int fileSpan = 0;

    PROTOCOL_MESSAGE(PlayBackbyName);
    const char* GetNodeName() const override { return "PlayBackbyName"; }
};

struct HalvoPlayBackParam : Message<HalvoPlayBackParam, IInboundData> {
    int channel = 0;
    int playBackMode = 0;
    int streamPackage = 0;
    PlayBackbyName playBackbyName;
    PlayBackbyTime playBackbyTime;
    StreamSever streamSever;

    PROTOCOL_MESSAGE(HalvoPlayBackParam);
    const char* GetNodeName() const override { return "HalvoPlayBackParam"; }
};

struct HalvoPlayBackOperateParam : Message<HalvoPlayBackOperateParam, IInboundData> {
    int operateMode = 0;
    int sessionID = 0;

    PROTOCOL_MESSAGE(HalvoPlayBackOperateParam);
    const char* GetNodeName() const override { return "HalvoPlayBackOperateParam"; }
};

// What the permission values hold until a peer sets them.
inline constexpr int kNoPermissionOperation = -1;

struct DevicePermissionData : Message<DevicePermissionData, IInboundData> {
    int operateType = kNoPermissionOperation;
    int operateCode = kNoPermissionOperation;
    std::string deviceSerial;

    PROTOCOL_MESSAGE(DevicePermissionData);
    const char* GetNodeName() const override { return "DevicePermissionData"; }
};

struct DevicePermissionDataReturn : Message<DevicePermissionDataReturn, IReturnData> {
    int operateType = kNoPermissionOperation;
    int operateCode = kNoPermissionOperation;
    std::string deviceSerial;

    PROTOCOL_MESSAGE(DevicePermissionDataReturn);
};

struct HalvoSMSPortData : Message<HalvoSMSPortData, IReturnData> {
    HalvoSMSPort halvoSMSPort;

    PROTOCOL_MESSAGE(HalvoSMSPortData);
};

struct HalvoRecFindResult : Message<HalvoRecFindResult, IReturnData> {
    std::vector<RecFileInfo> recFileInfoList;

    PROTOCOL_MESSAGE(HalvoRecFindResult);
};

} // namespace protocol
