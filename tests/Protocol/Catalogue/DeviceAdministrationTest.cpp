#include "Protocol/JSONStruct/HTTP/DeviceAdministration.h"

#include "CatalogueHarness.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <string>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using catalogue::CheckKind;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

INSTANTIATE_TEST_SUITE_P(DeviceAdministration, CatalogueMessage,
                         testing::Values(CATALOGUE_ENTRY(DeviceAddReq), CATALOGUE_ENTRY(DeviceResult),
                                         CATALOGUE_ENTRY(DeviceResultListData), CATALOGUE_ENTRY(DeviceList),
                                         CATALOGUE_ENTRY(DeviceQueryCondition),
                                         CATALOGUE_ENTRY(DeviceBasicInfo), CATALOGUE_ENTRY(DeviceExtInfo),
                                         CATALOGUE_ENTRY(DeviceModificationReq)),
                         catalogue::EntryName);

TEST(DeviceAdministration, EveryMessageHasTheKeysOfItsTable) {
    const std::string deviceResult = R"({"alias":"","guid":"","deviceCategory":-1,"code":""})";
    const std::string deviceBasicInfo =
        R"({"alias":"","addMode":0,"address":"","port":0,"deviceInfo":"","username":"","password":"",)"
        R"("enableDDNS":false,"upnpMappingMode":0,"useTls":0,"remark":""})";
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(DeviceAddReq),
         R"({"alias":"","addMode":0,"addressList":[""],"port":0,"deviceInfo":"","username":"","password":"",)"
         R"("isOffline":false,"importGroup":false,"offlineCameras":0,"offlineAlarmInputs":0,)"
         R"("timeSynchronization":false,"shortSerialNo":"","verificationCode":"","enableDDNS":false,)"
         R"("upnpMappingMode":0,"useTls":0,"remark":""})",
         "deviceAddReq", CheckKind::Own},
        {CATALOGUE_ENTRY(DeviceResult), deviceResult},
        {CATALOGUE_ENTRY(DeviceList), R"({"guidList":[""]})", "deviceList"},
        {CATALOGUE_ENTRY(DeviceQueryCondition),
         R"({"queryType":0,"deviceCategoryFilterList":[0],"deviceFieldFilterList":[""],)"
         R"("resourceFieldFilterList":[""]})",
         "deviceQueryCondition"},
        {CATALOGUE_ENTRY(DeviceBasicInfo), deviceBasicInfo, "deviceBasicInfo"},
        {CATALOGUE_ENTRY(DeviceExtInfo), R"({"streamKey":""})", "deviceExtInfo"},
        {CATALOGUE_ENTRY(DeviceModificationReq),
         R"({"deviceBasicInfo":)" + deviceBasicInfo + R"(,"deviceExtInfo":{"streamKey":""}})",
         "deviceModificationReq"},
        {CATALOGUE_ENTRY(DeviceResultListData), R"({"deviceResultList":[)" + deviceResult + "]}"},
    });
}

// A device description that passes for its add mode, with some keys replaced or added.
std::string Patched(const char* base, const std::string& patch) {
    const Tree merged = ParseText(base);
    const Tree changes = ParseText(patch);
    for (cJSON* change = changes->child; change != nullptr; change = change->next) {
        cJSON_DeleteItemFromObjectCaseSensitive(merged.get(), change->string);
        cJSON_AddItemToObject(merged.get(), change->string, cJSON_Duplicate(change, 1));
    }
    return Print(merged.get());
}

const char* const kWithoutAddMode =
    R"({"alias": "Gate", "addressList": ["a"], "port": 1, "username": "u", "password": "p"})";
const char* const kByAddress =
    R"({"addMode": 0, "alias": "Gate", "addressList": ["10.0.0.1"], "port": 8000, "username": "admin",
        "password": "pw"})";
const char* const kByAddressServer =
    R"({"addMode": 3, "alias": "Gate", "addressList": ["10.0.0.1"], "port": 80, "deviceInfo": "gate-7",
        "username": "admin", "password": "pw"})";
const char* const kByRegistration = R"({"addMode": 6, "alias": "Gate", "deviceInfo": "reg-7"})";
const char* const kBySerialNo =
    R"({"addMode": 7, "shortSerialNo": "AB1234567", "verificationCode": "ABCDEF", "upnpMappingMode": 0})";
