#include "Protocol/JSONStruct/HTTP/DeviceRecord.h"

#include "CatalogueHarness.h"
#include "Protocol/AllocationLimit.h"
#include "RecordShapes.h"

#include <gmock/gmock.h>

#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using protocoltest::FailingAllocation;
using testing::ElementsAre;
using testing::IsSupersetOf;

INSTANTIATE_TEST_SUITE_P(DeviceRecord, CatalogueMessage,
                         testing::Values(CATALOGUE_ENTRY(LoginFailParam), CATALOGUE_ENTRY(DeviceUpgrade),
                                         CATALOGUE_ENTRY(DeviceResponse),
                                         CATALOGUE_ENTRY(DeviceResponseListData),
                                         CATALOGUE_ENTRY(DeviceResponseData)),
                         catalogue::EntryName);

TEST(DeviceRecord, EveryMessageHasTheKeysOfItsTable) {
    using namespace catalogue::records;
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(DeviceResponse), kDeviceResponse},
        {CATALOGUE_ENTRY(LoginFailParam), kLoginFailParam},
        {CATALOGUE_ENTRY(DeviceUpgrade), kDeviceUpgrade, "deviceUpgrade"},
        {CATALOGUE_ENTRY(DeviceResponseListData), R"({"deviceResponseList":[)" + kDeviceResponse + "]}"},
        {CATALOGUE_ENTRY(DeviceResponseData), catalogue::Wrapped("deviceResponse", kDeviceResponse)},
    });
}

bool FlagOf(const cJSON* object, const char* key) {
    return cJSON_IsTrue(cJSON_GetObjectItemCaseSensitive(object, key));
}

TEST(DeviceResponse, WritesItsDefaultsInItsOwnOrder) {
    const Tree tree = Own(protocol::DeviceResponse().Serialize());
    EXPECT_THAT(Keys(tree.get()),
                ElementsAre("guid", "alias", "deviceCategory", "deviceType", "deviceClass", "addMode",
                            "address", "port", "deviceInfo", "username", "password", "serialNo", "enableDDNS",
                            "useTls", "upnpMappingMode", "deviceMode", "encrypt", "streamKey", "isOnline",
                            "code", "loginIp", "loginPort", "loginFailParam", "startChanNo", "startDChanNo",
                            "startTalkDChan", "audioChanNum", "encodeType", "softwareVersion", "supportWeb",
                            "supportWebInsert", "showClientRemote", "supportClientVCAConfig",
                            "securityHasSet", "support", "support1", "support2", "support4",
                            "multiStreamProto", "componentId", "encryptLevel", "sdkLoginMode",
                            "deviceUpgrade", "channelList", "taskList", "alarmInputList", "alarmOutputList",
                            "radarList", "doorList", "cardReaderList", "laneControllerList", "relayList",
                            "partitionList", "zoneList", "portList"));
    for (const char* flag :
         {"enableDDNS", "encrypt", "isOnline", "supportWeb", "supportWebInsert", "supportClientVCAConfig"}) {
        EXPECT_FALSE(FlagOf(tree.get(), flag)) << flag;
    }
    EXPECT_TRUE(FlagOf(tree.get(), "showClientRemote"));
    EXPECT_TRUE(FlagOf(tree.get(), "securityHasSet"));
    EXPECT_TRUE(cJSON_IsNumber(cJSON_GetObjectItemCaseSensitive(tree.get(), "useTls")));
    EXPECT_EQ(Print(cJSON_GetObjectItemCaseSensitive(tree.get(), "loginFailParam")),
              R"({"lock":false,"retryTimes":0,"lockTime":0})");
    EXPECT_EQ(Print(cJSON_GetObjectItemCaseSensitive(tree.get(), "deviceUpgrade")),
              R"({"state":0,"progress":0,"code":"","version":"","newVersion":"","content":""})");
}

