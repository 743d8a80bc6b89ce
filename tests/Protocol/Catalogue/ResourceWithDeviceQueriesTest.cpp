/*
 * Checks the query requests for channels, tasks, alarm inputs, zones, doors and card readers, and
 * the replies that pair such a record with its device. The expected JSON is put together from the
 * same record strings that the resource record tests use, so a changed record shows up in each
 * reply that carries it. The later tests parse twice into one message to separate the two rules
 * for old contents: nested messages are overlaid, lists are replaced. A template repeats the check
 * on non-object input for each nested member.
 */
#include "Protocol/JSONStruct/HTTP/ResourceWithDeviceQueries.h"

#include "CatalogueHarness.h"
#include "RecordShapes.h"

#include <gmock/gmock.h>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using catalogue::Wrapped;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// These 23 types are the same ones that the key table below lists; a new message belongs in both.
INSTANTIATE_TEST_SUITE_P(
    ResourceWithDeviceQueries, CatalogueMessage,
    testing::Values(CATALOGUE_ENTRY(ChannelQueryReq), CATALOGUE_ENTRY(TaskQueryReq),
                    CATALOGUE_ENTRY(AlarmInputQueryReq), CATALOGUE_ENTRY(ZoneQueryReq),
                    CATALOGUE_ENTRY(DoorQueryReq), CATALOGUE_ENTRY(CardReaderQueryReq),
                    CATALOGUE_ENTRY(ChannelParamReq), CATALOGUE_ENTRY(DownloadReq),
                    CATALOGUE_ENTRY(ChannelAndDeviceInfoRsp), CATALOGUE_ENTRY(TaskAndDeviceInfoRsp),
                    CATALOGUE_ENTRY(AlarmInputAndDeviceInfoRsp), CATALOGUE_ENTRY(ZoneAndDeviceInfoRsp),
                    CATALOGUE_ENTRY(DoorAndDeviceInfoRsp), CATALOGUE_ENTRY(CardReaderAndDeviceInfoRsp),
                    CATALOGUE_ENTRY(DeviceNameInfo), CATALOGUE_ENTRY(ChannelsAndDeviceInfoRsp),
                    CATALOGUE_ENTRY(ChannelAndDeviceInfoRspData), CATALOGUE_ENTRY(TaskAndDeviceInfoRspData),
                    CATALOGUE_ENTRY(AlarmInputAndDeviceInfoRspData),
                    CATALOGUE_ENTRY(ZoneAndDeviceInfoRspData), CATALOGUE_ENTRY(DoorAndDeviceInfoRspData),
                    CATALOGUE_ENTRY(CardReaderAndDeviceInfoRspData),
                    CATALOGUE_ENTRY(ChannelsAndDeviceInfoRspData)),
    catalogue::EntryName);

