#pragma once

// Device maintenance: the device-certificate verification flag, the upgrade configuration, the attributes
// of a radar and the certification standard, each with the wrapper that carries it in a reply.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace protocol {

struct CertVerificationReq : Message<CertVerificationReq, IInboundData> {
    bool deviceCert = false;

    PROTOCOL_MESSAGE(CertVerificationReq);
    const char* GetNodeName() const override { return "certVerificationReq"; }
};

struct CertVerificationResult : Message<CertVerificationResult, IReturnData> {
    bool deviceCert = false;

    PROTOCOL_MESSAGE(CertVerificationResult);
};

struct DeviceUpgradeConfig : Message<DeviceUpgradeConfig, IInboundData> {
    int mode = 0;
    std::string beginTime;
    std::string endTime;

    PROTOCOL_MESSAGE(DeviceUpgradeConfig);
    const char* GetNodeName() const override { return "deviceUpgradeConfig"; }
};

struct RadarAttr : Message<RadarAttr, IReturnData> {
    std::string name;
    int no = 0;
    bool online = false;

    PROTOCOL_MESSAGE(RadarAttr);
};

struct CertificationStandard : Message<CertificationStandard, IInboundData> {
    std::string standard;

    PROTOCOL_MESSAGE(CertificationStandard);
    const char* GetNodeName() const override { return "certificationStandard"; }
};

struct CertVerificationResultData : Message<CertVerificationResultData, IReturnData> {
    CertVerificationResult certVerificationResult;

    PROTOCOL_MESSAGE(CertVerificationResultData);
};

struct DeviceUpgradeConfigData : Message<DeviceUpgradeConfigData, IReturnData> {
    DeviceUpgradeConfig deviceUpgradeConfig;

    PROTOCOL_MESSAGE(DeviceUpgradeConfigData);
};

struct RadarAttrData : Message<RadarAttrData, IReturnData> {
    RadarAttr radarAttr;

    PROTOCOL_MESSAGE(RadarAttrData);
};

struct CertificationStandardData : Message<CertificationStandardData, IReturnData> {
    CertificationStandard certificationStandard;

    PROTOCOL_MESSAGE(CertificationStandardData);
};

} // namespace protocol
