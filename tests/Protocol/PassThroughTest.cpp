#include "Protocol/JSONStruct/HTTP/PassThrough.h"

#include "MessageTestSupport.h"
#include "Protocol/JSONStruct/HTTP/ChannelInfo.h"

#include <gmock/gmock.h>

namespace {

using namespace protocoltest;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(KorvexPassThroughReq, WritesItsOwnKeyOrderWithItsDefaults) {
    EXPECT_EQ(Build(protocol::KorvexPassThroughReq()),
              R"({"requestUrl":"","inBuffer":"","picBuffer":"","jsonBuffer":"","inBufferEncoding":"raw",)"
              R"("outBufferEncoding":"raw","recvTimeOut":15000,"numOfMultiPart":0,"forceEncrypt":false,)"
              R"("operateType":""})");
}

TEST(PassThroughRequests, RoundTripThroughTheirOwnTrees) {
    protocol::DravikPassThroughReq request;
    request.func = "QOLT_SDKChannelToKorvex";
    request.resourceNo = 33;
    request.condBuffer = "ZmFsc2U=";
    const protocol::DravikPassThroughReq copy(Own(request.Serialize()).get());
    EXPECT_EQ(copy.func, request.func);
    EXPECT_EQ(copy.resourceNo, 33);
    EXPECT_EQ(copy.condBuffer, "ZmFsc2U=");
    EXPECT_EQ(copy.inBufferEncoding, "raw");
    EXPECT_EQ(copy.existFields.size(), 9U);
    EXPECT_EQ(std::string(copy.GetNodeName()), "dravikPassThroughReq");
    EXPECT_EQ(std::string(protocol::CredCfgCond().GetNodeName()), "CredCfgCond");
}

TEST(PassThroughReplies, AWrapperWithoutItsKeyLeavesTheReplyUntouched) {
    protocol::KorvexPassThroughRspData reply;
    reply.Parse(ParseText(R"({"other": {"outBuffer": "x"}})").get());
    EXPECT_EQ(reply.korvexPassThroughRsp.outBuffer, "");
    EXPECT_TRUE(reply.korvexPassThroughRsp.existFields.empty());
    EXPECT_TRUE(reply.existFields.empty());

    reply.Parse(ParseText(R"({"korvexPassThroughRsp": {"outBuffer": "{}", "statusBuffer": 3}})").get());
    EXPECT_EQ(reply.korvexPassThroughRsp.outBuffer, "{}");
    EXPECT_EQ(reply.korvexPassThroughRsp.statusBuffer, "");
    EXPECT_THAT(reply.existFields, UnorderedElementsAre("korvexPassThroughRsp"));
}

TEST(BatchMessages, ElementsStartFromTheirDefaults) {
    const protocol::BatchPassThroughRsp reply(
        ParseText(R"({"batchReturnDataList": [{"id": "a", "code": "68-1"}, {"id": "b"}]})").get());
    ASSERT_EQ(reply.batchReturnDataList.size(), 2U);
    EXPECT_EQ(reply.batchReturnDataList[0].code, "68-1");
    EXPECT_EQ(reply.batchReturnDataList[1].id, "b");
    EXPECT_EQ(reply.batchReturnDataList[1].code, "0-0");

    protocol::BatchPassThroughReq request(
        ParseText(R"({"maxResultNum": 5, "batchSendDataList": [{"id": "1"}]})").get());
    request.Parse(ParseText("{}").get());
    EXPECT_EQ(request.maxResultNum, 5);
    EXPECT_TRUE(request.batchSendDataList.empty());
    EXPECT_THAT(request.existFields, UnorderedElementsAre("maxResultNum", "batchSendDataList"));
}

TEST(CredCfgCond, ReadsAFlagIntoItsTextMemberAsEmpty) {
    const protocol::CredCfgCond condition(ParseText(R"({"enableCardReader": true, "totalNum": 3})").get());
    EXPECT_EQ(condition.enableCardReader, "");
    EXPECT_EQ(condition.totalNum, 3);
}

TEST(ChannelInfoData, WritesTheWholeChannelRecordWithItsDefaults) {
    const Tree tree = Own(protocol::ChannelInfoData().Serialize());
    EXPECT_THAT(Keys(tree.get()), ElementsAre("channelInfo"));
    const cJSON* channel = cJSON_GetObjectItem(tree.get(), "channelInfo");
    EXPECT_THAT(Keys(channel), ElementsAre("name", "type", "no", "enable", "online", "relatedServer",
                                           "fishEyeType", "skyglintEye", "support", "support1", "support2",
                                           "support4", "multiStreamProto", "enablePicture", "enableAddInfo",
                                           "relatedDoorGUID", "relatedDoorGroupGUID", "streamKey"));
    EXPECT_EQ(Print(cJSON_GetObjectItem(channel, "skyglintEye")),
              R"({"type":0,"axisX":"","axisY":"","value":""})");

    const protocol::ChannelInfoData parsed(
        ParseText(
            R"({"channelInfo": {"name": "Gate 1", "no": 3, "skyglintEye": {"type": 1}, "streamKey": "k"}})")
            .get());
    EXPECT_EQ(parsed.channelInfo.name, "Gate 1");
    EXPECT_EQ(parsed.channelInfo.no, 3);
    EXPECT_EQ(parsed.channelInfo.skyglintEye.type, 1);
    EXPECT_EQ(parsed.channelInfo.streamKey, "k");
}

} // namespace
