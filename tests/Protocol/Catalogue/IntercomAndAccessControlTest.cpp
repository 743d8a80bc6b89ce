#include "Protocol/JSONStruct/HTTP/IntercomAndAccessControl.h"

#include "CatalogueHarness.h"
#include "RequestCheck.h"

#include <gmock/gmock.h>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using catalogue::CheckKind;
using resourcetest::ExpectChecks;
using testing::UnorderedElementsAre;

INSTANTIATE_TEST_SUITE_P(IntercomAndAccessControl, CatalogueMessage,
                         testing::Values(CATALOGUE_ENTRY(RoomNo), CATALOGUE_ENTRY(IntercomControl),
                                         CATALOGUE_ENTRY(DoorModification),
                                         CATALOGUE_ENTRY(CardReaderModification)),
                         catalogue::EntryName);

TEST(IntercomAndAccessControl, EveryMessageHasTheKeysOfItsTable) {
    const std::string room = R"({"period":0,"buildingNo":0,"unitNo":0,"floorNo":0,"roomNo":0})";
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(RoomNo), room, "roomNo"},
        {CATALOGUE_ENTRY(IntercomControl),
         R"({"controlMode":0,"cmdType":0,"sessionID":"","roomNo":)" + room + "}", "intercomControl"},
        {CATALOGUE_ENTRY(DoorModification), R"({"name":"","location":""})", "doorModification",
         CheckKind::Own},
        {CATALOGUE_ENTRY(CardReaderModification), R"({"name":""})", "cardReaderModification", CheckKind::Own},
    });
}

TEST(DoorModification, JudgesTheNameOnlyWhenItWasGiven) {
    const std::string name32(32, 'n');
    ExpectChecks<protocol::DoorModification>({
        {"", false, "no field exist!"},
        {"{}", false, "no field exist!"},
        {R"({"location": ""})", true, ""},
        {R"({"name": ""})", false, "name can't be empty!"},
        {R"({"name": 12, "location": "x"})", false, "name can't be empty!"},
        {R"({"name": ")" + name32 + R"("})", true, ""},
        {R"({"name": ")" + name32 + R"(n"})", false, "name not match format!"},
    });
}

TEST(DoorModification, JudgesPresenceByWhatWasParsedNotByMembers) {
    protocol::DoorModification door;
    door.name = "Gate";
    std::string error;
    EXPECT_FALSE(door.Check(error));
    EXPECT_EQ(error, "no field exist!");

    protocol::CardReaderModification reader;
    reader.name = "Reader";
    EXPECT_FALSE(reader.Check(error));
    EXPECT_EQ(error, "name field not exist!");
}

TEST(CardReaderModification, NeedsANameOfAnyLength) {
    ExpectChecks<protocol::CardReaderModification>({
        {"{}", false, "name field not exist!"},
        {R"({"name": ""})", false, "name can't be empty!"},
        {R"({"NAME": false})", false, "name can't be empty!"},
        {R"({"name": ")" + std::string(200, 'r') + R"("})", true, ""},
    });
}

TEST(IntercomControl, OverlaysTheRoomItAddresses) {
    protocol::IntercomControl control(ParseText(R"({"roomNo": {"roomNo": 302}, "sessionid": 9})").get());
    EXPECT_EQ(control.roomNo.roomNo, 302);
    EXPECT_EQ(control.sessionID, "");
    EXPECT_THAT(control.existFields, UnorderedElementsAre("roomNo", "sessionID"));
    EXPECT_THAT(control.roomNo.existFields, UnorderedElementsAre("roomNo"));

    control.Parse(ParseText(R"({"roomNo": {"floorNo": 3}, "cmdType": 1})").get());
    control.Parse(ParseText(R"({"controlMode": 2})").get());
    EXPECT_EQ(Build(control), R"({"controlMode":2,"cmdType":1,"sessionID":"",)"
                              R"("roomNo":{"period":0,"buildingNo":0,"unitNo":0,"floorNo":3,"roomNo":302}})");
}

} // namespace
