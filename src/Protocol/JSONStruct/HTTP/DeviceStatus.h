#pragma once

// The state that devices report of their alarm outputs, of themselves (a video device with its channels,
// a security control panel with its sirens), of their logged-in users and of their network links.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace protocol {

struct AlarmOutputParam : Message<AlarmOutputParam, IReturnData> {
    int id = 0;
    std::string guid;
    std::string name;
    bool state = false; // output on or off
    std::string deviceGuid;
    std::string deviceIp;

    PROTOCOL_MESSAGE(AlarmOutputParam);
};

struct AlarmOutputInfo : Message<AlarmOutputInfo, IReturnData> {
    std::vector<AlarmOutputParam> alarmOutputParamList;

    PROTOCOL_MESSAGE(AlarmOutputInfo);
};

struct AlarmOutputInfoData : Message<AlarmOutputInfoData, IReturnData> {
    AlarmOutputInfo alarmOutputInfo;

    PROTOCOL_MESSAGE(AlarmOutputInfoData);
};

struct ChannelStatus : Message<ChannelStatus, IReturnData> {
    std::string name;
    bool isRecording = false;
    int signalStatus = 0;
    int hardwareStatus = 0;
    int connectionStatus = 0;
    int ipcConnectionStatus = 0;
    int brokenRecordStatus = 0;
    int gasDetectorStates = 0;
    int temperatureDetectorStates = 0;
    int mazeDetectorStates = 0;
    int shelterDetectorStates = 0;
    int motionDetectorStates = 0;
    int tamperDetectorStates = 0;

    PROTOCOL_MESSAGE(ChannelStatus);
};

struct VideoDeviceStatus : Message<VideoDeviceStatus, IReturnData> {
    std::string alias;
    std::string deviceGuid;
    bool hdIsNormal = false;
    int hdFreeSpace = 0;
    int hdAllSpace = 0;
    bool isCVR = false;
    bool isSupportDetectorCameraStates = false;
    std::vector<ChannelStatus> channelStatusList;

    PROTOCOL_MESSAGE(VideoDeviceStatus);
};

struct Siren : Message<Siren, IReturnData> {
    std::string name;
    std::string status;
    std::string tamperEvident;
    std::string charge;

    PROTOCOL_MESSAGE(Siren);
};

struct SecurityCPStatus : Message<SecurityCPStatus, IReturnData> {
    std::string wired;
    std::string wifi;
    int wifiSignal = 0;
    std::string mobile;
    int mobileSignal = 0;
    double flow = 0; // a data volume, whose fractions matter
    int monFlowLimit = 0;
    std::string cloud;
    std::vector<Siren> sirenList;

    PROTOCOL_MESSAGE(SecurityCPStatus);
};

// Either part may be missing from a reply and then keeps what an earlier reply gave it.
struct DeviceStatus : Message<DeviceStatus, IReturnData> {
    VideoDeviceStatus videoDeviceStatus;
    SecurityCPStatus securityCPStatus;

    PROTOCOL_MESSAGE(DeviceStatus);
};

struct DeviceStatusData : Message<DeviceStatusData, IReturnData> {
    DeviceStatus deviceStatus;

    PROTOCOL_MESSAGE(DeviceStatusData);
};

struct OnlineUser : Message<OnlineUser, IReturnData> {
    int id = 0;
    std::string username;
    int userType = 0;
    std::string ip;
    std::string loginTime; // the time as text

    PROTOCOL_MESSAGE(OnlineUser);
};

struct OnlineUserListData : Message<OnlineUserListData, IReturnData> {
    std::vector<OnlineUser> onlineUserList;

    PROTOCOL_MESSAGE(OnlineUserListData);
};

struct NetworkParam : Message<NetworkParam, IReturnData> {
    bool bondingEnable = false;
    int flow1SendSize = 0;
    int flow1RecvSize = 0;
    int flow2SendSize = 0;
    int flow2RecvSize = 0;

    PROTOCOL_MESSAGE(NetworkParam);
};

struct NetworkParamData : Message<NetworkParamData, IReturnData> {
    NetworkParam networkParam;

    PROTOCOL_MESSAGE(NetworkParamData);
};

} // namespace protocol
