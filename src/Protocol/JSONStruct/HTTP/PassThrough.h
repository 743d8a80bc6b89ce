#pragma once

// The messages that hand a device request to the communication layer and take back the device's reply:
// device network SDK commands, device HTTP API requests, gateway commands and batches of send buffers.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace protocol {

inline constexpr const char* kRawEncoding = "raw";

struct DravikPassThroughReq : Message<DravikPassThroughReq, IInboundData> {
    std::string func;
    int command = 0;
    int resourceNo = 0;
    int count = 0;
    int outBufferLen = 0;
    std::string condBuffer;
    std::string condBufferEncoding = kRawEncoding;
    std::string inBuffer;
    std::string inBufferEncoding = kRawEncoding;

    PROTOCOL_MESSAGE(DravikPassThroughReq);
    const char* GetNodeName() const override { return "dravikPassThroughReq"; }
};

struct DravikPassThroughRsp : Message<DravikPassThroughRsp, IReturnData> {
    std::string outBuffer;
    std::string outBufferEncoding;
    std::string statusBuffer;
    std::string statusBufferEncoding;

    PROTOCOL_MESSAGE(DravikPassThroughRsp);
};

struct DravikPassThroughRspData : Message<DravikPassThroughRspData, IReturnData> {
    DravikPassThroughRsp dravikPassThroughRsp;

    PROTOCOL_MESSAGE(DravikPassThroughRspData);
};

struct KorvexPassThroughReq : Message<KorvexPassThroughReq, IInboundData> {
    static constexpr int kDefaultRecvTimeOutMs = 15000;

    std::string operateType;
    std::string requestUrl;
    std::string inBuffer;
    std::string inBufferEncoding = kRawEncoding;
    std::string outBufferEncoding = kRawEncoding;
    std::string picBuffer;
    std::string jsonBuffer;
    int recvTimeOut = kDefaultRecvTimeOutMs;
    int numOfMultiPart = 0;
    bool forceEncrypt = false;

    PROTOCOL_MESSAGE(KorvexPassThroughReq);
    const char* GetNodeName() const override { return "korvexPassThroughReq"; }
};

struct KorvexPassThroughRsp : Message<KorvexPassThroughRsp, IReturnData> {
    std::string outBuffer;
    std::string statusBuffer;

    PROTOCOL_MESSAGE(KorvexPassThroughRsp);
};

struct KorvexPassThroughRspData : Message<KorvexPassThroughRspData, IReturnData> {
    KorvexPassThroughRsp korvexPassThroughRsp;

    PROTOCOL_MESSAGE(KorvexPassThroughRspData);
};

struct UlvexPassThroughReq : Message<UlvexPassThroughReq, IInboundData> {
    int command = 0;
    std::string condBuffer;
    std::string inBuffer;

    PROTOCOL_MESSAGE(UlvexPassThroughReq);
    const char* GetNodeName() const override { return "ulvexPassThroughReq"; }
};

struct UlvexPassThroughRsp : Message<UlvexPassThroughRsp, IReturnData> {
    std::string outBuffer;
    std::string statusBuffer;

    PROTOCOL_MESSAGE(UlvexPassThroughRsp);
};

struct UlvexPassThroughRspData : Message<UlvexPassThroughRspData, IReturnData> {
    UlvexPassThroughRsp ulvexPassThroughRsp;

    PROTOCOL_MESSAGE(UlvexPassThroughRspData);
};

struct BatchSendData : Message<BatchSendData, IInboundData> {
    std::string id;
    std::string inBuffer;
    std::string inBufferEncoding = kRawEncoding;

    PROTOCOL_MESSAGE(BatchSendData);
    const char* GetNodeName() const override { return "batchSendData"; }
};

struct BatchPassThroughReq : Message<BatchPassThroughReq, IInboundData> {
    std::string guid;
    std::string flagGuid;
    bool cancel = false;
    bool getPreviousData = false;
    int command = 0;
    bool hasNext = false;
    std::string condBuffer;
    std::string condBufferEncoding = kRawEncoding;
    int maxResultNum = 0;
    std::vector<BatchSendData> batchSendDataList;

    PROTOCOL_MESSAGE(BatchPassThroughReq);
    const char* GetNodeName() const override { return "batchPassThroughReq"; }
};

struct BatchReturnData : Message<BatchReturnData, IReturnData> {
    std::string id;
    std::string code;
    std::string outBuffer;
    std::string outBufferEncoding;
    std::string statusBuffer;
    std::string statusBufferEncoding;

    explicit BatchReturnData(const cJSON* node = nullptr);
    static const FieldTable<BatchReturnData>& Fields();
};

struct BatchPassThroughRsp : Message<BatchPassThroughRsp, IReturnData> {
    std::string guid;
    bool isFinish = false;
    std::vector<BatchReturnData> batchReturnDataList;

    PROTOCOL_MESSAGE(BatchPassThroughRsp);
};

struct BatchPassThroughRspData : Message<BatchPassThroughRspData, IReturnData> {
    BatchPassThroughRsp batchPassThroughRsp;

    PROTOCOL_MESSAGE(BatchPassThroughRspData);
};

struct CredCfgCond : Message<CredCfgCond, IInboundData> {
    int totalNum = 0;
    std::string enableCardReader; // a text on the wire, not a flag

    PROTOCOL_MESSAGE(CredCfgCond);
    const char* GetNodeName() const override { return "CredCfgCond"; }
};

} // namespace protocol
