#pragma once

// The device record: one device as the service reports it, with its settings, its login and upgrade
// state and the lists of its resources.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"
#include "Protocol/JSONStruct/HTTP/ResourceRecords.h"

#include <string>
#include <vector>

namespace protocol {

struct LoginFailParam : Message<LoginFailParam, IReturnData> {
    bool lock = false;
    int retryTimes = 0;
    int lockTime = 0;

    PROTOCOL_MESSAGE(LoginFailParam);
};

// Built like a request, yet carried inside the device record, where its node name plays no part.
struct DeviceUpgrade : Message<DeviceUpgrade, IInboundData> {
    int state = 0;
    int progress = 0;
    std::string code;
    std::string version;
    std::string newVersion;
    std::string content;

    PROTOCOL_MESSAGE(DeviceUpgrade);
    const char* GetNodeName() const override { return "deviceUpgrade"; }
};

struct DeviceResponse : Message<DeviceResponse, IReturnData> {
    std::string guid;
    std::string alias;
    int deviceCategory = 0;
    int deviceType = 0;
    int deviceClass = 0;
    int addMode = 0;
    std::string address;
    int port = 0;
    std::string deviceInfo;
    std::string username;
    std::string password;
    std::string serialNo;
    std::string remark; // read, never written
    bool enableDDNS = false;
    int upnpMappingMode = 0;
    int useTls = 0; // peers send a number here, not a flag
    int deviceMode = 0;
    bool encrypt = false;
    std::string streamKey;
    bool isOnline = false;
    bool isAuthenticationSuccess = false; // read, never written
    std::string code;
    std::string loginIp;
    int loginPort = 0;
    LoginFailParam loginFailParam;
    int startChanNo = 0;
    int startDChanNo = 0;
    int startTalkDChan = 0;
    int audioChanNum = 0;
    int encodeType = 0;
    std::string softwareVersion;
    bool supportWeb = false;
    bool supportWebInsert = false;
    bool showClientRemote = true;
    bool supportClientVCAConfig = false;
    bool securityHasSet = true;
    int support = 0;
    int support1 = 0;
    int support2 = 0;
    int support4 = 0;
    int multiStreamProto = 0;
    std::string componentId;
    int encryptLevel = 0;
    int sdkLoginMode = 0;
    DeviceUpgrade deviceUpgrade;
    std::vector<Channel> channelList;
    std::vector<AlarmInput> alarmInputList;
    std::vector<AlarmOutput> alarmOutputList;
    std::vector<Door> doorList;
    std::vector<CardReader> cardReaderList;
    std::vector<LaneController> laneControllerList;
    std::vector<Relay> relayList;
    std::vector<Partition> partitionList;
    std::vector<Zone> zoneList;
    std::vector<Radar> radarList;
    std::vector<SwitchPort> portList;
    std::vector<Task> taskList;

    PROTOCOL_MESSAGE(DeviceResponse);
};

struct DeviceResponseListData : Message<DeviceResponseListData, IReturnData> {
    std::vector<DeviceResponse> deviceResponseList;

    PROTOCOL_MESSAGE(DeviceResponseListData);
};

struct DeviceResponseData : Message<DeviceResponseData, IReturnData> {
    DeviceResponse deviceResponse;

    PROTOCOL_MESSAGE(DeviceResponseData);
};

} // namespace protocol
