#include "Protocol/JSONStruct/HTTP/PassThrough.h"

#include "MessageTestSupport.h"
#include "Protocol/JSONStruct/HTTP/ChannelInfo.h"
#include "Protocol/JSONStruct/HTTP/HTTPCommonJSONStruct.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <type_traits>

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

// Every message that the device pass-through, channel and SDK pass-through families hold, each with its
// node name (requests only) and its output when default-constructed: its keys in the order it writes them,
// each with its default.
struct MessageRow {
    const char* name;
    const char* nodeName;
    const char* defaults;
    // Constructs the message from the input, then gives its output and the keys its parse recorded.
    std::pair<std::string, std::set<std::string>> (*read)(const cJSON* input);
    std::string (*nodeNameOf)();
    // A default request's Check; null for the other messages.
    bool (*check)(std::string& error);
};

template <class M> MessageRow Row(const char* name, const char* nodeName, const char* defaults) {
    MessageRow row{name, nodeName, defaults, nullptr, nullptr, nullptr};
    row.read = [](const cJSON* input) {
        const M message(input);
        return std::make_pair(Build(message),
                              std::set<std::string>(message.existFields.begin(), message.existFields.end()));
    };
    row.nodeNameOf = [] {
        if constexpr (std::is_base_of_v<protocol::IInboundData, M>) {
            return std::string(M().GetNodeName());
        } else {
            return std::string();
        }
    };
    if constexpr (std::is_base_of_v<protocol::IInboundData, M>) {
        row.check = [](std::string& error) { return M().Check(error); };
    }
    return row;
}

#define MESSAGE_ROW(Type, nodeName, defaults) Row<protocol::Type>(#Type, nodeName, defaults)

constexpr const char* kSkyglintEye = R"({"type":0,"axisX":"","axisY":"","value":""})";

const std::vector<MessageRow>& MessageRows() {
    static const std::string channelInfo =
        std::string(R"({"name":"","type":0,"no":0,"enable":false,"online":false,"relatedServer":"",)"
                    R"("fishEyeType":0,"skyglintEye":)") +
        kSkyglintEye +
        R"(,"support":0,"support1":0,"support2":0,"support4":0,"multiStreamProto":0,"enablePicture":false,)"
        R"("enableAddInfo":false,"relatedDoorGUID":"","relatedDoorGroupGUID":"","streamKey":""})";
    static const std::string channelInfoData = R"({"channelInfo":)" + channelInfo + "}";
    static const std::string channelExtra =
        std::string(R"({"relatedServer":"","fishEyeType":0,"skyglintEyeInfo":)") + kSkyglintEye +
        R"(,"enablePicture":false,"enableAddInfo":false,"relatedDoorGUID":"","relatedDoorGroupGUID":""})";
    static const std::vector<MessageRow> rows = {
        MESSAGE_ROW(DravikPassThroughReq, "dravikPassThroughReq",
                    R"({"func":"","command":0,"resourceNo":0,"count":0,"outBufferLen":0,"condBuffer":"",)"
                    R"("condBufferEncoding":"raw","inBuffer":"","inBufferEncoding":"raw"})"),
        MESSAGE_ROW(DravikPassThroughRsp, nullptr,
                    R"({"outBuffer":"","outBufferEncoding":"","statusBuffer":"","statusBufferEncoding":""})"),
        MESSAGE_ROW(DravikPassThroughRspData, nullptr,
                    R"({"dravikPassThroughRsp":{"outBuffer":"","outBufferEncoding":"","statusBuffer":"",)"
                    R"("statusBufferEncoding":""}})"),
        MESSAGE_ROW(
            KorvexPassThroughReq, "korvexPassThroughReq",
            R"({"requestUrl":"","inBuffer":"","picBuffer":"","jsonBuffer":"","inBufferEncoding":"raw",)"
            R"("outBufferEncoding":"raw","recvTimeOut":15000,"numOfMultiPart":0,"forceEncrypt":false,)"
            R"("operateType":""})"),
        MESSAGE_ROW(KorvexPassThroughRsp, nullptr, R"({"outBuffer":"","statusBuffer":""})"),
        MESSAGE_ROW(KorvexPassThroughRspData, nullptr,
                    R"({"korvexPassThroughRsp":{"outBuffer":"","statusBuffer":""}})"),
        MESSAGE_ROW(UlvexPassThroughReq, "ulvexPassThroughReq",
                    R"({"command":0,"condBuffer":"","inBuffer":""})"),
        MESSAGE_ROW(UlvexPassThroughRsp, nullptr, R"({"outBuffer":"","statusBuffer":""})"),
        MESSAGE_ROW(UlvexPassThroughRspData, nullptr,
                    R"({"ulvexPassThroughRsp":{"outBuffer":"","statusBuffer":""}})"),
        MESSAGE_ROW(BatchSendData, "batchSendData", R"({"id":"","inBuffer":"","inBufferEncoding":"raw"})"),
        MESSAGE_ROW(BatchPassThroughReq, "batchPassThroughReq",
                    R"({"guid":"","flagGuid":"","cancel":false,"getPreviousData":false,"command":0,)"
                    R"("hasNext":false,"condBuffer":"","condBufferEncoding":"raw","maxResultNum":0,)"
                    R"("batchSendDataList":[]})"),
        MESSAGE_ROW(BatchReturnData, nullptr,
                    R"({"id":"","code":"0-0","outBuffer":"","outBufferEncoding":"","statusBuffer":"",)"
                    R"("statusBufferEncoding":""})"),
        MESSAGE_ROW(BatchPassThroughRsp, nullptr, R"({"guid":"","isFinish":false,"batchReturnDataList":[]})"),
        MESSAGE_ROW(BatchPassThroughRspData, nullptr,
                    R"({"batchPassThroughRsp":{"guid":"","isFinish":false,"batchReturnDataList":[]}})"),
        MESSAGE_ROW(CredCfgCond, "CredCfgCond", R"({"totalNum":0,"enableCardReader":""})"),
        MESSAGE_ROW(SkyglintEye, nullptr, kSkyglintEye),
        MESSAGE_ROW(ChannelInfo, nullptr, channelInfo.c_str()),
        MESSAGE_ROW(ChannelInfoData, nullptr, channelInfoData.c_str()),
        MESSAGE_ROW(SkyglintEyeInfo, "skyglintEyeInfo", kSkyglintEye),
        MESSAGE_ROW(ChannelExtra, "channelExtra", channelExtra.c_str()),
        MESSAGE_ROW(SdkPassThrough, "sdkPassThrough",
                    R"({"func":"","commandType":0,"channelNo":0,"inBufferBase64":""})"),
        MESSAGE_ROW(SdkPassThroughResponse, nullptr, R"({"outBufferBase64":""})"),
        MESSAGE_ROW(SdkPassThroughResponseData, nullptr,
                    R"({"sdkPassThroughResponse":{"outBufferBase64":""}})"),
    };
    return rows;
}

