#include "Protocol/JSONStruct/HTTP/Relays.h"

#include "CatalogueHarness.h"
#include "RequestCheck.h"

#include <gmock/gmock.h>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using catalogue::CheckKind;
using catalogue::Wrapped;
using resourcetest::ExpectChecks;
using resourcetest::kEarlierError;
using testing::ElementsAre;

INSTANTIATE_TEST_SUITE_P(Relays, CatalogueMessage,
                         testing::Values(CATALOGUE_ENTRY(RelayControl), CATALOGUE_ENTRY(RelayControlResult),
                                         CATALOGUE_ENTRY(RelayStatusReq), CATALOGUE_ENTRY(RelayStatus),
                                         CATALOGUE_ENTRY(RelayControlRsp),
                                         CATALOGUE_ENTRY(RelayControlRspData),
                                         CATALOGUE_ENTRY(RelayStatusRsp),
                                         CATALOGUE_ENTRY(RelayStatusRspData)),
                         catalogue::EntryName);

TEST(Relays, EveryMessageHasTheKeysOfItsTable) {
    const std::string results = R"({"relayControlResultList":[{"no":0,"code":""}]})";
    const std::string statuses = R"({"relayStatusList":[{"no":0,"name":"","status":"","linkageStatus":""}]})";
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(RelayControl), R"({"cmd":"","noList":[0]})", "relayControl", CheckKind::Own},
        {CATALOGUE_ENTRY(RelayControlResult), R"({"no":0,"code":""})"},
        {CATALOGUE_ENTRY(RelayStatusReq), R"({"noList":[0]})", "relayStatusReq"},
        {CATALOGUE_ENTRY(RelayStatus), R"({"no":0,"name":"","status":"","linkageStatus":""})"},
        {CATALOGUE_ENTRY(RelayControlRsp), results},
        {CATALOGUE_ENTRY(RelayControlRspData), Wrapped("relayControlRsp", results)},
        {CATALOGUE_ENTRY(RelayStatusRsp), statuses},
        {CATALOGUE_ENTRY(RelayStatusRspData), Wrapped("relayStatusRsp", statuses)},
    });
}

TEST(RelayControl, ChecksCommandThenRelayNumbersInOrder) {
    ExpectChecks<protocol::RelayControl>({
        {"", false, "cmd field not exist!"},
        {R"({"cmd": 1, "noList": [1]})", false, "cmd can't be empty!"},
        {R"({"cmd": "OPEN", "noList": [1]})", false, "Unknown cmd value."},
        {R"({"CMD": "open"})", false, "noList field not exist!"},
        {R"({"cmd": "open", "noList": []})", false, "noList can't be empty!"},
        {R"({"cmd": "open", "noList": 3})", false, "noList can't be empty!"},
        {R"({"cmd": "open", "noList": "3"})", false, "noList can't be empty!"},
        {R"({"cmd": "close", "noList": ["x"]})", true, ""},
        {R"({"cmd": "open", "noList": [0, -2, 0]})", true, ""},
    });
}

TEST(RelayControl, AListLostToASecondInputFailsThoughItsKeyWasSeen) {
    protocol::RelayControl control(ParseText(R"({"cmd": "open", "noList": [1]})").get());
    control.Parse(ParseText("{}").get());
    std::string error;
    EXPECT_FALSE(control.Check(error));
    EXPECT_EQ(error, "noList can't be empty!");
}

TEST(RelayStatusReq, TakesAnyInputAndWritesItsNumbers) {
    ExpectChecks<protocol::RelayStatusReq>({{"", true, kEarlierError}});
    EXPECT_EQ(Build(protocol::RelayStatusReq()), R"({"noList":[]})");
    const protocol::RelayStatusReq request(ParseText(R"({"noList": [3, "x", 1.9]})").get());
    EXPECT_THAT(request.noList, ElementsAre(3, 0, 1));
    EXPECT_EQ(Build(request), R"({"noList":[3,0,1]})");
}

TEST(RelayStatusRspData, WritesEveryKeyOfEachRelay) {
    const protocol::RelayStatusRspData data(
        ParseText(R"({"relayStatusRsp": {"relayStatusList": [{"no": 2, "status": "on"}]}})").get());
    EXPECT_EQ(Build(data), R"({"relayStatusRsp":{"relayStatusList":[{"no":2,"name":"","status":"on",)"
                           R"("linkageStatus":""}]}})");
}

} // namespace
