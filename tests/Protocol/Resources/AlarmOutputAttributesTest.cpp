#include "Protocol/JSONStruct/HTTP/AlarmOutputAttributes.h"

#include "Protocol/MessageTestSupport.h"

#include <gmock/gmock.h>

namespace {

using namespace protocoltest;
using testing::UnorderedElementsAre;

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