TEST(DeviceResponse, ReadsItsTrueFlagsOnlyFromTheValueOne) {
    struct Case {
        const char* input;
        bool showClientRemote;
    };
    const Case cases[] = {
        {"{}", true},
        {R"({"showClientRemote": false})", false},
        {R"({"showClientRemote": 0})", false},
        {R"({"showClientRemote": 2})", false},
        {R"({"showClientRemote": "true"})", false},
        {R"({"showClientRemote": 1})", true},
    };
    for (const Case& c : cases) {
        const protocol::DeviceResponse device(ParseText(c.input).get());
        EXPECT_EQ(device.showClientRemote, c.showClientRemote) << c.input;
        EXPECT_TRUE(device.securityHasSet) << c.input;
    }
}

TEST(DeviceResponse, ReadsButNeverWritesTheRemarkAndTheAuthenticationFlag) {
    const protocol::DeviceResponse device(
        ParseText(R"({"remark": "north gate", "isAuthenticationSuccess": true, "guid": "d1"})").get());
    EXPECT_EQ(device.remark, "north gate");
    EXPECT_TRUE(device.isAuthenticationSuccess);
    EXPECT_THAT(device.existFields, IsSupersetOf({"remark", "isAuthenticationSuccess", "guid"}));
    const Tree tree = Own(device.Serialize());
    EXPECT_EQ(cJSON_GetObjectItem(tree.get(), "remark"), nullptr);
    EXPECT_EQ(cJSON_GetObjectItem(tree.get(), "isAuthenticationSuccess"), nullptr);
    EXPECT_EQ(cJSON_GetArraySize(tree.get()), 55);
}

TEST(DeviceResponse, CarriesUseTlsAsANumber) {
    const std::pair<const char*, int> cases[] = {{"true", 1}, {"false", 0}, {"2", 2}, {"\"1\"", 0}};
    for (const auto& [value, expected] : cases) {
        const protocol::DeviceResponse device(ParseText(std::string(R"({"useTls": )") + value + "}").get());
        EXPECT_EQ(device.useTls, expected) << value;
        const Tree tree = Own(device.Serialize());
        const cJSON* written = cJSON_GetObjectItemCaseSensitive(tree.get(), "useTls");
        ASSERT_TRUE(cJSON_IsNumber(written)) << value;
        EXPECT_EQ(written->valueint, expected) << value;
    }
}

TEST(DeviceResponse, EveryParseEmptiesTheListsAndOverlaysTheRest) {
    protocol::DeviceResponse device(ParseText(R"({
        "alias": "hall", "port": 8000, "loginFailParam": {"retryTimes": 3}, "deviceUpgrade": {"code": "up"},
        "channelList": [{"no": 1}], "taskList": [{}], "alarmInputList": [{}], "alarmOutputList": [{}],
        "radarList": [{}], "doorList": [{}], "cardReaderList": [{}], "laneControllerList": [{}],
        "relayList": [{}], "partitionList": [{}], "zoneList": [{}], "portList": [{}]})")
                                        .get());
    ASSERT_EQ(device.channelList.size(), 1U);
    ASSERT_EQ(device.portList.size(), 1U);

    device.Parse(ParseText(R"({"port": 80, "loginFailParam": 5, "deviceUpgrade": {"state": 2}})").get());
    EXPECT_EQ(device.alias, "hall");
    EXPECT_EQ(device.port, 80);
    EXPECT_EQ(device.loginFailParam.retryTimes, 3);
    EXPECT_EQ(device.deviceUpgrade.code, "up");
    EXPECT_EQ(device.deviceUpgrade.state, 2);
    EXPECT_EQ(device.code, "");
    const Tree tree = Own(device.Serialize());
    for (const char* list :
         {"channelList", "taskList", "alarmInputList", "alarmOutputList", "radarList", "doorList",
          "cardReaderList", "laneControllerList", "relayList", "partitionList", "zoneList", "portList"}) {
        EXPECT_EQ(cJSON_GetArraySize(cJSON_GetObjectItemCaseSensitive(tree.get(), list)), 0) << list;
    }
    EXPECT_EQ(device.existFields.count("loginFailParam"), 1U);
}

