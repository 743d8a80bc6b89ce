#pragma once

// Device maintenance: synchronising devices, checking whether a device exists, importing uploaded files
// into a device, and the devices offered for pure-password verification.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace protocol {

struct SyncDevice : Message<SyncDevice, IInboundData> {
    std::string guid;

    PROTOCOL_MESSAGE(SyncDevice);
    const char* GetNodeName() const override { return "syncDevice"; }
};

struct SynchronousReq : Message<SynchronousReq, IInboundData> {
    std::string msgGuid;
    int type = 0;
    std::string startTime;
    std::string endTime;
    std::vector<SyncDevice> syncDeviceList;

    PROTOCOL_MESSAGE(SynchronousReq);
    const char* GetNodeName() const override { return "synchronousReq"; }
};

struct DeviceSync : Message<DeviceSync, IReturnData> {
    int state = 0;
    std::string deviceGuid;
    int error = 0;

    PROTOCOL_MESSAGE(DeviceSync);
};

struct SynchronousRet : Message<SynchronousRet, IReturnData> {
    std::string strMsgGuid;
    std::string startTime;
    std::string endTime;
    int syncState = 0;
    std::vector<DeviceSync> deviceSyncList;

    PROTOCOL_MESSAGE(SynchronousRet);
};

struct DeviceExisted : Message<DeviceExisted, IInboundData> {
    std::string ipAddress;
    int loginPort = 0;
    std::string username;
    std::string password;

    PROTOCOL_MESSAGE(DeviceExisted);
    const char* GetNodeName() const override { return "deviceExisted"; }
};

// The login id of a device that no login has answered for.
inline constexpr int kNoLoginID = -1;

struct DeviceExistedResult : Message<DeviceExistedResult, IReturnData> {
    std::string guid;
    bool logined = false;
    int loginID = kNoLoginID;

    PROTOCOL_MESSAGE(DeviceExistedResult);
};

// On the wire the password comes before the device it opens.
struct ImportFiles : Message<ImportFiles, IInboundData> {
    std::string uploadFileGuid;
    std::string deviceGuid;
    std::string password;

    PROTOCOL_MESSAGE(ImportFiles);
    const char* GetNodeName() const override { return "importFiles"; }
};

struct PurePwdDevice : Message<PurePwdDevice, IReturnData> {
    std::string deviceName;
    std::string deviceIP;

    PROTOCOL_MESSAGE(PurePwdDevice);
};

struct PurePwdVerityEnableDeviceRsp : Message<PurePwdVerityEnableDeviceRsp, IReturnData> {
    std::vector<PurePwdDevice> purePwdDeviceList;

    PROTOCOL_MESSAGE(PurePwdVerityEnableDeviceRsp);
};

struct SynchronousRetData : Message<SynchronousRetData, IReturnData> {
    SynchronousRet synchronousRet;

    PROTOCOL_MESSAGE(SynchronousRetData);
};

struct DeviceExistedResultData : Message<DeviceExistedResultData, IReturnData> {
    DeviceExistedResult deviceExistedResult;

    PROTOCOL_MESSAGE(DeviceExistedResultData);
};

struct PurePwdVerityEnableDeviceRspData : Message<PurePwdVerityEnableDeviceRspData, IReturnData> {
    PurePwdVerityEnableDeviceRsp purePwdVerityEnableDeviceRsp;

    PROTOCOL_MESSAGE(PurePwdVerityEnableDeviceRspData);
};

} // namespace protocol
