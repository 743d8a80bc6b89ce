#include "Protocol/JSONStruct/HTTP/ResourceWithDeviceQueries.h"

#include "CatalogueHarness.h"
#include "MessageTable.h"

#include <gmock/gmock.h>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using resourcetest::Wrapped;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

INSTANTIATE_TEST_SUITE_P(
    ResourceWithDeviceQueries, CatalogueMessage,
    testing::Values(CATALOGUE_ENTRY(ChannelQueryReq), CATALOGUE_ENTRY(TaskQueryReq),
                    CATALOGUE_ENTRY(AlarmInputQueryReq), CATALOGUE_ENTRY(ZoneQueryReq),
                    CATALOGUE_ENTRY(DoorQueryReq), CATALOGUE_ENTRY(CardReaderQueryReq),
                    CATALOGUE_ENTRY(ChannelParamReq), CATALOGUE_ENTRY(DownloadReq),
                    CATALOGUE_ENTRY(ChannelAndDeviceInfoRsp), CATALOGUE_ENTRY(TaskAndDeviceInfoRsp),
                    CATALOGUE_ENTRY(AlarmInputAndDeviceInfoRsp), CATALOGUE_ENTRY(ZoneAndDeviceInfoRsp),
                    CATALOGUE_ENTRY(DoorAndDeviceInfoRsp), CATALOGUE_ENTRY(CardReaderAndDeviceInfoRsp),
                    CATALOGUE_ENTRY(DeviceNameInfo), CATALOGUE_ENTRY(ChannelsAndDeviceInfoRsp),
                    CATALOGUE_ENTRY(ChannelAndDeviceInfoRspData), CATALOGUE_ENTRY(TaskAndDeviceInfoRspData),
                    CATALOGUE_ENTRY(AlarmInputAndDeviceInfoRspData),
                    CATALOGUE_ENTRY(ZoneAndDeviceInfoRspData), CATALOGUE_ENTRY(DoorAndDeviceInfoRspData),
                    CATALOGUE_ENTRY(CardReaderAndDeviceInfoRspData),
                    CATALOGUE_ENTRY(ChannelsAndDeviceInfoRspData)),
    catalogue::EntryName);

