#pragma once

// Adding devices, the outcome for each, naming and querying devices, and modifying one.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace protocol {

// One device to add. Its add mode decides which of the other keys Check demands and how it tests them.
struct DeviceAddReq : Message<DeviceAddReq, IInboundData> {
    enum AddMode : int {
        AddModeAddress = 0,       // by one or more addresses and a port
        AddModeAddressServer = 3, // by a device name looked up at one address server on port 80
        AddModeRegistration = 6,  // the device registers itself under its device name
        AddModeSerialNo = 7,      // by short serial number and verification code, DDNS optional
    };

    std::string alias;
    int addMode = AddModeAddress;
    std::vector<std::string> addressList;
    int port = 0;
    std::string deviceInfo;
    std::string username;
    std::string password;
    bool isOffline = false;
    bool importGroup = false;
    int offlineCameras = 0;
    int offlineAlarmInputs = 0;
    bool timeSynchronization = false;
    std::string shortSerialNo;
    std::string verificationCode;
    std::string remark;
    bool enableDDNS = false;
    int upnpMappingMode = 0;
    int useTls = 0; // peers send a number here, not a flag

    PROTOCOL_MESSAGE(DeviceAddReq);
    const char* GetNodeName() const override { return "deviceAddReq"; }
    // Three refusals leave the error text empty: no add mode at all, more than one address for add mode
    // 3, and a DDNS device name that ends in '-'.
    bool Check(std::string& error) const override;
};

struct DeviceResult : Message<DeviceResult, IReturnData> {
    static constexpr int kUnknownCategory = -1;

    std::string alias;
    std::string guid;
    int deviceCategory = kUnknownCategory;
    std::string code;

    PROTOCOL_MESSAGE(DeviceResult);
};

struct DeviceResultListData : Message<DeviceResultListData, IReturnData> {
    std::vector<DeviceResult> deviceResultList;

    PROTOCOL_MESSAGE(DeviceResultListData);
};

struct DeviceList : Message<DeviceList, IInboundData> {
    std::vector<std::string> guidList;

    PROTOCOL_MESSAGE(DeviceList);
    const char* GetNodeName() const override { return "deviceList"; }
};

struct DeviceQueryCondition : Message<DeviceQueryCondition, IInboundData> {
    int queryType = 0;
    std::vector<int> deviceCategoryFilterList;
    std::vector<std::string> deviceFieldFilterList;
    std::vector<std::string> resourceFieldFilterList;

    PROTOCOL_MESSAGE(DeviceQueryCondition);
    const char* GetNodeName() const override { return "deviceQueryCondition"; }
};

// Unlike a device to add, a modified device has one address, and nothing validates it.
struct DeviceBasicInfo : Message<DeviceBasicInfo, IInboundData> {
    std::string alias;
    int addMode = 0;
    std::string address;
    int port = 0;
    std::string deviceInfo;
    std::string username;
    std::string password;
    std::string remark;
    bool enableDDNS = false;
    int upnpMappingMode = 0;
    int useTls = 0; // peers send a number here, not a flag

    PROTOCOL_MESSAGE(DeviceBasicInfo);
    const char* GetNodeName() const override { return "deviceBasicInfo"; }
};

struct DeviceExtInfo : Message<DeviceExtInfo, IInboundData> {
    std::string streamKey;

    PROTOCOL_MESSAGE(DeviceExtInfo);
    const char* GetNodeName() const override { return "deviceExtInfo"; }
};

struct DeviceModificationReq : Message<DeviceModificationReq, IInboundData> {
    DeviceBasicInfo deviceBasicInfo;
    DeviceExtInfo deviceExtInfo;

    PROTOCOL_MESSAGE(DeviceModificationReq);
    const char* GetNodeName() const override { return "deviceModificationReq"; }
};

} // namespace protocol
