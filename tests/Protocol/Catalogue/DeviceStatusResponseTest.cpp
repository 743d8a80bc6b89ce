#include "Protocol/JSONStruct/HTTP/DeviceStatusResponse.h"

#include "CatalogueHarness.h"

#include <gmock/gmock.h>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

INSTANTIATE_TEST_SUITE_P(
    DeviceStatusResponse, CatalogueMessage,
    testing::Values(CATALOGUE_ENTRY(DoorS), CATALOGUE_ENTRY(HostS), CATALOGUE_ENTRY(CardReaderS),
                    CATALOGUE_ENTRY(AlarmOutputS), CATALOGUE_ENTRY(AlarmInputS), CATALOGUE_ENTRY(EventS),
                    CATALOGUE_ENTRY(DoorSafeS), CATALOGUE_ENTRY(DefenceS), CATALOGUE_ENTRY(GateHostNumberS),
                    CATALOGUE_ENTRY(GateAllS), CATALOGUE_ENTRY(GateRayS), CATALOGUE_ENTRY(GateDeviceS),
                    CATALOGUE_ENTRY(DeviceStatusResponse)
                        .Unrecorded({"doorState", "hostState", "cardReaderState", "alarmOutputState",
                                     "alarmInputState", "eventState", "doorSafeState", "defenceState",
                                     "gateHostNumberState", "gateAllState", "gateRayState",
                                     "gateDeviceState"})),
    catalogue::EntryName);

TEST(DeviceStatusResponse, EveryMessageHasTheKeysOfItsTable) {
    const std::string door = R"({"index":0,"doorStatus":0,"lockStauts":0,"magnetic":0})";
    const std::string host = R"({"name":"","value":0})";
    const std::string cardReader = R"({"index":0,"cardNum":0,"onlineStatus":0,"antiDismantleStatus":0,)"
                                   R"("verifyMode":0,"netReaderOnlineStatus":0})";
    const std::string alarmOutput = R"({"index":0,"AlarmOutStatus":0})";
    const std::string alarmInput = R"({"index":0,"setUpStatus":0,"alarmIn":0})";
    const std::string event = R"({"index":0,"caseIn":0})";
    const std::string doorSafe = R"({"index":0,"online":0,"desmantel":0})";
    const std::string defence = R"({"index":0,"ip":"","type":0})";
    const std::string gate = R"({"name":"","value":""})";
    const std::string status =
        R"({"doorState":[)" + door + R"(],"hostState":[)" + host + R"(],"cardReaderState":[)" + cardReader +
        R"(],"alarmOutputState":[)" + alarmOutput + R"(],"alarmInputState":[)" + alarmInput +
        R"(],"eventState":[)" + event + R"(],"doorSafeState":[)" + doorSafe + R"(],"defenceState":[)" +
        defence + R"(],"gateHostNumberState":[)" + gate + R"(],"gateAllState":[)" + gate +
        R"(],"gateRayState":[)" + gate + R"(],"gateDeviceState":[)" + gate + R"(],"supportStatus":[""]})";
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(DeviceStatusResponse), status, "deviceStatusResponse"},
        {CATALOGUE_ENTRY(DoorS), door, "doorS"},
        {CATALOGUE_ENTRY(HostS), host, "hostS"},
        {CATALOGUE_ENTRY(CardReaderS), cardReader, "cardReaderS"},
        {CATALOGUE_ENTRY(AlarmOutputS), alarmOutput, "alarmOutputS"},
        {CATALOGUE_ENTRY(AlarmInputS), alarmInput, "alarmInputS"},
        {CATALOGUE_ENTRY(EventS), event, "eventS"},
        {CATALOGUE_ENTRY(DoorSafeS), doorSafe, "doorSafeS"},
        {CATALOGUE_ENTRY(DefenceS), defence, "defenceS"},
        {CATALOGUE_ENTRY(GateHostNumberS), gate, "gateHostNumberS"},
        {CATALOGUE_ENTRY(GateAllS), gate, "gateAllS"},
        {CATALOGUE_ENTRY(GateRayS), gate, "gateRayS"},
        {CATALOGUE_ENTRY(GateDeviceS), gate, "gateDeviceS"},
    });
}