// A copy of the object with every scalar, in nested objects too, replaced by what `scalar` makes of it;
// arrays are copied as they are.
Tree Rebuild(const cJSON* object, const std::function<cJSON*(const cJSON* value)>& scalar) {
    Tree copy = Own(cJSON_CreateObject());
    for (const cJSON* child = object->child; child != nullptr; child = child->next) {
        cJSON* value = cJSON_IsObject(child)  ? Rebuild(child, scalar).release()
                       : cJSON_IsArray(child) ? cJSON_Duplicate(child, 1)
                                              : scalar(child);
        cJSON_AddItemToObject(copy.get(), child->string, value);
    }
    return copy;
}

// The requests pass their check when nothing was parsed; those with the common check leave the error as it
// was, and the two channel requests, which judge their codes, clear it first.
TEST(PassThroughFamilies, EveryMessageHasItsKeysDefaultsAndWriteOrder) {
    const std::set<std::string> ownCheck = {"SkyglintEyeInfo", "ChannelExtra"};
    for (const MessageRow& row : MessageRows()) {
        SCOPED_TRACE(row.name);
        const auto [output, recorded] = row.read(nullptr);
        EXPECT_EQ(output, row.defaults);
        EXPECT_TRUE(recorded.empty());
        EXPECT_EQ(row.nodeNameOf(), row.nodeName != nullptr ? row.nodeName : "");
        ASSERT_EQ(row.check != nullptr, row.nodeName != nullptr);
        if (row.check != nullptr) {
            std::string error = "earlier";
            EXPECT_TRUE(row.check(error));
            EXPECT_EQ(error, ownCheck.count(row.name) != 0 ? "" : "earlier");
        }
    }
}

// Every key is read into its own member and recorded under its literal: with a distinct value in every
// place, the output gives the input back. The flags follow the bits of their number over three passes, so
// that no two flags of a message are alike in every pass and each is true in one.
TEST(PassThroughFamilies, EveryKeyIsReadIntoItsOwnMemberAndRecorded) {
    constexpr int kFlagPasses = 3;
    for (const MessageRow& row : MessageRows()) {
        SCOPED_TRACE(row.name);
        const Tree shape = ParseText(row.defaults);
        std::set<std::string> keys;
        for (const cJSON* child = shape->child; child != nullptr; child = child->next) {
            keys.insert(child->string);
        }
        for (int pass = 0; pass < kFlagPasses; ++pass) {
            int number = 0;
            int flag = 0;
            const Tree input = Rebuild(shape.get(), [&](const cJSON* value) -> cJSON* {
                ++number;
                if (cJSON_IsBool(value)) {
                    return cJSON_CreateBool((((++flag) >> pass) & 1) != 0 ? 1 : 0);
                }
                if (cJSON_IsNumber(value)) {
                    return cJSON_CreateNumber(100 + number);
                }
                return cJSON_CreateString(
                    (std::string(value->string) + "-" + std::to_string(number)).c_str());
            });
            const auto [output, recorded] = row.read(input.get());
            EXPECT_EQ(output, Print(input.get())) << "pass " << pass;
            EXPECT_EQ(recorded, keys);
        }
    }
}

// A text given a number, an integer given a text and a flag given the text "true" read as "", 0 and false,
// and their keys still count as present.
TEST(PassThroughFamilies, AValueOfAnotherTypeReadsAsEmptyAndIsPresent) {
    for (const MessageRow& row : MessageRows()) {
        SCOPED_TRACE(row.name);
        const Tree shape = ParseText(row.defaults);
        const Tree input = Rebuild(shape.get(), [](const cJSON* value) -> cJSON* {
            return cJSON_IsString(value)   ? cJSON_CreateNumber(5)
                   : cJSON_IsNumber(value) ? cJSON_CreateString("7")
                                           : cJSON_CreateString("true");
        });
        const Tree expected = Rebuild(shape.get(), [](const cJSON* value) -> cJSON* {
            return cJSON_IsString(value)   ? cJSON_CreateString("")
                   : cJSON_IsNumber(value) ? cJSON_CreateNumber(0)
                                           : cJSON_CreateFalse();
        });
        const auto [output, recorded] = row.read(input.get());
        EXPECT_EQ(output, Print(expected.get()));
        EXPECT_EQ(recorded.size(), static_cast<std::size_t>(cJSON_GetArraySize(shape.get())));
    }
}

} // namespace
