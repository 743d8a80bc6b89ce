/*
 * Checks the messages for the wiper control and for the Sms records: their keys, their
 * conversions, and the validity checks of the two requests that judge their own input. The
 * expected JSON is composed from four small record strings, which the list and wrapper messages
 * then enclose. ExpectChecks drives the validity tests with rows of input, expected verdict and
 * expected message. The wiper test instead parses three inputs into one object, so its later
 * expectations depend on what the earlier inputs left behind.
 */
#include "Protocol/JSONStruct/HTTP/StreamServersAndWiper.h"

#include "CatalogueHarness.h"
#include "RequestCheck.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using catalogue::CheckKind;
using catalogue::Wrapped;
using resourcetest::ExpectChecks;
using testing::ElementsAre;

// The same twelve types appear in the key table below, and a message added to this group should go
// into both.
INSTANTIATE_TEST_SUITE_P(StreamServersAndWiper, CatalogueMessage,
                         testing::Values(CATALOGUE_ENTRY(ChannlGuid), CATALOGUE_ENTRY(WiperReq),
                                         CATALOGUE_ENTRY(WiperControlResult), CATALOGUE_ENTRY(SmsAddInfo),
                                         CATALOGUE_ENTRY(SmsResult), CATALOGUE_ENTRY(SmsResponse),
                                         CATALOGUE_ENTRY(SmsGuidList), CATALOGUE_ENTRY(SmsModificationReq),
                                         CATALOGUE_ENTRY(WiperControlResultListData),
                                         CATALOGUE_ENTRY(SmsResultListData),
                                         CATALOGUE_ENTRY(SmsResponseListData),
                                         CATALOGUE_ENTRY(SmsResponseData)),
                         catalogue::EntryName);

TEST(StreamServersAndWiper, EveryMessageHasTheKeysOfItsTable) {
    const std::string channlGuid = R"({"guid":"","deviceGuid":""})";
    const std::string wiperResult = R"({"guid":"","deviceGuid":"","code":""})";
    // The two records look alike but differ in order: the result writes alias before guid, the
    // response guid before alias. Their strings cannot be shared.
    const std::string smsResult = R"({"alias":"","guid":"","code":""})";
    const std::string smsResponse = R"({"guid":"","alias":"","ip":"","port":0})";
    // CheckKind::Own stands on the rows of SmsGuidList and SmsModificationReq, the two messages
    // whose checks have tests of their own below.
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(ChannlGuid), channlGuid, "channlGuid"},
        {CATALOGUE_ENTRY(WiperReq), R"({"channlGuidList":[)" + channlGuid + R"(],"enable":false})",
         "wiperReq"},
        {CATALOGUE_ENTRY(WiperControlResult), wiperResult},
        {CATALOGUE_ENTRY(SmsAddInfo), R"({"alias":"","ipList":[""],"port":0})", "smsAddInfo"},
        {CATALOGUE_ENTRY(SmsResult), smsResult},
        {CATALOGUE_ENTRY(SmsResponse), smsResponse},
        {CATALOGUE_ENTRY(SmsGuidList), R"({"guidList":[""]})", "smsGuidList", CheckKind::Own},
        {CATALOGUE_ENTRY(SmsModificationReq), R"({"alias":"","ip":"","port":0})", "smsModificationReq",
         CheckKind::Own},
        {CATALOGUE_ENTRY(WiperControlResultListData), R"({"wiperControlResultList":[)" + wiperResult + "]}"},
        {CATALOGUE_ENTRY(SmsResultListData), R"({"smsResultList":[)" + smsResult + "]}"},
        {CATALOGUE_ENTRY(SmsResponseListData), R"({"smsResponseList":[)" + smsResponse + "]}"},
        {CATALOGUE_ENTRY(SmsResponseData), Wrapped("smsResponse", smsResponse)},
    });
}