const char* const kBySerialNoWithDdns =
    R"({"addMode": 7, "shortSerialNo": "AB1234567", "verificationCode": "ABCDEF", "upnpMappingMode": 0,
        "enableDDNS": true, "username": "admin", "password": "pw", "deviceInfo": "front-gate"})";

TEST(DeviceAddReq, ChecksTheDeviceByItsAddMode) {
    struct Case {
        const char* base;
        std::string patch;
        bool valid;
        const char* error;
    };
    const auto text = [](const char* key, std::size_t bytes) {
        return std::string(R"({")") + key + R"(": ")" + std::string(bytes, 'a') + R"("})";
    };
    // What a mode leaves free: another mode's serial, code and mapping mode, and any number of addresses
    // and offline resources.
    const char* const otherModesKeys =
        R"({"shortSerialNo": "not a serial at all", "verificationCode": "", "upnpMappingMode": 5})";
    const char* const manyOffline =
        R"({"addressList": ["a", "b", "c"], "isOffline": true, "offlineCameras": 99})";
    const Case cases[] = {
        // The add mode itself, which counts as present in any letter case.
        {kWithoutAddMode, "{}", false, ""},
        {kWithoutAddMode, R"({"AddMode": 0})", true, ""},
        {kWithoutAddMode, R"({"ADDMODE": 5})", false, "Unknown addMode value."},
        {kByAddress, R"({"addMode": 1})", false, "Unknown addMode value."},
        {kByAddress, R"({"addMode": 2, "alias": "", "username": ""})", false, "Unknown addMode value."},
        {kByAddress, R"({"addMode": 4})", false, "Unknown addMode value."},
        {kByAddress, R"({"addMode": 5})", false, "Unknown addMode value."},
        {kByAddress, R"({"addMode": 8})", false, "Unknown addMode value."},
        // By address.
        {kByAddress, "{}", true, ""},
        {kByAddress, R"({"addressList": ["a", "b"], "alias": ""})", true, ""},
        {kByAddress, R"({"alias": ""})", false, "alias can't be empty!"},
        {kByAddress, R"({"alias": "Gate house north entrance number 12"})", false,
         "alias length is greater than 32."},
        {kByAddress, R"({"alias": "北门北门北门北门北门北门北门北门"})", true, ""},
        {kByAddress, R"({"alias": "北门北门北门北门北门北门北门北门北"})", false,
         "alias length is greater than 32."},
        {kByAddress, R"({"username": ""})", false, "username can't be empty!"},
        {kByAddress, R"({"password": ""})", false, "password can't be empty!"},
        {kByAddress, R"({"addressList": []})", false, "addressList can't be empty!"},
        {kByAddress, R"({"offlineCameras": 100})", true, ""},
        {kByAddress, R"({"isOffline": true, "offlineCameras": 100})", false,
         "offlineCameras is greater than 32."},
        {kByAddress, R"({"isOffline": true, "offlineAlarmInputs": -1})", false,
         "offlineAlarmInputs is lesser than 0."},
        {kByAddress, R"({"isOffline": true, "offlineCameras": 32, "offlineAlarmInputs": 32})", true, ""},
        {kByAddress, R"({"port": 0})", false, "port is lesser than 1."},
        {kByAddress, R"({"port": 65536})", false, "port is greater than 65535."},
        {kByAddress, R"({"port": 65535})", true, ""},
        {kByAddress, R"({"alias": "Gate/1"})", false, "alias contain invalid char [/:*?\xA1\xB0<>|]."},
        {kByAddress, text("deviceInfo", 100), true, ""},
        {kByAddress, otherModesKeys, true, ""},
        {kByAddress, R"({"username": "", "addressList": []})", false, "username can't be empty!"},
        {kByAddress, R"({"isOffline": true, "offlineCameras": 33, "port": 0})", false,
         "offlineCameras is greater than 32."},
        // By address server.
        {kByAddressServer, "{}", true, ""},
        {kByAddressServer, R"({"addressList": ["a", "b"]})", false, ""},
        {kByAddressServer, R"({"addressList": ["a", "b"], "alias": ""})", false, "alias can't be empty!"},
        {kByAddressServer, R"({"port": 8000})", false, "port is not match."},
        {kByAddressServer, R"({"deviceInfo": ""})", false, "deviceInfo can't be empty!"},
        {kByAddressServer, text("deviceInfo", 64), true, ""},
        {kByAddressServer, text("deviceInfo", 65), false, "deviceInfo not match format!"},
        {kByAddressServer, R"({"addressList": []})", false, "addressList can't be empty!"},
        {kByAddressServer, R"({"username": ""})", false, "username can't be empty!"},
        {kByAddressServer, R"({"password": ""})", false, "password can't be empty!"},
        {kByAddressServer, otherModesKeys, true, ""},
        {kByAddressServer, R"({"isOffline": true, "offlineCameras": 33})", false,
         "offlineCameras is greater than 32."},
        // By registration.
        {kByRegistration, "{}", true, ""},
        {kByRegistration, R"({"isOffline": true, "offlineCameras": 100, "port": 0})", true, ""},
        {kByRegistration, R"({"alias": ""})", false, "alias can't be empty!"},
        {kByRegistration, R"({"deviceInfo": ""})", false, "deviceInfo can't be empty!"},
        {kByRegistration, text("deviceInfo", 64), true, ""},
        {kByRegistration, text("deviceInfo", 65), false, "deviceInfo not match format!"},
        {kByRegistration, manyOffline, true, ""},
        {kByRegistration, otherModesKeys, true, ""},
        // By serial number, without DDNS.
        {kBySerialNo, R"({"deviceInfo": "Any Thing", "port": 0, "alias": ""})", true, ""},
        {kBySerialNo, R"({"shortSerialNo": "AB12345678"})", false, "shortSerialNo not match format!"},
        {kBySerialNo, R"({"shortSerialNo": ""})", false, "shortSerialNo can't be empty!"},
        {kBySerialNo, R"({"shortSerialNo": "AB-12"})", false, "shortSerialNo not match format!"},
        {kBySerialNo, R"({"verificationCode": "ABCDEFGHIJKLM"})", false,
         "verificationCode not match format!"},
        {kBySerialNo, R"({"verificationCode": ""})", false, "verificationCode can't be empty!"},
        {kBySerialNo, R"({"upnpMappingMode": 2})", false, "Unknown upnpMappingMode value."},
        {kBySerialNo, R"({"upnpMappingMode": 1, "port": 0})", true, ""},
        {kBySerialNo, manyOffline, true, ""},
        // Six characters of two bytes each in the local code page: twelve bytes there, eighteen in UTF-8.
        {kBySerialNo, R"({"shortSerialNo": "123456789", "verificationCode": "北门北门北门"})", true, ""},
        {kBySerialNo, R"({"verificationCode": "北门北门北门北"})", false,
         "verificationCode not match format!"},
        // By serial number, with DDNS.
        {kBySerialNoWithDdns, "{}", true, ""},
        {kBySerialNoWithDdns, R"({"username": ""})", false, "username can't be empty!"},
        {kBySerialNoWithDdns, R"({"deviceInfo": "AB1234567"})", true, ""},
        {kBySerialNoWithDdns, R"({"deviceInfo": "gate01"})", true, ""},
        {kBySerialNoWithDdns, R"({"deviceInfo": "gate-"})", false, "deviceInfo not match format!"},
        {kBySerialNoWithDdns, R"({"deviceInfo": "front-gate-"})", false, ""},
        {kBySerialNoWithDdns, R"({"deviceInfo": "1front-gate"})", false, "deviceInfo is lesser than 97."},
        {kBySerialNoWithDdns, R"({"deviceInfo": "-front-gate"})", false, "deviceInfo is lesser than 97."},
        {kBySerialNoWithDdns, R"({"deviceInfo": "Front-Gate"})", false, "deviceInfo not match format!"},
        {kBySerialNoWithDdns, R"({"upnpMappingMode": 1, "port": 0})", false, "port is lesser than 1."},
        {kBySerialNoWithDdns, R"({"upnpMappingMode": 1, "port": 7000})", true, ""},
        {kBySerialNoWithDdns, R"({"upnpMappingMode": 0, "port": 0})", true, ""},
        {kBySerialNoWithDdns, R"({"upnpMappingMode": 1, "port": 65536})", false,
         "port is greater than 65535."},
        {kBySerialNoWithDdns, R"({"password": ""})", false, "password can't be empty!"},
        {kBySerialNoWithDdns, R"({"alias": ""})", true, ""},
        {kBySerialNoWithDdns, manyOffline, true, ""},
        {kBySerialNoWithDdns, text("deviceInfo", 32), true, ""},
        {kBySerialNoWithDdns, text("deviceInfo", 33), false, "deviceInfo not match format!"},
        {kBySerialNoWithDdns, R"({"shortSerialNo": "AB-12", "username": ""})", false,
         "shortSerialNo not match format!"},
        {kBySerialNoWithDdns, R"({"upnpMappingMode": 3})", false, "Unknown upnpMappingMode value."},
    };
    for (const Case& c : cases) {
        const std::string input = Patched(c.base, c.patch);
        const protocol::DeviceAddReq request(ParseText(input).get());
        std::string error = "left from before";
        EXPECT_EQ(request.Check(error), c.valid) << input;
        EXPECT_EQ(error, c.error) << input;
    }
}

TEST(DeviceAddReq, WritesItsKeysInTheirTableOrder) {
    EXPECT_THAT(Keys(Own(protocol::DeviceAddReq().Serialize()).get()),
                ElementsAre("alias", "addMode", "addressList", "port", "deviceInfo", "username", "password",
                            "isOffline", "importGroup", "offlineCameras", "offlineAlarmInputs",
                            "timeSynchronization", "shortSerialNo", "verificationCode", "enableDDNS",
                            "upnpMappingMode", "useTls", "remark"));
    EXPECT_THAT(Keys(Own(protocol::DeviceBasicInfo().Serialize()).get()),
                ElementsAre("alias", "addMode", "address", "port", "deviceInfo", "username", "password",
                            "enableDDNS", "upnpMappingMode", "useTls", "remark"));
}

TEST(DeviceResult, StartsWithAnUnknownCategory) {
    EXPECT_EQ(Build(protocol::DeviceResult()), R"({"alias":"","guid":"","deviceCategory":-1,"code":""})");
    const protocol::DeviceResultListData list(
        ParseText(R"({"deviceResultList": [{"guid": "a", "deviceCategory": 2}, {"guid": "b"}]})").get());
    ASSERT_EQ(list.deviceResultList.size(), 2U);
    EXPECT_EQ(list.deviceResultList[0].deviceCategory, 2);
    EXPECT_EQ(list.deviceResultList[1].deviceCategory, -1);
}

TEST(DeviceModificationReq, KeepsItsPartsAsMessagesOfTheirOwn) {
    protocol::DeviceModificationReq request(
        ParseText(
            R"({"deviceBasicInfo": {"alias": "hall", "port": 80}, "deviceExtInfo": {"streamKey": "k"}})")
            .get());
    request.Parse(ParseText(R"({"deviceBasicInfo": {"port": 81}})").get());
    EXPECT_EQ(request.deviceBasicInfo.alias, "hall");
    EXPECT_EQ(request.deviceBasicInfo.port, 81);
    EXPECT_EQ(request.deviceExtInfo.streamKey, "k");
    EXPECT_THAT(request.existFields, UnorderedElementsAre("deviceBasicInfo", "deviceExtInfo"));
    EXPECT_THAT(request.deviceBasicInfo.existFields, UnorderedElementsAre("alias", "port"));
    EXPECT_THAT(request.deviceExtInfo.existFields, UnorderedElementsAre("streamKey"));
}

TEST(DeviceAdministrationRequests, AnswerToTheirNodeNames) {
    EXPECT_STREQ(protocol::DeviceAddReq().GetNodeName(), "deviceAddReq");
    EXPECT_STREQ(protocol::DeviceList().GetNodeName(), "deviceList");
    EXPECT_STREQ(protocol::DeviceQueryCondition().GetNodeName(), "deviceQueryCondition");
    EXPECT_STREQ(protocol::DeviceBasicInfo().GetNodeName(), "deviceBasicInfo");
    EXPECT_STREQ(protocol::DeviceExtInfo().GetNodeName(), "deviceExtInfo");
    EXPECT_STREQ(protocol::DeviceModificationReq().GetNodeName(), "deviceModificationReq");
}

} // namespace