TEST(ResourceWithDeviceQueries, EveryMessageHasTheKeysOfItsTable) {
    // Five of the six queries consist of this flag alone. The alarm input query also has a type
    // and therefore spells out its own text.
    const std::string query = R"({"needDeviceResponse":false})";
    // The records that the replies carry, as the device's resource records and the device record write them.
    using namespace catalogue::records;
    // Builds the expected reply for one record: withDevice("door", kDoor) gives
    // {"door":<kDoor>,"deviceResponse":<kDeviceResponse>}. The record stands before the device,
    // which matters because the texts are compared as written.
    const auto withDevice = [](const char* key, const std::string& record) {
        return std::string(R"({")") + key + R"(":)" + record + R"(,"deviceResponse":)" + kDeviceResponse +
               "}";
    };
    // The reply for several channels differs from the others: it holds a list, and beside it a
    // short deviceNameInfo in place of the full deviceResponse.
    const std::string channels =
        R"({"channelList":[)" + kChannel + R"(],"deviceNameInfo":{"alias":"","deviceCategory":0}})";
    // The request rows carry a third text, the type's name with a small first letter, and the
    // reply rows leave it out. Each type ending in RspData is expected to hold the body of its
    // reply under one further key, which is why the same withDevice call appears twice for a
    // record.
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(ChannelQueryReq), query, "channelQueryReq"},
        {CATALOGUE_ENTRY(TaskQueryReq), query, "taskQueryReq"},
        {CATALOGUE_ENTRY(AlarmInputQueryReq), R"({"needDeviceResponse":false,"type":0})",
         "alarmInputQueryReq"},
        {CATALOGUE_ENTRY(ZoneQueryReq), query, "zoneQueryReq"},
        {CATALOGUE_ENTRY(DoorQueryReq), query, "doorQueryReq"},
        {CATALOGUE_ENTRY(CardReaderQueryReq), query, "cardReaderQueryReq"},
        {CATALOGUE_ENTRY(ChannelParamReq), R"({"needZeroChennel":false,"channelIdxList":[0]})",
         "channelParamReq"},
        {CATALOGUE_ENTRY(DownloadReq), R"({"url":""})", "downloadReq"},
        {CATALOGUE_ENTRY(ChannelAndDeviceInfoRsp), withDevice("channel", kChannel)},
        {CATALOGUE_ENTRY(TaskAndDeviceInfoRsp), withDevice("task", kTask)},
        {CATALOGUE_ENTRY(AlarmInputAndDeviceInfoRsp), withDevice("alarmInput", kAlarmInput)},
        {CATALOGUE_ENTRY(ZoneAndDeviceInfoRsp), withDevice("zone", kZone)},
        {CATALOGUE_ENTRY(DoorAndDeviceInfoRsp), withDevice("door", kDoor)},
        {CATALOGUE_ENTRY(CardReaderAndDeviceInfoRsp), withDevice("cardReader", kCardReader)},
        {CATALOGUE_ENTRY(ChannelsAndDeviceInfoRsp), channels},
        {CATALOGUE_ENTRY(DeviceNameInfo), R"({"alias":"","deviceCategory":0})"},
        {CATALOGUE_ENTRY(ChannelAndDeviceInfoRspData),
         Wrapped("channelAndDeviceInfoRsp", withDevice("channel", kChannel))},
        {CATALOGUE_ENTRY(TaskAndDeviceInfoRspData),
         Wrapped("taskAndDeviceInfoRsp", withDevice("task", kTask))},
        {CATALOGUE_ENTRY(AlarmInputAndDeviceInfoRspData),
         Wrapped("alarmInputAndDeviceInfoRsp", withDevice("alarmInput", kAlarmInput))},
        {CATALOGUE_ENTRY(ZoneAndDeviceInfoRspData),
         Wrapped("zoneAndDeviceInfoRsp", withDevice("zone", kZone))},
        {CATALOGUE_ENTRY(DoorAndDeviceInfoRspData),
         Wrapped("doorAndDeviceInfoRsp", withDevice("door", kDoor))},
        {CATALOGUE_ENTRY(CardReaderAndDeviceInfoRspData),
         Wrapped("cardReaderAndDeviceInfoRsp", withDevice("cardReader", kCardReader))},
        {CATALOGUE_ENTRY(ChannelsAndDeviceInfoRspData), Wrapped("channelsAndDeviceInfoRsp", channels)},
    });
}

TEST(ChannelParamReq, KnowsTheZeroChannelOnlyByItsOwnSpelling) {
    // Only the first entry names std::pair: that fixes the element type, with the text as a const
    // char*, and the other braces convert to it. The rows show that letter case is ignored but
    // spelling is not, and that the number 1 switches the flag on while 2 does not.
    for (const auto& [input, zero] : {std::pair{R"({"NEEDZEROCHENNEL": true})", true},
                                      {R"({"needZeroChannel": true})", false},
                                      {R"({"needZeroChennel": 1})", true},
                                      {R"({"needZeroChennel": 2})", false}}) {
        EXPECT_EQ(protocol::ChannelParamReq(ParseText(input).get()).needZeroChennel, zero) << input;
    }
    // The list is kept as it was sent, with its order and the repeated 3; nothing is sorted or
    // merged.
    const protocol::ChannelParamReq request(ParseText(R"({"channelIdxList": [3, 1, 3]})").get());
    EXPECT_THAT(request.channelIdxList, ElementsAre(3, 1, 3));
    EXPECT_EQ(Build(request), R"({"needZeroChennel":false,"channelIdxList":[3,1,3]})");
}

