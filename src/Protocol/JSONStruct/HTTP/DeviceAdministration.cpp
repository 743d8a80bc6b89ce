#include "Protocol/JSONStruct/HTTP/DeviceAdministration.h"

#include "Protocol/JSONStruct/HTTP/FieldValidators.h"

#include <cstdint>

namespace protocol {

const FieldTable<DeviceAddReq>& DeviceAddReq::Fields() {
    using M = DeviceAddReq;
    static const FieldTable<M> table{
        Field<&M::alias>("alias"),
        Field<&M::addMode>("addMode"),
        Field<&M::addressList>("addressList"),
        Field<&M::port>("port"),
        Field<&M::deviceInfo>("deviceInfo"),
        Field<&M::username>("username"),
        Field<&M::password>("password"),
        Field<&M::isOffline>("isOffline"),
        Field<&M::importGroup>("importGroup"),
        Field<&M::offlineCameras>("offlineCameras"),
        Field<&M::offlineAlarmInputs>("offlineAlarmInputs"),
        Field<&M::timeSynchronization>("timeSynchronization"),
        Field<&M::shortSerialNo>("shortSerialNo"),
        Field<&M::verificationCode>("verificationCode"),
        Field<&M::enableDDNS>("enableDDNS"),
        Field<&M::upnpMappingMode>("upnpMappingMode"),
        Field<&M::useTls>("useTls"),
        Field<&M::remark>("remark"),
    };
    return table;
}

namespace {

constexpr int kMinPort = 1;
constexpr int kMaxPort = 65535;
constexpr int kHttpPort = 80;
constexpr int kMaxOfflineResources = 32;
constexpr int kUpnpMappingAuto = 0;
constexpr int kUpnpMappingManual = 1; // the port is then given by hand
const char* const kSerialNoPattern = "^[a-zA-Z0-9]{1,9}$";
const char* const kVerificationCodePattern = "^.{1,12}$";
const char* const kDeviceInfoPattern = "^.{1,64}$";
const char* const kDomainNamePattern = "^[a-z0-9-]{6,32}$";

using AddMode = DeviceAddReq::AddMode;

bool IsAddressMode(int addMode) {
    return addMode == AddMode::AddModeAddress || addMode == AddMode::AddModeAddressServer;
}

// A device added by serial number is known by its serial and verification code and needs no alias; the
// others need a valid one, except a device given by two or more addresses.
bool CheckSerialAndName(const DeviceAddReq& request, std::string& error) {
    if (request.addMode == AddMode::AddModeSerialNo) {
        return CheckFormat(error, "shortSerialNo", request.shortSerialNo, kSerialNoPattern) &&
               CheckFormat(error, "verificationCode", request.verificationCode, kVerificationCodePattern) &&
               CheckEnumValue(error, "upnpMappingMode", request.upnpMappingMode,
                              {kUpnpMappingAuto, kUpnpMappingManual});
    }
    if (request.addMode == AddMode::AddModeAddress && request.addressList.size() >= 2) {
        return true;
    }
    return CheckName(error, "alias", request.alias);
}

bool CheckCredentials(const DeviceAddReq& request, std::string& error) {
    const bool credentialsFree = request.addMode == AddMode::AddModeRegistration ||
                                 (request.addMode == AddMode::AddModeSerialNo && !request.enableDDNS);
    if (credentialsFree) {
        return true;
    }
    return CheckNotEmpty(error, "username", request.username) &&
           CheckNotEmpty(error, "password", request.password);
}

bool CheckAddresses(const DeviceAddReq& request, std::string& error) {
    if (!IsAddressMode(request.addMode)) {
        return true;
    }
    if (!CheckNotEmpty(error, "addressList", request.addressList)) {
        return false;
    }
    if (request.addMode == AddMode::AddModeAddressServer && request.addressList.size() > 1) {
        return false;
    }
    if (!request.isOffline) {
        return true;
    }
    return CheckRange(error, "offlineCameras", request.offlineCameras, 0, kMaxOfflineResources) &&
           CheckRange(error, "offlineAlarmInputs", request.offlineAlarmInputs, 0, kMaxOfflineResources);
}

// A DDNS device is reached by its serial or by a domain name of lower-case letters, digits and inner
// hyphens that begins with a letter.
bool CheckDomainName(const DeviceAddReq& request, std::string& error) {
    if (request.upnpMappingMode == kUpnpMappingManual &&
        !CheckRange(error, "port", request.port, kMinPort, kMaxPort)) {
        return false;
    }
    if (request.deviceInfo == request.shortSerialNo) {
        return true;
    }
    if (!CheckFormat(error, "deviceInfo", request.deviceInfo, kDomainNamePattern)) {
        return false;
    }
    if (request.deviceInfo.back() == '-') {
        return false;
    }
    const auto first = static_cast<std::int8_t>(request.deviceInfo.front());
    return CheckRange(error, "deviceInfo", first, std::int8_t{'a'}, std::int8_t{'z'});
}

bool CheckByAddMode(const DeviceAddReq& request, std::string& error) {
    switch (request.addMode) {
    case AddMode::AddModeAddress:
        return CheckRange(error, "port", request.port, kMinPort, kMaxPort);
    case AddMode::AddModeAddressServer:
        if (request.port != kHttpPort) {
            error = "port is not match.";
            return false;
        }
        return CheckFormat(error, "deviceInfo", request.deviceInfo, kDeviceInfoPattern);
    case AddMode::AddModeRegistration:
        return CheckFormat(error, "deviceInfo", request.deviceInfo, kDeviceInfoPattern);
    default:
        return !request.enableDDNS || CheckDomainName(request, error);
    }
}

} // namespace

bool DeviceAddReq::Check(std::string& error) const {
    error.clear();
    if (existFields.count("addMode") == 0) {
        return false;
    }
    return CheckEnumValue(error, "addMode", addMode,
                          {AddModeAddress, AddModeAddressServer, AddModeRegistration, AddModeSerialNo}) &&
           CheckSerialAndName(*this, error) && CheckCredentials(*this, error) &&
           CheckAddresses(*this, error) && CheckByAddMode(*this, error);
}

const FieldTable<DeviceResult>& DeviceResult::Fields() {
    using M = DeviceResult;
    static const FieldTable<M> table{
        Field<&M::alias>("alias"),
        Field<&M::guid>("guid"),
        Field<&M::deviceCategory>("deviceCategory"),
        Field<&M::code>("code"),
    };
    return table;
}

const FieldTable<DeviceResultListData>& DeviceResultListData::Fields() {
    static const FieldTable<DeviceResultListData> table{
        Field<&DeviceResultListData::deviceResultList>("deviceResultList"),
    };
    return table;
}

const FieldTable<DeviceList>& DeviceList::Fields() {
    static const FieldTable<DeviceList> table{
        Field<&DeviceList::guidList>("guidList"),
    };
    return table;
}

const FieldTable<DeviceQueryCondition>& DeviceQueryCondition::Fields() {
    using M = DeviceQueryCondition;
    static const FieldTable<M> table{
        Field<&M::queryType>("queryType"),
        Field<&M::deviceCategoryFilterList>("deviceCategoryFilterList"),
        Field<&M::deviceFieldFilterList>("deviceFieldFilterList"),
        Field<&M::resourceFieldFilterList>("resourceFieldFilterList"),
    };
    return table;
}

const FieldTable<DeviceBasicInfo>& DeviceBasicInfo::Fields() {
    using M = DeviceBasicInfo;
    static const FieldTable<M> table{
        Field<&M::alias>("alias"),
        Field<&M::addMode>("addMode"),
        Field<&M::address>("address"),
        Field<&M::port>("port"),
        Field<&M::deviceInfo>("deviceInfo"),
        Field<&M::username>("username"),
        Field<&M::password>("password"),
        Field<&M::enableDDNS>("enableDDNS"),
        Field<&M::upnpMappingMode>("upnpMappingMode"),
        Field<&M::useTls>("useTls"),
        Field<&M::remark>("remark"),
    };
    return table;
}

const FieldTable<DeviceExtInfo>& DeviceExtInfo::Fields() {
    static const FieldTable<DeviceExtInfo> table{
        Field<&DeviceExtInfo::streamKey>("streamKey"),
    };
    return table;
}

const FieldTable<DeviceModificationReq>& DeviceModificationReq::Fields() {
    using M = DeviceModificationReq;
    static const FieldTable<M> table{
        Field<&M::deviceBasicInfo>("deviceBasicInfo"),
        Field<&M::deviceExtInfo>("deviceExtInfo"),
    };
    return table;
}

} // namespace protocol
