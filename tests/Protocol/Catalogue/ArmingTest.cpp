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

// Every message built without input writes its table: each key in its place, of its kind and with its
// default, spelt as peers spell it. Every request answers to its node name.
TEST(Arming, MessagesWriteTheirTablesWithTheirDefaults) {
    catalogue::ExpectDefaultBuilds({
        {CATALOGUE_ENTRY(Guard), R"({"deviceGuid":"","autoGuard":false})", "guard"},
        {CATALOGUE_ENTRY(DeviceGuard), R"({"guardList":[]})", "deviceGuard"},
        {CATALOGUE_ENTRY(GuardResult), R"({"deviceGuid":"","guard":false,"errorCode":""})"},
        {CATALOGUE_ENTRY(DeviceGuardState),
         R"({"guid":"","name":"","deviceCategory":0,"autoGuard":false,"guard":false,"code":""})"},
        {CATALOGUE_ENTRY(GuardResultListData), R"({"guardResultList":[]})"},
        {CATALOGUE_ENTRY(DeviceGuardStateListData), R"({"deviceGuardStateList":[]})"},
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
