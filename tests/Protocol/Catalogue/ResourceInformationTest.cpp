#include "Protocol/JSONStruct/HTTP/ResourceInformation.h"

#include "CatalogueHarness.h"

#include <gmock/gmock.h>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using catalogue::Wrapped;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

INSTANTIATE_TEST_SUITE_P(ResourceInformation, CatalogueMessage,
                         testing::Values(CATALOGUE_ENTRY(AlarmInputInfo), CATALOGUE_ENTRY(DoorInfo),
                                         CATALOGUE_ENTRY(CardReaderInfo), CATALOGUE_ENTRY(LaneControllerInfo),
                                         CATALOGUE_ENTRY(RelayInfo), CATALOGUE_ENTRY(AlarmInputInfoData),
                                         CATALOGUE_ENTRY(DoorInfoData), CATALOGUE_ENTRY(CardReaderInfoData),
                                         CATALOGUE_ENTRY(LaneControllerInfoData),
                                         CATALOGUE_ENTRY(RelayInfoData)),
                         catalogue::EntryName);

TEST(ResourceInformation, EveryMessageHasTheKeysOfItsTable) {
    const std::string alarmInput = R"({"type":0,"name":"","no":0,"online":false})";
    const std::string door = R"({"guid":"","name":"","no":0,"online":false,"location":""})";
    const std::string cardReader = R"({"guid":"","name":"","no":0,"online":false,"doorNo":0})";
    const std::string laneController = R"({"guid":"","name":"","no":0,"online":false})";
    const std::string relay = R"({"guid":"","name":"","no":0,"type":0,"online":false,"distractNo":0})";
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(AlarmInputInfo), alarmInput},
        {CATALOGUE_ENTRY(DoorInfo), door},
        {CATALOGUE_ENTRY(CardReaderInfo), cardReader},
        {CATALOGUE_ENTRY(LaneControllerInfo), laneController},
        {CATALOGUE_ENTRY(RelayInfo), relay},
        {CATALOGUE_ENTRY(AlarmInputInfoData), Wrapped("alarmInputInfo", alarmInput)},
        {CATALOGUE_ENTRY(DoorInfoData), Wrapped("doorInfo", door)},
        {CATALOGUE_ENTRY(CardReaderInfoData), Wrapped("cardReaderInfo", cardReader)},
        {CATALOGUE_ENTRY(LaneControllerInfoData), Wrapped("laneControllerInfo", laneController)},
        {CATALOGUE_ENTRY(RelayInfoData), Wrapped("relayInfo", relay)},
    });
}

TEST(AlarmInputInfo, HasNoGuid) {
    const protocol::AlarmInputInfo info(ParseText(R"({"guid": "g", "type": 2, "No": 4})").get());
    EXPECT_THAT(info.existFields, UnorderedElementsAre("type", "no"));
    EXPECT_EQ(Build(info), R"({"type":2,"name":"","no":4,"online":false})");
}

TEST(RelayInfo, WritesTheTypeBetweenNumberAndOnlineState) {
    EXPECT_THAT(Keys(Own(protocol::RelayInfo().Serialize()).get()),
                ElementsAre("guid", "name", "no", "type", "online", "distractNo"));
}

TEST(ResourceInformation, ReadsTheOnlineFlagOnlyFromTrueOrOne) {
    for (const auto& [value, online] :
         {std::pair{"1", true}, {"true", true}, {"2", false}, {"\"true\"", false}, {"0.5", false}}) {
        const protocol::CardReaderInfo info(ParseText(std::string(R"({"online": )") + value + "}").get());
        EXPECT_EQ(info.online, online) << value;
        EXPECT_THAT(info.existFields, UnorderedElementsAre("online"));
    }
}

TEST(DoorInfoData, WritesTheWholeRecordAndOverlaysASecondInput) {
    protocol::DoorInfoData data;
    EXPECT_EQ(Build(data), R"({"doorInfo":{"guid":"","name":"","no":0,"online":false,"location":""}})");
    data.Parse(ParseText(R"({"doorInfo": {"GUID": "g", "name": "Gate", "location": "north"}})").get());
    data.Parse(ParseText(R"({"doorInfo": {"name": "Back gate", "online": true}})").get());
    EXPECT_EQ(Build(data),
              R"({"doorInfo":{"guid":"g","name":"Back gate","no":0,"online":true,"location":"north"}})");
    data.Parse(ParseText(R"({"doorInfo": 3})").get());
    EXPECT_EQ(data.doorInfo.name, "Back gate");
}

} // namespace
