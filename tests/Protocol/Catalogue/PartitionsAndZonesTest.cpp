#include "Protocol/JSONStruct/HTTP/PartitionsAndZones.h"

#include "CatalogueHarness.h"
#include "RequestCheck.h"

#include <gmock/gmock.h>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using resourcetest::ExpectChecks;
using resourcetest::kEarlierError;

INSTANTIATE_TEST_SUITE_P(
    PartitionsAndZones, CatalogueMessage,
    testing::Values(CATALOGUE_ENTRY(PartitionInfo), CATALOGUE_ENTRY(ZoneInfo),
                    CATALOGUE_ENTRY(PartitionZoneInfo), CATALOGUE_ENTRY(PartitionControl),
                    CATALOGUE_ENTRY(ZoneControl), CATALOGUE_ENTRY(PartitionControlResult),
                    CATALOGUE_ENTRY(ZoneControlResult), CATALOGUE_ENTRY(PartitionStatus),
                    CATALOGUE_ENTRY(ZoneStatus), CATALOGUE_ENTRY(PartitionInfoData),
                    CATALOGUE_ENTRY(ZoneInfoData), CATALOGUE_ENTRY(PartitionZoneInfoData),
                    CATALOGUE_ENTRY(PartitionControlRsp), CATALOGUE_ENTRY(PartitionControlRspData),
                    CATALOGUE_ENTRY(ZoneControlRsp), CATALOGUE_ENTRY(ZoneControlRspData),
                    CATALOGUE_ENTRY(PartitionStatusRsp), CATALOGUE_ENTRY(PartitionStatusRspData),
                    CATALOGUE_ENTRY(ZoneStatusRsp), CATALOGUE_ENTRY(ZoneStatusRspData)),
    catalogue::EntryName);

TEST(PartitionControl, ChecksCommandThenPartitionsInOrder) {
    ExpectChecks<protocol::PartitionControl>({
        {"", false, "cmd field not exist!"},
        {R"({"cmd": true, "guidList": ["a"]})", false, "cmd can't be empty!"},
        {R"({"cmd": "Away", "guidList": ["a"]})", false, "Unknown cmd value."},
        {R"({"Cmd": "away"})", false, "guidList field not exist!"},
        {R"({"cmd": "away", "guidList": "a"})", false, "guidList can't be empty!"},
        {R"({"cmd": "away", "guidList": [""]})", true, ""},
    });
    for (const char* cmd : {"away", "instant", "stay", "disarm", "clearAlarm", "bypass", "bypassRecover"}) {
        ExpectChecks<protocol::PartitionControl>(
            {{std::string(R"({"cmd": ")") + cmd + R"(", "guidList": ["a"]})", true, ""}});
    }
}

TEST(PartitionControl, AListLostToASecondInputFailsThoughItsKeyWasSeen) {
    protocol::PartitionControl control(ParseText(R"({"cmd": "stay", "guidList": ["a"]})").get());
    control.Parse(ParseText(R"({"other": 1})").get());
    EXPECT_EQ(control.cmd, "stay");
    std::string error;
    EXPECT_FALSE(control.Check(error));
    EXPECT_EQ(error, "guidList can't be empty!");
}

TEST(ZoneControl, TakesAnyCommand) {
    ExpectChecks<protocol::ZoneControl>({
        {"", true, kEarlierError},
        {R"({"cmd": "anything", "guidList": []})", true, kEarlierError},
    });
}

TEST(ZoneInfo, HasNoDetectorTypeWhereTheZonesOfAPartitionHaveOne) {
    const protocol::ZoneInfo info(ParseText(R"({"detectorType": "smoke", "partitionNo": 2})").get());
    EXPECT_EQ(Build(info), R"({"guid":"","name":"","no":0,"online":false,"partitionNo":2})");

    const protocol::PartitionZoneInfoData zones(
        ParseText(R"({"partitionZoneInfo": {"zoneList": [{"detectorType": "smoke", "partitionNo": 2}]}})")
            .get());
    ASSERT_EQ(zones.partitionZoneInfo.zoneList.size(), 1U);
    const protocol::Zone& zone = zones.partitionZoneInfo.zoneList[0];
    EXPECT_EQ(zone.detectorType, "smoke");
    EXPECT_EQ(zone.partitionNo, 2);
    EXPECT_NE(Build(zone).find(R"("detectorType":"smoke")"), std::string::npos);
}

TEST(StatusLists, WriteEveryStatusTextEvenWhenAbsent) {
    const protocol::PartitionStatusRspData partitions(
        ParseText(R"({"partitionStatusRsp": {"partitionStatusList": [{"arming": "away"}]}})").get());
    EXPECT_EQ(Build(partitions),
              R"({"partitionStatusRsp":{"partitionStatusList":[{"arming":"away","alarm":"",)"
              R"("partitionsGuardStatus":"","partitionsEnableStatus":""}]}})");
    const protocol::ZoneStatusRspData zones(
        ParseText(R"({"zoneStatusRsp": {"zoneStatusList": [{"alarm": 1}]}})").get());
    EXPECT_EQ(Build(zones),
              R"({"zoneStatusRsp":{"zoneStatusList":[{"status":"","alarm":"","detectorPower":""}]}})");
}

} // namespace
