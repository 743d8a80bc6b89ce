#include "Protocol/JSONStruct/HTTP/Arming.h"

#include "CatalogueHarness.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;

INSTANTIATE_TEST_SUITE_P(Arming, CatalogueMessage,
                         testing::Values(CATALOGUE_ENTRY(Guard), CATALOGUE_ENTRY(DeviceGuard),
                                         CATALOGUE_ENTRY(GuardResult), CATALOGUE_ENTRY(GuardResultListData),
                                         CATALOGUE_ENTRY(DeviceGuardState),
                                         CATALOGUE_ENTRY(DeviceGuardStateListData)),
                         catalogue::EntryName);

TEST(Arming, EveryMessageHasTheKeysOfItsTable) {
    const std::string guard = R"({"deviceGuid":"","autoGuard":false})";
    const std::string guardResult = R"({"deviceGuid":"","guard":false,"errorCode":""})";
    const std::string guardState =
        R"({"guid":"","name":"","deviceCategory":0,"autoGuard":false,"guard":false,"code":""})";
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(Guard), guard, "guard"},
        {CATALOGUE_ENTRY(DeviceGuard), R"({"guardList":[)" + guard + "]}", "deviceGuard"},
        {CATALOGUE_ENTRY(GuardResult), guardResult},
        {CATALOGUE_ENTRY(DeviceGuardState), guardState},
        {CATALOGUE_ENTRY(GuardResultListData), R"({"guardResultList":[)" + guardResult + "]}"},
        {CATALOGUE_ENTRY(DeviceGuardStateListData), R"({"deviceGuardStateList":[)" + guardState + "]}"},
    });
}

TEST(DeviceGuard, CarriesItsDevicesAsPlainObjects) {
    protocol::DeviceGuard request(
        ParseText(R"({"guardList": [{"deviceGuid": "d1", "autoGuard": 1}, {"deviceGuid": "d2"}]})").get());
    EXPECT_EQ(
        Build(request),
        R"({"guardList":[{"deviceGuid":"d1","autoGuard":true},{"deviceGuid":"d2","autoGuard":false}]})");
    std::string error = "kept";
    EXPECT_TRUE(request.Check(error));
    EXPECT_EQ(error, "kept");

    request.Parse(ParseText(R"({"other": 1})").get());
    EXPECT_TRUE(request.guardList.empty());
    EXPECT_STREQ(request.GetNodeName(), "deviceGuard");
    EXPECT_STREQ(protocol::Guard().GetNodeName(), "guard");
}

TEST(ArmingReplies, KeepTheirOwnNamesForTheResultCode) {
    EXPECT_EQ(Build(protocol::DeviceGuardState()),
              R"({"guid":"","name":"","deviceCategory":0,"autoGuard":false,"guard":false,"code":""})");
    const protocol::GuardResult result(
        ParseText(R"({"deviceGuid": "d1", "guard": true, "code": "68-1"})").get());
    EXPECT_EQ(result.errorCode, "");
    EXPECT_EQ(Build(result), R"({"deviceGuid":"d1","guard":true,"errorCode":""})");
}

} // namespace
