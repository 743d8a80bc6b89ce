#include "Protocol/JSONStruct/HTTP/AlarmOutputAttributes.h"

#include "CatalogueHarness.h"

#include <gmock/gmock.h>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using catalogue::Wrapped;
using testing::UnorderedElementsAre;

INSTANTIATE_TEST_SUITE_P(AlarmOutputAttributes, CatalogueMessage,
                         testing::Values(CATALOGUE_ENTRY(AlarmOutputAttr),
                                         CATALOGUE_ENTRY(AlarmOutputStatusRsp),
                                         CATALOGUE_ENTRY(AlarmOutputAttrData),
                                         CATALOGUE_ENTRY(AlarmOutputStatusRspData)),
                         catalogue::EntryName);

TEST(AlarmOutputAttributes, EveryMessageHasTheKeysOfItsTable) {
    const std::string attributes = R"({"name":"","no":0,"online":false})";
    const std::string status = R"({"status":""})";
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(AlarmOutputAttr), attributes},
        {CATALOGUE_ENTRY(AlarmOutputStatusRsp), status},
        {CATALOGUE_ENTRY(AlarmOutputAttrData), Wrapped("alarmOutputAttr", attributes)},
        {CATALOGUE_ENTRY(AlarmOutputStatusRspData), Wrapped("alarmOutputStatusRsp", status)},
    });
}

TEST(AlarmOutputAttrData, WritesThePayloadEvenWhenTheKeyIsAbsent) {
    EXPECT_EQ(Build(protocol::AlarmOutputAttrData(ParseText("{}").get())),
              R"({"alarmOutputAttr":{"name":"","no":0,"online":false}})");
    const protocol::AlarmOutputAttrData data(
        ParseText(R"({"alarmOutputAttr": {"online": 1, "no": 4}})").get());
    EXPECT_EQ(Build(data), R"({"alarmOutputAttr":{"name":"","no":4,"online":true}})");
    EXPECT_FALSE(protocol::AlarmOutputAttr(ParseText(R"({"online": 2})").get()).online);
}

TEST(AlarmOutputStatusRsp, ANumberReadsAsEmptyTextButIsPresent) {
    const protocol::AlarmOutputStatusRspData data(
        ParseText(R"({"alarmOutputStatusRsp": {"status": 1}})").get());
    EXPECT_EQ(data.alarmOutputStatusRsp.status, "");
    EXPECT_THAT(data.alarmOutputStatusRsp.existFields, UnorderedElementsAre("status"));
}

} // namespace
