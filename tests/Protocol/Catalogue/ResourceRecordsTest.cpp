/*
 * Checks the resource record messages against literal JSON. The listed types first run through the
 * shared CatalogueMessage suite and are compared with the expected strings of catalogue::records;
 * the later tests pin down key order, key case, value conversion and list replacement. JSON text
 * goes through ParseText into a constructor or Parse, and comes back through Serialize, whose tree
 * is given to Own before its keys are examined. The tests share no objects, so they can run in any
 * order.
 */
#include "Protocol/JSONStruct/HTTP/ResourceRecords.h"

#include "CatalogueHarness.h"
#include "RecordShapes.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The same fourteen types stand in the key table of the next test. A new record has to be entered
// in both places to get both the general checks and the comparison with its literal keys.
INSTANTIATE_TEST_SUITE_P(ResourceRecords, CatalogueMessage,
                         testing::Values(CATALOGUE_ENTRY(Channel), CATALOGUE_ENTRY(Task),
                                         CATALOGUE_ENTRY(AlarmInput), CATALOGUE_ENTRY(AlarmOutput),
                                         CATALOGUE_ENTRY(Radar), CATALOGUE_ENTRY(LaneController),
                                         CATALOGUE_ENTRY(Partition), CATALOGUE_ENTRY(Door),
                                         CATALOGUE_ENTRY(CardReader), CATALOGUE_ENTRY(Relay),
                                         CATALOGUE_ENTRY(Zone), CATALOGUE_ENTRY(SwitchPort),
                                         CATALOGUE_ENTRY(PortListData), CATALOGUE_ENTRY(RelativeChannel)),
                         catalogue::EntryName);

TEST(ResourceRecords, EveryMessageHasTheKeysOfItsTable) {
    using namespace catalogue::records;
    // The two list messages are expected with one element each, a whole SwitchPort and a 0, so
    // that the form of an element is compared as well as the key of the list.
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(Channel), kChannel},
        {CATALOGUE_ENTRY(Task), kTask},
        {CATALOGUE_ENTRY(AlarmInput), kAlarmInput},
        {CATALOGUE_ENTRY(AlarmOutput), kAlarmOutput},
        {CATALOGUE_ENTRY(Radar), kRadar},
        {CATALOGUE_ENTRY(LaneController), kLaneController},
        {CATALOGUE_ENTRY(Partition), kPartition},
        {CATALOGUE_ENTRY(Door), kDoor},
        {CATALOGUE_ENTRY(CardReader), kCardReader},
        {CATALOGUE_ENTRY(Relay), kRelay},
        {CATALOGUE_ENTRY(Zone), kZone},
        {CATALOGUE_ENTRY(SwitchPort), kSwitchPort},
        {CATALOGUE_ENTRY(PortListData), R"({"portList":[)" + kSwitchPort + "]}"},
        {CATALOGUE_ENTRY(RelativeChannel), R"({"RelativeChannelStatus":[0]})"},
    });
}

// ElementsAre and the vector comparison both depend on order, so moving a key fails here even
// though the set of keys stays the same.
TEST(ResourceRecords, WriteTheirKeysInTheOrderPeersExpect) {
    // AlarmOutput, Radar, LaneController and Partition write exactly these four keys, so one
    // vector serves them all.
    const std::vector<std::string> numbered = {"guid", "name", "no", "online"};
    // The place of "type" differs between records: it comes first in Channel and AlarmInput but
    // fourth in Relay and SwitchPort, so no common order can be assumed.
    EXPECT_THAT(Keys(Own(protocol::Channel().Serialize()).get()),
                ElementsAre("type", "guid", "name", "no", "enable", "online", "enablePicture"));
    EXPECT_THAT(Keys(Own(protocol::AlarmInput().Serialize()).get()),
                ElementsAre("type", "guid", "name", "no", "online"));
    EXPECT_THAT(Keys(Own(protocol::Relay().Serialize()).get()),
                ElementsAre("guid", "name", "no", "type", "online", "distractNo"));
    EXPECT_THAT(Keys(Own(protocol::SwitchPort().Serialize()).get()),
                ElementsAre("guid", "name", "no", "type"));
    EXPECT_THAT(Keys(Own(protocol::Task().Serialize()).get()),
                ElementsAre("guid", "name", "ID", "monitorPointIndex", "channelNo"));
    EXPECT_THAT(Keys(Own(protocol::Door().Serialize()).get()),
                ElementsAre("guid", "name", "no", "online", "location"));
    EXPECT_THAT(Keys(Own(protocol::CardReader().Serialize()).get()),
                ElementsAre("guid", "name", "no", "online", "doorNo"));
    EXPECT_THAT(Keys(Own(protocol::Zone().Serialize()).get()),
                ElementsAre("guid", "name", "no", "online", "partitionNo", "detectorType"));
    EXPECT_EQ(Keys(Own(protocol::AlarmOutput().Serialize()).get()), numbered);
    EXPECT_EQ(Keys(Own(protocol::Radar().Serialize()).get()), numbered);
    EXPECT_EQ(Keys(Own(protocol::LaneController().Serialize()).get()), numbered);
    EXPECT_EQ(Keys(Own(protocol::Partition().Serialize()).get()), numbered);
}

