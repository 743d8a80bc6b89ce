#pragma once

// The QR-code reply with the devices for which it failed, and the presets of cameras: the guids a request
// is about, their descriptions and their per-guid results.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace protocol {

struct DeviceFailure : Message<DeviceFailure, IReturnData> {
    std::string alias;
    std::string guid;
    std::string code;

    PROTOCOL_MESSAGE(DeviceFailure);
};

struct QrCodesRsp : Message<QrCodesRsp, IReturnData> {
    std::string imageData;
    std::vector<DeviceFailure> deviceFailureList;

    PROTOCOL_MESSAGE(QrCodesRsp);
};

struct PresetInfo : Message<PresetInfo, IInboundData> {
    std::string guid;
    std::string name;
    int no = 0;
    int cloudP2PNo = 0;

    PROTOCOL_MESSAGE(PresetInfo);
    const char* GetNodeName() const override { return "presetInfo"; }
};

struct PresetList : Message<PresetList, IInboundData> {
    std::vector<std::string> guidList;

    PROTOCOL_MESSAGE(PresetList);
    const char* GetNodeName() const override { return "presetList"; }
};

struct PresetResult : Message<PresetResult, IReturnData> {
    std::string guid;
    std::string code;

    PROTOCOL_MESSAGE(PresetResult);
};

struct QrCodesRspData : Message<QrCodesRspData, IReturnData> {
    QrCodesRsp qrCodesRsp;

    PROTOCOL_MESSAGE(QrCodesRspData);
};

struct PresetInfoListData : Message<PresetInfoListData, IReturnData> {
    std::vector<PresetInfo> presetInfoList;

    PROTOCOL_MESSAGE(PresetInfoListData);
};

struct PresetResultListData : Message<PresetResultListData, IReturnData> {
    std::vector<PresetResult> presetResultList;

    PROTOCOL_MESSAGE(PresetResultListData);
};

} // namespace protocol