TEST(ResourceWithDeviceQueries, TheAlarmInputQueryWritesItsFlagBeforeTheType) {
    EXPECT_EQ(Build(protocol::AlarmInputQueryReq()), R"({"needDeviceResponse":false,"type":0})");
    // The text "true" is not a boolean, so the flag stays false, but the key is recorded. A
    // presence check alone therefore doesn't show that a usable value arrived.
    const protocol::DoorQueryReq text(ParseText(R"({"needDeviceResponse": "true"})").get());
    EXPECT_FALSE(text.needDeviceResponse);
    EXPECT_THAT(text.existFields, UnorderedElementsAre("needDeviceResponse"));
}

TEST(ChannelAndDeviceInfoRsp, CarriesTheWholeRecordsAtTheirDefaults) {
    // The tree has to be held in a variable, because the items looked up below are pointers into
    // it and are not owned by the caller.
    const Tree reply = Own(protocol::ChannelAndDeviceInfoRsp().Serialize());
    EXPECT_THAT(Keys(reply.get()), ElementsAre("channel", "deviceResponse"));
    // Nothing was parsed, yet both nested records are written in full, exactly as they would be on
    // their own. A receiver finds each key even in a reply that was never filled.
    EXPECT_EQ(Print(cJSON_GetObjectItemCaseSensitive(reply.get(), "channel")), Build(protocol::Channel()));
    EXPECT_EQ(Print(cJSON_GetObjectItemCaseSensitive(reply.get(), "deviceResponse")),
              Build(protocol::DeviceResponse()));
}

TEST(DoorAndDeviceInfoRsp, ASecondReplyOverlaysBothRecords) {
    protocol::DoorAndDeviceInfoRsp reply(
        ParseText(
            R"({"door": {"guid": "d", "name": "Gate"}, "deviceResponse": {"guid": "dev", "alias": "A"}})")
            .get());
    // Only door.name is replaced: "Gate" becomes "Back gate" while the guid "d" stays. The 5 is no
    // object, so the device keeps its alias "A". The presence set still holds both keys.
    reply.Parse(ParseText(R"({"door": {"name": "Back gate"}, "deviceResponse": 5})").get());
    EXPECT_EQ(reply.door.guid, "d");
    EXPECT_EQ(reply.door.name, "Back gate");
    EXPECT_EQ(reply.deviceResponse.alias, "A");
    EXPECT_THAT(reply.existFields, UnorderedElementsAre("door", "deviceResponse"));
}