TEST(ResourceRecords, CapitalisedKeysAnswerToAnyCaseAndAreWrittenAsTheyStand) {
    // "id" finds the key "ID", and the presence set holds the spelling of the message, not that of
    // the input. monitorPointIndex is a text, so the number 3 leaves it empty, yet the key is
    // still recorded.
    const protocol::Task task(ParseText(R"({"id": "t-7", "MONITORPOINTINDEX": 3})").get());
    EXPECT_EQ(task.iD, "t-7");
    EXPECT_EQ(task.monitorPointIndex, "");
    EXPECT_THAT(task.existFields, UnorderedElementsAre("ID", "monitorPointIndex"));
    EXPECT_EQ(Build(task), R"({"guid":"","name":"","ID":"t-7","monitorPointIndex":"","channelNo":0})");

    // The elements are converted one by one: 3 stays 3, "x" gives 0, true gives 1 and 2.7 is cut
    // to 2. No element is dropped, so positions in the list are kept.
    const protocol::RelativeChannel relative(
        ParseText(R"({"relativeChannelStatus": [3, "x", true, 2.7]})").get());
    EXPECT_THAT(relative.relativeChannelStatus, ElementsAre(3, 0, 1, 2));
    EXPECT_THAT(relative.existFields, UnorderedElementsAre("RelativeChannelStatus"));
    EXPECT_EQ(Build(relative), R"({"RelativeChannelStatus":[3,0,1,2]})");
}

TEST(Zone, CarriesTheDetectorTypeAsText) {
    const protocol::Zone named(ParseText(R"({"detectorType": "smoke", "partitionNo": 2})").get());
    EXPECT_EQ(named.detectorType, "smoke");
    EXPECT_EQ(Build(named),
              R"({"guid":"","name":"","no":0,"online":false,"partitionNo":2,"detectorType":"smoke"})");

    // A numeric detectorType is not turned into "4": the member stays empty while the key counts
    // as present.
    const protocol::Zone numbered(ParseText(R"({"detectorType": 4})").get());
    EXPECT_EQ(numbered.detectorType, "");
    EXPECT_THAT(numbered.existFields, UnorderedElementsAre("detectorType"));
    // The temporary tree lives until the comparison is finished, so the text borrowed from it is
    // still valid when it is read.
    EXPECT_EQ(cJSON_GetStringValue(cJSON_GetObjectItem(Own(numbered.Serialize()).get(), "detectorType")),
              std::string());
}

TEST(ResourceLists, AreReplacedByEveryParseOfANode) {
    protocol::PortListData ports(ParseText(R"({"portList": [{"no": 1, "type": 3}, {"no": 2}]})").get());
    ASSERT_EQ(ports.portList.size(), 2U);
    EXPECT_EQ(ports.portList[0].type, 3);
    // A null node leaves the list alone, whereas the real node below, which merely lacks the key,
    // empties it. Callers can therefore pass null without losing earlier data.
    ports.Parse(nullptr);
    EXPECT_EQ(ports.portList.size(), 2U);
    ports.Parse(ParseText(R"({"other": []})").get());
    EXPECT_TRUE(ports.portList.empty());

    // The list of integers follows the same two rules as the list of records: null keeps [1], an
    // empty object clears it.
    protocol::RelativeChannel relative(ParseText(R"({"RelativeChannelStatus": [1]})").get());
    relative.Parse(nullptr);
    EXPECT_THAT(relative.relativeChannelStatus, ElementsAre(1));
    relative.Parse(ParseText("{}").get());
    EXPECT_TRUE(relative.relativeChannelStatus.empty());
}

} // namespace
