#include "Protocol/JSONStruct/HTTP/PartitionsAndZones.h"

#include "CatalogueHarness.h"
#include "RecordShapes.h"
#include "RequestCheck.h"

#include <gmock/gmock.h>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using catalogue::CheckKind;
using catalogue::Wrapped;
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

TEST(PartitionsAndZones, EveryMessageHasTheKeysOfItsTable) {
    const std::string partition = R"({"guid":"","name":"","no":0,"online":false})";
    const std::string zone = R"({"guid":"","name":"","no":0,"online":false,"partitionNo":0})";
    // The zones of a partition are the device's zone records, which also name their detector.
    const std::string zones = R"({"zoneList":[)" + catalogue::records::kZone + "]}";
    const std::string command = R"({"cmd":"","guidList":[""]})";
    const std::string result = R"({"guid":"","code":""})";
    const std::string partitionStatus =
        R"({"arming":"","alarm":"","partitionsGuardStatus":"","partitionsEnableStatus":""})";
    const std::string zoneStatus = R"({"status":"","alarm":"","detectorPower":""})";
    const std::string partitionResults = R"({"partitionControlResultList":[)" + result + "]}";
    const std::string zoneResults = R"({"zoneControlResultList":[)" + result + "]}";
    const std::string partitionStatuses = R"({"partitionStatusList":[)" + partitionStatus + "]}";
    const std::string zoneStatuses = R"({"zoneStatusList":[)" + zoneStatus + "]}";
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(PartitionInfo), partition},
        {CATALOGUE_ENTRY(ZoneInfo), zone},
        {CATALOGUE_ENTRY(PartitionZoneInfo), zones},
        {CATALOGUE_ENTRY(PartitionControl), command, "partitionControl", CheckKind::Own},
        {CATALOGUE_ENTRY(ZoneControl), command, "zoneControl"},
        {CATALOGUE_ENTRY(PartitionControlResult), result},
        {CATALOGUE_ENTRY(ZoneControlResult), result},
        {CATALOGUE_ENTRY(PartitionStatus), partitionStatus},
        {CATALOGUE_ENTRY(ZoneStatus), zoneStatus},
        {CATALOGUE_ENTRY(PartitionInfoData), Wrapped("partitionInfo", partition)},
        {CATALOGUE_ENTRY(ZoneInfoData), Wrapped("zoneInfo", zone)},
        {CATALOGUE_ENTRY(PartitionZoneInfoData), Wrapped("partitionZoneInfo", zones)},
        {CATALOGUE_ENTRY(PartitionControlRsp), partitionResults},
        {CATALOGUE_ENTRY(PartitionControlRspData), Wrapped("partitionControlRsp", partitionResults)},
        {CATALOGUE_ENTRY(ZoneControlRsp), zoneResults},
        {CATALOGUE_ENTRY(ZoneControlRspData), Wrapped("zoneControlRsp", zoneResults)},
        {CATALOGUE_ENTRY(PartitionStatusRsp), partitionStatuses},
        {CATALOGUE_ENTRY(PartitionStatusRspData), Wrapped("partitionStatusRsp", partitionStatuses)},
        {CATALOGUE_ENTRY(ZoneStatusRsp), zoneStatuses},
        {CATALOGUE_ENTRY(ZoneStatusRspData), Wrapped("zoneStatusRsp", zoneStatuses)},
    });
}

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