TEST(SmsModificationReq, JudgesOnlyTheFieldsItsInputHeld) {
    // Both texts sit exactly on the limit, 32 for the alias and 64 for the ip, so that adding one
    // character to each shows where acceptance ends.
    const std::string alias32(32, 'a');
    const std::string ip64(64, '1');
    // Sixteen characters of two bytes each in the local code page (three in UTF-8) fill the 32 bytes.
    std::string wide16;
    // The result has 16 * 3 = 48 bytes in UTF-8 and must still pass, so the limit cannot be
    // measured on the UTF-8 text. A seventeenth character makes 34 bytes in the code page and is
    // refused.
    for (int i = 0; i < 16; ++i) {
        wide16 += "\xE4\xB8\xAD";
    }
    // Builds an object with a single key, so a row judges one field with the others absent. The
    // value is inserted without escaping and must not contain quotes or backslashes.
    const auto with = [](const std::string& key, const std::string& value) {
        return R"({")" + key + R"(": ")" + value + R"("})";
    };
    // Only fields present in the input are judged, and at least one must be there. A wrong type
    // counts as present but reads as empty, so an alias of 7 "can't be empty". The alias is judged
    // before the ip: with both empty, the alias message is returned. A port satisfies the presence
    // rule, but its value is not judged, as "any" and -1 show.
    ExpectChecks<protocol::SmsModificationReq>({
        {with("alias", alias32), true, ""},
        {with("alias", alias32 + "a"), false, "alias not match format!"},
        {with("ALIAS", alias32 + "a"), false, "alias not match format!"},
        {with("alias", wide16), true, ""},
        {with("alias", wide16 + "\xE4\xB8\xAD"), false, "alias not match format!"},
        {with("ip", ip64), true, ""},
        {with("ip", ip64 + "1"), false, "ip not match format!"},
        {"", false, "no field exist!"},
        {"{}", false, "no field exist!"},
        {R"({"port": "any"})", true, ""},
        {R"({"alias": "", "ip": "1.2.3.4"})", false, "alias can't be empty!"},
        {R"({"alias": 7, "ip": ""})", false, "alias can't be empty!"},
        {R"({"alias": "north", "ip": ""})", false, "ip can't be empty!"},
        {R"({"alias": "north", "ip": "10.0.0.1", "port": -1})", true, ""},
    });
}

TEST(SmsGuidList, NeedsAtLeastOneGuidWhateverItHolds) {
    // Only the number of elements counts. [1, 2] reads as two empty guids and passes, while the
    // text "a" has no elements and fails like a missing key.
    ExpectChecks<protocol::SmsGuidList>({
        {"", false, "guidList can't be empty!"},
        {R"({"guidList": []})", false, "guidList can't be empty!"},
        {R"({"guidList": "a"})", false, "guidList can't be empty!"},
        {R"({"guidList": [""]})", true, ""},
        {R"({"guidList": [1, 2]})", true, ""},
    });
}

TEST(WiperReq, KnowsTheChannelListOnlyByItsOwnSpelling) {
    // "channelGuidList" is not a key of this message, so the list stays empty, but "enable" in the
    // same input is read.
    protocol::WiperReq request(ParseText(R"({"channelGuidList": [{"guid": "c"}], "enable": true})").get());
    EXPECT_TRUE(request.channlGuidList.empty());
    // This input has no "enable", so the true from the first input must survive while the list is
    // filled. The key is found in capitals and written back in the spelling of the message.
    request.Parse(
        ParseText(R"({"CHANNLGUIDLIST": [{"guid": "c1", "deviceGuid": "d1"}, {"guid": "c2"}]})").get());
    ASSERT_EQ(request.channlGuidList.size(), 2U);
    EXPECT_EQ(request.channlGuidList[0].deviceGuid, "d1");
    EXPECT_EQ(request.channlGuidList[1].guid, "c2");
    EXPECT_TRUE(request.enable);
    EXPECT_EQ(
        Build(request),
        R"({"channlGuidList":[{"guid":"c1","deviceGuid":"d1"},{"guid":"c2","deviceGuid":""}],"enable":true})");

    // The missing list empties the member, whereas the flag changes only because the input names
    // it, with 0 read as false.
    request.Parse(ParseText(R"({"enable": 0})").get());
    EXPECT_TRUE(request.channlGuidList.empty());
    EXPECT_FALSE(request.enable);
}

TEST(SmsResponseData, WritesTheServerEvenWhenTheInputHadNone) {
    // The presence set does not steer the output: it is empty here, and the nested record is still
    // written with its defaults.
    const protocol::SmsResponseData data(ParseText(R"({"other": 1})").get());
    EXPECT_TRUE(data.existFields.empty());
    EXPECT_EQ(Build(data), R"({"smsResponse":{"guid":"","alias":"","ip":"","port":0}})");
}

TEST(SmsAddInfo, CarriesAListOfAddressesWhereTheServerRecordHasOne) {
    // The 5 is not a text and becomes "", but it keeps its place, so the list has as many entries
    // as the input.
    const protocol::SmsAddInfo info(
        ParseText(R"({"alias": "a", "ipList": ["10.0.0.1", 5], "port": 554})").get());
    EXPECT_THAT(info.ipList, ElementsAre("10.0.0.1", ""));
    EXPECT_EQ(Build(info), R"({"alias":"a","ipList":["10.0.0.1",""],"port":554})");
}

} // namespace
