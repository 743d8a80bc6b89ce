#include "Protocol/JSONStruct/HTTP/DoorAndAlarmOutputControl.h"

#include "CatalogueHarness.h"
#include "RequestCheck.h"

#include <gmock/gmock.h>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using catalogue::CheckKind;
using catalogue::Wrapped;
using resourcetest::ExpectChecks;

INSTANTIATE_TEST_SUITE_P(DoorAndAlarmOutputControl, CatalogueMessage,
                         testing::Values(CATALOGUE_ENTRY(AlarmOutputControl),
                                         CATALOGUE_ENTRY(AcsManualCaptureParam), CATALOGUE_ENTRY(DoorControl),
                                         CATALOGUE_ENTRY(DoorControlResult), CATALOGUE_ENTRY(DoorControlRsp),
                                         CATALOGUE_ENTRY(DoorStatusReq), CATALOGUE_ENTRY(DoorStatus),
                                         CATALOGUE_ENTRY(DoorStatusRsp), CATALOGUE_ENTRY(DoorControlRspData),
                                         CATALOGUE_ENTRY(DoorStatusRspData)),
                         catalogue::EntryName);

TEST(DoorAndAlarmOutputControl, EveryMessageHasTheKeysOfItsTable) {
    const std::string results = R"({"doorControlResultList":[{"guid":"","code":""}]})";
    const std::string statuses = R"({"doorStatusList":[{"guid":"","status":""}]})";
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(AlarmOutputControl), R"({"enable":false,"alarmOutPort":0})", "alarmOutputControl",
         CheckKind::Own},
        {CATALOGUE_ENTRY(AcsManualCaptureParam), R"({"pictureSize":0,"pictureQuality":0})",
         "acsManualCaptureParam"},
        {CATALOGUE_ENTRY(DoorControl), R"({"cmd":"","guidList":[""]})", "doorControl", CheckKind::Own},
        {CATALOGUE_ENTRY(DoorControlResult), R"({"guid":"","code":""})"},
        {CATALOGUE_ENTRY(DoorControlRsp), results},
        {CATALOGUE_ENTRY(DoorStatusReq), R"({"guidList":[""]})", "doorStatusReq", CheckKind::Own},
        {CATALOGUE_ENTRY(DoorStatus), R"({"guid":"","status":""})"},
        {CATALOGUE_ENTRY(DoorStatusRsp), statuses},
        {CATALOGUE_ENTRY(DoorControlRspData), Wrapped("doorControlRsp", results)},
        {CATALOGUE_ENTRY(DoorStatusRspData), Wrapped("doorStatusRsp", statuses)},
    });
}

TEST(DoorControl, ChecksCommandThenDoorsInOrder) {
    ExpectChecks<protocol::DoorControl>({
        {"", false, "cmd field not exist!"},
        {R"({"guidList": ["a"]})", false, "cmd field not exist!"},
        {R"({"cmd": 5, "guidList": ["a"]})", false, "cmd can't be empty!"},
        {R"({"cmd": "open", "guidList": ["a"]})", false, "Unknown cmd value."},
        {R"({"cmd": "OPEN"})", false, "guidList field not exist!"},
        {R"({"cmd": "OPEN", "guidList": "a"})", false, "guidList can't be empty!"},
        {R"({"cmd": "OPEN", "guidList": []})", false, "guidList can't be empty!"},
        {R"({"cmd": "OPEN", "guidList": [1]})", true, ""},
        {R"({"CMD": "OPEN", "GUIDLIST": ["a"]})", true, ""},
        {R"({"cmd": "CLOSE", "guidList": ["a"]})", true, ""},
        {R"({"cmd": "ALWAYSOPEN", "guidList": ["a"]})", true, ""},
        {R"({"cmd": "ALWAYSCLOSE", "guidList": ["a", "a"]})", true, ""},
    });
}

TEST(DoorControl, ASecondInputKeepsTheCommandButReplacesTheDoors) {
    protocol::DoorControl control(ParseText(R"({"cmd": "OPEN", "guidList": ["a"]})").get());
    control.Parse(ParseText("{}").get());
    EXPECT_EQ(control.cmd, "OPEN");
    std::string error;
    EXPECT_FALSE(control.Check(error));
    EXPECT_EQ(error, "guidList can't be empty!");
}

TEST(DoorStatusReq, NeedsAtLeastOneDoor) {
    ExpectChecks<protocol::DoorStatusReq>({
        {"", false, "guidList field not exist!"},
        {R"({"guidList": []})", false, "guidList can't be empty!"},
        {R"({"guidList": [""]})", true, ""},
    });
}

TEST(AlarmOutputControl, NeedsOnlyTheEnableFlag) {
    ExpectChecks<protocol::AlarmOutputControl>({
        {R"({"alarmOutPort": 2})", false, "enable field not exist!"},
        {R"({"enable": false})", true, ""},
        {R"({"Enable": "yes", "alarmOutPort": -1})", true, ""},
    });
}

TEST(DoorControlRspData, CarriesOneResultPerDoor) {
    const protocol::DoorControlRspData data(
        ParseText(R"({"doorControlRsp": {"doorControlResultList": [{"guid": "a", "code": "0"}, {}]}})")
            .get());
    EXPECT_EQ(Build(data), R"({"doorControlRsp":{"doorControlResultList":[{"guid":"a","code":"0"},)"
                           R"({"guid":"","code":""}]}})");
}

} // namespace