TEST(DeviceStatusResponse, RecordsOnlyTheSupportedStatusesAsPresent) {
    protocol::DeviceStatusResponse status(
        ParseText(R"({"doorState": [{"index": 1, "LOCKSTAUTS": 2, "lockStatus": 3}]})").get());
    EXPECT_TRUE(status.existFields.empty());
    ASSERT_EQ(status.doorState.size(), 1U);
    EXPECT_EQ(status.doorState[0].lockStauts, 2);
    EXPECT_THAT(status.doorState[0].existFields, UnorderedElementsAre("index", "lockStauts"));

    status.Parse(ParseText(R"({"supportStatus": 5})").get());
    EXPECT_TRUE(status.doorState.empty());
    EXPECT_TRUE(status.supportStatus.empty());
    EXPECT_THAT(status.existFields, UnorderedElementsAre("supportStatus"));
}

TEST(DeviceStatusResponse, WritesAllThirteenListsInOrder) {
    EXPECT_THAT(Keys(Own(protocol::DeviceStatusResponse().Serialize()).get()),
                ElementsAre("doorState", "hostState", "cardReaderState", "alarmOutputState",
                            "alarmInputState", "eventState", "doorSafeState", "defenceState",
                            "gateHostNumberState", "gateAllState", "gateRayState", "gateDeviceState",
                            "supportStatus"));
}

TEST(DeviceStatusResponse, ReadsEachValueAsItsItemDeclaresIt) {
    const protocol::DeviceStatusResponse status(ParseText(R"({
        "hostState": [{"name": "cpu", "value": "42"}],
        "gateRayState": [{"name": "ray", "value": 1}],
        "alarmOutputState": [{"alarmOutStatus": 1}],
        "doorSafeState": [{"online": 2, "desmantel": 1, "dismantle": 5}],
        "eventState": [7, {}],
        "supportStatus": ["door", 3, null]
    })")
                                                    .get());
    EXPECT_EQ(status.hostState[0].value, 0);
    EXPECT_EQ(status.gateRayState[0].value, "");
    EXPECT_THAT(status.gateRayState[0].existFields, UnorderedElementsAre("name", "value"));
    EXPECT_EQ(status.alarmOutputState[0].alarmOutStatus, 1);
    EXPECT_EQ(status.doorSafeState[0].desmantel, 1);
    EXPECT_THAT(status.supportStatus, ElementsAre("door", "", ""));

    const Tree built = Own(status.Serialize());
    EXPECT_EQ(Print(cJSON_GetObjectItemCaseSensitive(built.get(), "alarmOutputState")),
              R"([{"index":0,"AlarmOutStatus":1}])");
    EXPECT_EQ(Print(cJSON_GetObjectItemCaseSensitive(built.get(), "doorSafeState")),
              R"([{"index":0,"online":2,"desmantel":1}])");
    EXPECT_EQ(Print(cJSON_GetObjectItemCaseSensitive(built.get(), "eventState")),
              R"([{"index":0,"caseIn":0},{"index":0,"caseIn":0}])");
}

// Every text member of the items reads a value that is not a JSON string as "" and still counts it as
// present; the host's integer value reads a string of digits as 0.
template <class Item> void ExpectGuardedReading(const std::string& input, const std::string& built) {
    const Tree tree = ParseText(input);
    const Item item(tree.get());
    EXPECT_EQ(Build(item), built) << input;
    const std::vector<std::string> given = Keys(tree.get());
    EXPECT_EQ(item.existFields, std::unordered_set<std::string>(given.begin(), given.end())) << input;
}

TEST(DeviceStatusResponse, EveryTextOfTheItemsIsReadGuarded) {
    using namespace protocol;
    const std::string gate = R"({"name": 1, "value": 2})";
    const std::string gateBuilt = R"({"name":"","value":""})";
    ExpectGuardedReading<HostS>(R"({"name": 1, "value": "42"})", R"({"name":"","value":0})");
    ExpectGuardedReading<GateHostNumberS>(gate, gateBuilt);
    ExpectGuardedReading<GateAllS>(gate, gateBuilt);
    ExpectGuardedReading<GateRayS>(gate, gateBuilt);
    ExpectGuardedReading<GateDeviceS>(gate, gateBuilt);
    ExpectGuardedReading<DefenceS>(R"({"ip": true, "type": "3"})", R"({"index":0,"ip":"","type":0})");
}

} // namespace