TEST(ResourceWithDeviceQueries, EveryMessageHasTheKeysOfItsTable) {
    const std::string query = R"({"needDeviceResponse":false})";
    // The records that the replies carry, as the device's resource records and the device record write them.
    const std::string channel =
        R"({"type":0,"guid":"","name":"","no":0,"enable":false,"online":false,"enablePicture":false})";
    const std::string task = R"({"guid":"","name":"","ID":"","monitorPointIndex":"","channelNo":0})";
    const std::string alarmInput = R"({"type":0,"guid":"","name":"","no":0,"online":false})";
    const std::string zone =
        R"({"guid":"","name":"","no":0,"online":false,"partitionNo":0,"detectorType":""})";
    const std::string door = R"({"guid":"","name":"","no":0,"online":false,"location":""})";
    const std::string cardReader = R"({"guid":"","name":"","no":0,"online":false,"doorNo":0})";
    const std::string device = Print(catalogue::FullShape(CATALOGUE_ENTRY(DeviceResponse)).get());
    const auto withDevice = [&device](const char* key, const std::string& record) {
        return std::string(R"({")") + key + R"(":)" + record + R"(,"deviceResponse":)" + device + "}";
    };
    const std::string channels =
        R"({"channelList":[)" + channel + R"(],"deviceNameInfo":{"alias":"","deviceCategory":0}})";
    resourcetest::ExpectTable({
        REQUEST_ROW(ChannelQueryReq, "channelQueryReq", Default, query),
        REQUEST_ROW(TaskQueryReq, "taskQueryReq", Default, query),
        REQUEST_ROW(AlarmInputQueryReq, "alarmInputQueryReq", Default,
                    R"({"needDeviceResponse":false,"type":0})"),
        REQUEST_ROW(ZoneQueryReq, "zoneQueryReq", Default, query),
        REQUEST_ROW(DoorQueryReq, "doorQueryReq", Default, query),
        REQUEST_ROW(CardReaderQueryReq, "cardReaderQueryReq", Default, query),
        REQUEST_ROW(ChannelParamReq, "channelParamReq", Default,
                    R"({"needZeroChennel":false,"channelIdxList":[0]})"),
        REQUEST_ROW(DownloadReq, "downloadReq", Default, R"({"url":""})"),
        RESPONSE_ROW(ChannelAndDeviceInfoRsp, withDevice("channel", channel)),
        RESPONSE_ROW(TaskAndDeviceInfoRsp, withDevice("task", task)),
        RESPONSE_ROW(AlarmInputAndDeviceInfoRsp, withDevice("alarmInput", alarmInput)),
        RESPONSE_ROW(ZoneAndDeviceInfoRsp, withDevice("zone", zone)),
        RESPONSE_ROW(DoorAndDeviceInfoRsp, withDevice("door", door)),
        RESPONSE_ROW(CardReaderAndDeviceInfoRsp, withDevice("cardReader", cardReader)),
        RESPONSE_ROW(ChannelsAndDeviceInfoRsp, channels),
        RESPONSE_ROW(DeviceNameInfo, R"({"alias":"","deviceCategory":0})"),
        RESPONSE_ROW(ChannelAndDeviceInfoRspData,
                     Wrapped("channelAndDeviceInfoRsp", withDevice("channel", channel))),
        RESPONSE_ROW(TaskAndDeviceInfoRspData, Wrapped("taskAndDeviceInfoRsp", withDevice("task", task))),
        RESPONSE_ROW(AlarmInputAndDeviceInfoRspData,
                     Wrapped("alarmInputAndDeviceInfoRsp", withDevice("alarmInput", alarmInput))),
        RESPONSE_ROW(ZoneAndDeviceInfoRspData, Wrapped("zoneAndDeviceInfoRsp", withDevice("zone", zone))),
        RESPONSE_ROW(DoorAndDeviceInfoRspData, Wrapped("doorAndDeviceInfoRsp", withDevice("door", door))),
        RESPONSE_ROW(CardReaderAndDeviceInfoRspData,
                     Wrapped("cardReaderAndDeviceInfoRsp", withDevice("cardReader", cardReader))),
        RESPONSE_ROW(ChannelsAndDeviceInfoRspData, Wrapped("channelsAndDeviceInfoRsp", channels)),
    });
}

TEST(ChannelParamReq, KnowsTheZeroChannelOnlyByItsOwnSpelling) {
    for (const auto& [input, zero] : {std::pair{R"({"NEEDZEROCHENNEL": true})", true},
                                      {R"({"needZeroChannel": true})", false},
                                      {R"({"needZeroChennel": 1})", true},
                                      {R"({"needZeroChennel": 2})", false}}) {
        EXPECT_EQ(protocol::ChannelParamReq(ParseText(input).get()).needZeroChennel, zero) << input;
    }
    const protocol::ChannelParamReq request(ParseText(R"({"channelIdxList": [3, 1, 3]})").get());
    EXPECT_THAT(request.channelIdxList, ElementsAre(3, 1, 3));
    EXPECT_EQ(Build(request), R"({"needZeroChennel":false,"channelIdxList":[3,1,3]})");
}

TEST(ResourceWithDeviceQueries, TheAlarmInputQueryWritesItsFlagBeforeTheType) {
    EXPECT_EQ(Build(protocol::AlarmInputQueryReq()), R"({"needDeviceResponse":false,"type":0})");
    const protocol::DoorQueryReq text(ParseText(R"({"needDeviceResponse": "true"})").get());
    EXPECT_FALSE(text.needDeviceResponse);
    EXPECT_THAT(text.existFields, UnorderedElementsAre("needDeviceResponse"));
}

TEST(ChannelAndDeviceInfoRsp, CarriesTheWholeRecordsAtTheirDefaults) {
    const Tree reply = Own(protocol::ChannelAndDeviceInfoRsp().Serialize());
    EXPECT_THAT(Keys(reply.get()), ElementsAre("channel", "deviceResponse"));
    EXPECT_EQ(Print(cJSON_GetObjectItemCaseSensitive(reply.get(), "channel")), Build(protocol::Channel()));
    EXPECT_EQ(Print(cJSON_GetObjectItemCaseSensitive(reply.get(), "deviceResponse")),
              Build(protocol::DeviceResponse()));
}

TEST(DoorAndDeviceInfoRsp, ASecondReplyOverlaysBothRecords) {
    protocol::DoorAndDeviceInfoRsp reply(
        ParseText(
            R"({"door": {"guid": "d", "name": "Gate"}, "deviceResponse": {"guid": "dev", "alias": "A"}})")
            .get());
    reply.Parse(ParseText(R"({"door": {"name": "Back gate"}, "deviceResponse": 5})").get());
    EXPECT_EQ(reply.door.guid, "d");
    EXPECT_EQ(reply.door.name, "Back gate");
    EXPECT_EQ(reply.deviceResponse.alias, "A");
    EXPECT_THAT(reply.existFields, UnorderedElementsAre("door", "deviceResponse"));
}

TEST(ChannelsAndDeviceInfoRsp, ReplacesTheChannelsButOverlaysTheName) {
    protocol::ChannelsAndDeviceInfoRsp reply(
        ParseText(R"({"channelList": [{"no": 1}, 7], "deviceNameInfo": {"alias": "A", "deviceCategory": 2}})")
            .get());
    ASSERT_EQ(reply.channelList.size(), 2U);
    EXPECT_EQ(reply.channelList[0].no, 1);
    EXPECT_EQ(Build(reply.channelList[1]), Build(protocol::Channel()));

    reply.Parse(ParseText(R"({"deviceNameInfo": {"alias": "B"}})").get());
    EXPECT_TRUE(reply.channelList.empty());
    EXPECT_EQ(Build(reply.deviceNameInfo), R"({"alias":"B","deviceCategory":2})");
    EXPECT_EQ(Build(protocol::DeviceNameInfo()), R"({"alias":"","deviceCategory":0})");
}

} // namespace
