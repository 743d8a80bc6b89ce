#include "Protocol/JSONStruct/HTTP/PartitionsAndZones.h"

#include "Protocol/MessageTestSupport.h"
#include "RequestCheck.h"

#include <gmock/gmock.h>

namespace {

using namespace protocoltest;
using resourcetest::ExpectChecks;
using resourcetest::kEarlierError;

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

TEST(ZoneInfo, HasNoDetectorType) {
    const protocol::ZoneInfo info(ParseText(R"({"detectorType": 3, "partitionNo": 2})").get());
    EXPECT_EQ(Build(info), R"({"guid":"","name":"","no":0,"online":false,"partitionNo":2})");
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