// A message filled in every key, then given `key` holding something that is not an object: the member under
// the key keeps what it held, and a message that met only that item records the key with the member at its
// defaults.
template <class M> void ExpectNonObjectLeavesTheNestedMessage(const char* key) {
    // The values must differ from the defaults. With default values, a member that Parse had reset
    // would print the same as one it had kept, and the comparison below would prove nothing.
    const Tree filled =
        catalogue::WithDistinctValues(catalogue::FullShape(catalogue::MakeEntry<M>(key)).get(), 0);
    // One example of each JSON kind other than an object. "[{}]" makes sure that an object inside
    // an array is not taken for the member itself.
    for (const char* item : {"5", R"("text")", "true", "null", "[{}]"}) {
        const std::string input = std::string(R"({")") + key + R"(": )" + item + "}";
        // The message is built anew for each item, so the outcome of one input cannot carry over
        // into the next.
        M message(filled.get());
        const Tree before = Own(message.Serialize());
        message.Parse(ParseText(input).get());
        const Tree after = Own(message.Serialize());
        // Only the member under the key is compared, not the whole message, because Parse may
        // rightly change the rest: channelList, for example, is emptied when the input doesn't
        // contain it.
        EXPECT_EQ(Print(cJSON_GetObjectItemCaseSensitive(after.get(), key)),
                  Print(cJSON_GetObjectItemCaseSensitive(before.get(), key)))
            << input;
        // Starts from an empty message to see the other half of the rule: the key is recorded
        // although its value was unusable, and the output equals that of a message that parsed
        // nothing.
        const M fresh(ParseText(input).get());
        EXPECT_THAT(fresh.existFields, UnorderedElementsAre(key)) << input;
        EXPECT_EQ(Build(fresh), Build(M())) << input;
    }
}

// Twenty members are covered: the record in each of the six paired replies, the deviceResponse in
// the same six, the one deviceNameInfo, and the reply inside each of the seven types ending in
// RspData. A new nested member needs its own line, since the key is passed by hand.
TEST(ResourceWithDeviceQueries, ANonObjectItemLeavesEachNestedMessageAsItWas) {
    using namespace protocol;
    ExpectNonObjectLeavesTheNestedMessage<ChannelAndDeviceInfoRsp>("channel");
    ExpectNonObjectLeavesTheNestedMessage<TaskAndDeviceInfoRsp>("task");
    ExpectNonObjectLeavesTheNestedMessage<AlarmInputAndDeviceInfoRsp>("alarmInput");
    ExpectNonObjectLeavesTheNestedMessage<ZoneAndDeviceInfoRsp>("zone");
    ExpectNonObjectLeavesTheNestedMessage<DoorAndDeviceInfoRsp>("door");
    ExpectNonObjectLeavesTheNestedMessage<CardReaderAndDeviceInfoRsp>("cardReader");
    // The same six types again with their second member, since each nested key is looked up and
    // read separately.
    ExpectNonObjectLeavesTheNestedMessage<ChannelAndDeviceInfoRsp>("deviceResponse");
    ExpectNonObjectLeavesTheNestedMessage<TaskAndDeviceInfoRsp>("deviceResponse");
    ExpectNonObjectLeavesTheNestedMessage<AlarmInputAndDeviceInfoRsp>("deviceResponse");
    ExpectNonObjectLeavesTheNestedMessage<ZoneAndDeviceInfoRsp>("deviceResponse");
    ExpectNonObjectLeavesTheNestedMessage<DoorAndDeviceInfoRsp>("deviceResponse");
    ExpectNonObjectLeavesTheNestedMessage<CardReaderAndDeviceInfoRsp>("deviceResponse");
    // Only deviceNameInfo is tested for this type. Its channelList is a list and follows the
    // replacing rule, which the next test checks.
    ExpectNonObjectLeavesTheNestedMessage<ChannelsAndDeviceInfoRsp>("deviceNameInfo");
    ExpectNonObjectLeavesTheNestedMessage<ChannelAndDeviceInfoRspData>("channelAndDeviceInfoRsp");
    ExpectNonObjectLeavesTheNestedMessage<TaskAndDeviceInfoRspData>("taskAndDeviceInfoRsp");
    ExpectNonObjectLeavesTheNestedMessage<AlarmInputAndDeviceInfoRspData>("alarmInputAndDeviceInfoRsp");
    ExpectNonObjectLeavesTheNestedMessage<ZoneAndDeviceInfoRspData>("zoneAndDeviceInfoRsp");
    ExpectNonObjectLeavesTheNestedMessage<DoorAndDeviceInfoRspData>("doorAndDeviceInfoRsp");
    ExpectNonObjectLeavesTheNestedMessage<CardReaderAndDeviceInfoRspData>("cardReaderAndDeviceInfoRsp");
    ExpectNonObjectLeavesTheNestedMessage<ChannelsAndDeviceInfoRspData>("channelsAndDeviceInfoRsp");
}

TEST(ChannelsAndDeviceInfoRsp, ReplacesTheChannelsButOverlaysTheName) {
    // The 7 is not an object but still takes a place in the list, as a channel at its defaults.
    // The size is therefore 2, and the indices match those of the input.
    protocol::ChannelsAndDeviceInfoRsp reply(
        ParseText(R"({"channelList": [{"no": 1}, 7], "deviceNameInfo": {"alias": "A", "deviceCategory": 2}})")
            .get());
    ASSERT_EQ(reply.channelList.size(), 2U);
    EXPECT_EQ(reply.channelList[0].no, 1);
    EXPECT_EQ(Build(reply.channelList[1]), Build(protocol::Channel()));

    // One input shows both rules: the missing channelList empties the list, while deviceNameInfo
    // takes the new alias "B" and keeps the deviceCategory 2 from the first reply.
    reply.Parse(ParseText(R"({"deviceNameInfo": {"alias": "B"}})").get());
    EXPECT_TRUE(reply.channelList.empty());
    EXPECT_EQ(Build(reply.deviceNameInfo), R"({"alias":"B","deviceCategory":2})");
    EXPECT_EQ(Build(protocol::DeviceNameInfo()), R"({"alias":"","deviceCategory":0})");
}

} // namespace