TEST(DeviceResponseListData, StartsEveryEntryFromAFreshRecord) {
    const protocol::DeviceResponseListData list(ParseText(R"({"deviceResponseList": [
        {"guid": "a", "showClientRemote": false, "securityHasSet": false, "channelList": [{"no": 1}]},
        {"guid": "b"}]})")
                                                    .get());
    ASSERT_EQ(list.deviceResponseList.size(), 2U);
    const protocol::DeviceResponse& second = list.deviceResponseList[1];
    EXPECT_EQ(second.guid, "b");
    EXPECT_TRUE(second.showClientRemote);
    EXPECT_TRUE(second.securityHasSet);
    EXPECT_TRUE(second.channelList.empty());
    EXPECT_THAT(second.existFields, ElementsAre("guid"));
}

TEST(DeviceResponseData, LeavesItsRecordUntouchedWithoutItsKey) {
    protocol::DeviceResponseData data(
        ParseText(R"({"deviceResponse": {"alias": "hall", "zoneList": [{"no": 4}]}})").get());
    data.Parse(ParseText(R"({"DeviceResponses": {}})").get());
    EXPECT_EQ(data.deviceResponse.alias, "hall");
    ASSERT_EQ(data.deviceResponse.zoneList.size(), 1U);
    EXPECT_EQ(data.deviceResponse.zoneList[0].no, 4);
}

TEST(DeviceResponse, CopiesAndMovesMemberWise) {
    protocol::DeviceResponse source(
        ParseText(R"({"alias": "hall", "port": 81, "loginFailParam": {"lock": true},
        "deviceUpgrade": {"version": "v2"}, "channelList": [{"name": "Gate 1"}], "taskList": [{"ID": "t"}]})")
            .get());
    source.ignoreMode = protocol::SerializationIgnoreItemFeatures::IgnoreUnlistedItems;
    source.ignoreItems = {"alias", "channelList"};

    const protocol::DeviceResponse copy(source);
    EXPECT_EQ(Build(copy), R"({"alias":"hall","channelList":[{"type":0,"guid":"","name":"Gate 1","no":0,)"
                           R"("enable":false,"online":false,"enablePicture":false}]})");
    EXPECT_EQ(copy.existFields, source.existFields);
    EXPECT_TRUE(copy.loginFailParam.lock);
    EXPECT_EQ(copy.deviceUpgrade.version, "v2");

    protocol::DeviceResponse moved(std::move(source));
    EXPECT_EQ(Build(moved), Build(copy));
    EXPECT_EQ(moved.taskList[0].iD, "t");
    EXPECT_EQ(moved.port, 81);
    // The source gives up its lists and its ignore list, and keeps its numbers, mode and present keys.
    EXPECT_TRUE(source.channelList.empty()); // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(source.taskList.empty());
    EXPECT_TRUE(source.ignoreItems.empty());
    EXPECT_EQ(source.ignoreMode, protocol::SerializationIgnoreItemFeatures::IgnoreUnlistedItems);
    EXPECT_EQ(source.port, 81);
    EXPECT_EQ(source.existFields, copy.existFields);
}

// A caller's list of records that grows while memory runs out, failing each allocation in turn: every
// attempt goes through or gives bad_alloc, and a list that could not grow still holds its records whole.
TEST(DeviceResponse, AListOfRecordsOutlivesRunningOutOfMemoryAsItGrows) {
    const protocol::DeviceResponse record(
        ParseText(R"({"guid": "d1", "alias": "hall", "channelList": [{"name": "Gate 1"}]})").get());
    const std::string built = Build(record);

    bool failed = true;
    for (long n = 1; failed; ++n) {
        std::vector<protocol::DeviceResponse> list(2, record);
        bool grew = true;
        {
            const FailingAllocation failing(n);
            try {
                list.push_back(record);
            } catch (const std::bad_alloc&) {
                grew = false;
            }
            failed = failing.Failed();
        }
        ASSERT_EQ(list.size(), grew ? 3U : 2U) << "allocation " << n;
        for (const protocol::DeviceResponse& kept : list) {
            EXPECT_EQ(Build(kept), built) << "allocation " << n;
        }
    }
}

} // namespace
