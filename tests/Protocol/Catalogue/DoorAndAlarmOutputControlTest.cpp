#include "Protocol/JSONStruct/HTTP/DoorAndAlarmOutputControl.h"

#include "CatalogueHarness.h"
#include "MessageTable.h"
#include "RequestCheck.h"

#include <gmock/gmock.h>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using resourcetest::ExpectChecks;
using resourcetest::Wrapped;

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
    resourcetest::ExpectTable({
        REQUEST_ROW(AlarmOutputControl, "alarmOutputControl", Own, R"({"enable":false,"alarmOutPort":0})"),
        REQUEST_ROW(AcsManualCaptureParam, "acsManualCaptureParam", Default,
                    R"({"pictureSize":0,"pictureQuality":0})"),
        REQUEST_ROW(DoorControl, "doorControl", Own, R"({"cmd":"","guidList":[""]})"),
        RESPONSE_ROW(DoorControlResult, R"({"guid":"","code":""})"),
        RESPONSE_ROW(DoorControlRsp, results),
        REQUEST_ROW(DoorStatusReq, "doorStatusReq", Own, R"({"guidList":[""]})"),
        RESPONSE_ROW(DoorStatus, R"({"guid":"","status":""})"),
        RESPONSE_ROW(DoorStatusRsp, statuses),
        RESPONSE_ROW(DoorControlRspData, Wrapped("doorControlRsp", results)),
        RESPONSE_ROW(DoorStatusRspData, Wrapped("doorStatusRsp", statuses)),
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
