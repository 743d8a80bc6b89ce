#include "Protocol/JSONStruct/HTTP/Capabilities.h"

#include "CatalogueHarness.h"
#include "Protocol/AllocationLimit.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using protocoltest::FailingAllocation;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

INSTANTIATE_TEST_SUITE_P(
    Capabilities, CatalogueMessage,
    testing::Values(
        CATALOGUE_ENTRY(SoftHardwareCapabilities).NotReturned({"videoInNum"}),
        CATALOGUE_ENTRY(PanicAlarmCapabilities), CATALOGUE_ENTRY(SecurityCPCapabilities),
        CATALOGUE_ENTRY(VideoCapabilities), CATALOGUE_ENTRY(ChannelDetectorCap),
        CATALOGUE_ENTRY(DetectorCapability), CATALOGUE_ENTRY(SwitchCapabilities),
        CATALOGUE_ENTRY(Capabilities).NotReturned({"softHardwareCapabilities.videoInNum"}),
        CATALOGUE_ENTRY(CapabilitiesData).NotReturned({"capabilities.softHardwareCapabilities.videoInNum"}),
        CATALOGUE_ENTRY(CapabilitiesQueryCondition), CATALOGUE_ENTRY(CloudP2PCapabilities),
        CATALOGUE_ENTRY(CloudP2PCapabilitiesData)),
    catalogue::EntryName);

TEST(Capabilities, EveryMessageHasTheKeysOfItsTable) {
    const std::string softHardwareCapabilities =
        R"({"supportClientProxyWeb":false,"webLocation":"","deviceId":"","supportClientProxyInsert":false,)"
        R"("supportGetFigure":false,"videoInNum":0,"videoOutNum":0,"showClientRemote":true})";
    const std::string panicAlarmCapabilities =
        R"({"supportCallsWaiting":false,"supportRefuse":false,"supportElecLocker":false,)"
        R"("supportSiren":false,"supportAudioIn":false,"supportAudioOut":false,"supportAlarmLamp":false})";
    const std::string securityCPCapabilities =
        R"({"sdkAlarmHostAbility":"","korvexCapabilities":"","korvexControlCapabilities":"",)"
        R"("korvexStatusCapabilities":"","panicAlarmCapabilities":)" +
        panicAlarmCapabilities + R"(})";
    const std::string videoCapabilities =
        R"({"clickToThermometry":false,"QorbelPlatform":false,"QorbelPictureTask":false,)"
        R"("QorbelPictureUpload":false,"AnalysisFace":false})";
    const std::string switchCapabilities =
        R"({"supportBasicInfo":false,"supportWorkStatusBatch":false,"supportCrateSlotStatus":false,)"
        R"("wirelessCardID":"","supportPOE":false,"supportPortStatistic":false,"isLayer3Switch":false,)"
        R"("isDiscoveryMode":false,"bIsChassisDevice":false,"bIsSupportPanelStatus":false,)"
        R"("deviceTypeName":"","switchPriority":-1,"supportRegion":false,"isSupportAPGroup":false})";
    const std::string channelDetectorCap = R"({"channelSupportSilence":false,"channelNo":-1})";
    const std::string detectorCapability =
        R"({"supportSilence":false,"channelDetectorCapList":[)" + channelDetectorCap + "]}";
    const std::string capabilities = R"({"softHardwareCapabilities":)" + softHardwareCapabilities +
                                     R"(,"securityCPCapabilities":)" + securityCPCapabilities +
                                     R"(,"videoCapabilities":)" + videoCapabilities +
                                     R"(,"detectorCapabilities":)" + detectorCapability +
                                     R"(,"SwitchCapabilities":)" + switchCapabilities + R"(})";
    const std::string cloudP2PCapabilities =
        R"({"supportVideoLevel":0,"supportVoiceTalk":false,"supportPTZ":0,"videoLev":0,"shared":"",)"
        R"("sptExtShort":""})";
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(CapabilitiesData), R"({"capabilities":)" + capabilities + R"(})"},
        {CATALOGUE_ENTRY(CloudP2PCapabilitiesData),
         R"({"cloudP2PCapabilities":)" + cloudP2PCapabilities + R"(})"},
        {CATALOGUE_ENTRY(Capabilities), capabilities},
        {CATALOGUE_ENTRY(SoftHardwareCapabilities), softHardwareCapabilities},
        {CATALOGUE_ENTRY(SecurityCPCapabilities), securityCPCapabilities},
        {CATALOGUE_ENTRY(PanicAlarmCapabilities), panicAlarmCapabilities},
        {CATALOGUE_ENTRY(VideoCapabilities), videoCapabilities},
        {CATALOGUE_ENTRY(DetectorCapability), detectorCapability},
        {CATALOGUE_ENTRY(ChannelDetectorCap), channelDetectorCap},
        {CATALOGUE_ENTRY(SwitchCapabilities), switchCapabilities},
        {CATALOGUE_ENTRY(CapabilitiesQueryCondition), R"({"capabilitiesFieldFilterList":[""]})",
         "capabilitiesQueryCondition"},
        {CATALOGUE_ENTRY(CloudP2PCapabilities), cloudP2PCapabilities},
    });
}

TEST(SoftHardwareCapabilities, ReadsTheVideoInputCountUnderOneNameAndWritesItUnderAnother) {
    protocol::SoftHardwareCapabilities abilities(ParseText(R"({"iVideoInNum": 4})").get());
    EXPECT_EQ(abilities.iVideoInNum, 4);
    EXPECT_EQ(
        Build(abilities),
        R"({"supportClientProxyWeb":false,"webLocation":"","deviceId":"","supportClientProxyInsert":false,)"
        R"("supportGetFigure":false,"videoInNum":4,"videoOutNum":0,"showClientRemote":true})");

    abilities.Parse(ParseText(R"({"videoInNum": 9})").get());
    EXPECT_EQ(abilities.iVideoInNum, 4);
    EXPECT_THAT(abilities.existFields, UnorderedElementsAre("iVideoInNum"));
}

TEST(SwitchCapabilities, WritesItsTableWithAnUnknownPriority) {
    EXPECT_EQ(Build(protocol::SwitchCapabilities()),
              R"({"supportBasicInfo":false,"supportWorkStatusBatch":false,"supportCrateSlotStatus":false,)"
              R"("wirelessCardID":"","supportPOE":false,"supportPortStatistic":false,"isLayer3Switch":false,)"
              R"("isDiscoveryMode":false,"bIsChassisDevice":false,"bIsSupportPanelStatus":false,)"
              R"("deviceTypeName":"","switchPriority":-1,"supportRegion":false,"isSupportAPGroup":false})");
}

TEST(Capabilities, WritesItsGroupsUnderTheirOwnKeys) {
    const protocol::Capabilities abilities(
        ParseText(R"({"switchCapabilities": {"switchPriority": 3}, "securityCPCapabilities":
                     {"korvexCapabilities": {"doc": 1}, "korvexStatusCapabilities": "<xml/>"}})")
            .get());
    EXPECT_EQ(abilities.switchCapabilities.switchPriority, 3);
    EXPECT_EQ(abilities.securityCPCapabilities.korvexCapabilities, "");
    EXPECT_EQ(abilities.securityCPCapabilities.korvexStatusCapabilities, "<xml/>");
    EXPECT_EQ(abilities.securityCPCapabilities.existFields.count("korvexCapabilities"), 1U);
    EXPECT_THAT(abilities.existFields, UnorderedElementsAre("SwitchCapabilities", "securityCPCapabilities"));
    EXPECT_THAT(Keys(Own(abilities.Serialize()).get()),
                ElementsAre("softHardwareCapabilities", "securityCPCapabilities", "videoCapabilities",
                            "detectorCapabilities", "SwitchCapabilities"));
    EXPECT_THAT(Keys(Own(abilities.videoCapabilities.Serialize()).get()),
                ElementsAre("clickToThermometry", "QorbelPlatform", "QorbelPictureTask",
                            "QorbelPictureUpload", "AnalysisFace"));
}

TEST(DetectorCapability, KeepsOneEntryPerChannelInChannelOrder) {
    protocol::DetectorCapability detector(ParseText(R"({"supportSilence": true, "channelDetectorCapList": [
        {"channelNo": 5, "channelSupportSilence": true}, {"channelNo": 2}, {"channelNo": 5},
        {"channelSupportSilence": true}, "stray"]})")
                                              .get());
    EXPECT_THAT(detector.channelDetectorCapList,
                ElementsAre(Pair(-1, false), Pair(2, false), Pair(5, false)));
    EXPECT_THAT(detector.existFields, UnorderedElementsAre("supportSilence", "channelDetectorCapList"));
    EXPECT_EQ(
        Build(detector),
        R"({"supportSilence":true,"channelDetectorCapList":[{"channelSupportSilence":false,"channelNo":-1},)"
        R"({"channelSupportSilence":false,"channelNo":2},{"channelSupportSilence":false,"channelNo":5}]})");

    detector.ignoreItems = {"channelDetectorCapList"};
    EXPECT_EQ(Build(detector), R"({"supportSilence":true})");

    detector.Parse(nullptr);
    EXPECT_EQ(detector.channelDetectorCapList.size(), 3U);
    detector.Parse(ParseText(R"({"supportSilence": false})").get());
    EXPECT_TRUE(detector.channelDetectorCapList.empty());
}

// Fails each allocation of a parse in turn: the channel table is then the one held before, empty, or the
// whole new one, never the part read before memory ran out.
TEST(DetectorCapability, GivesBackItsChannelTableWhenMemoryRunsOut) {
    const Tree input = ParseText(R"({"supportSilence": true, "channelDetectorCapList": [
        {"channelNo": 1}, {"channelNo": 2, "channelSupportSilence": true}, {"channelNo": 3}]})");
    bool failed = true;
    for (long n = 1; failed; ++n) {
        protocol::DetectorCapability detector;
        detector.channelDetectorCapList = {{7, true}};
        {
            const FailingAllocation failing(n);
            detector.Parse(input.get());
            failed = failing.Failed();
        }
        EXPECT_THAT(detector.channelDetectorCapList,
                    AnyOf(IsEmpty(), ElementsAre(Pair(7, true)),
                          ElementsAre(Pair(1, false), Pair(2, true), Pair(3, false))))
            << "allocation " << n;
        if (!failed) {
            EXPECT_EQ(detector.channelDetectorCapList.size(), 3U);
        }
    }
}

TEST(CapabilityMessages, StandOnTheirOwnDefaults) {
    EXPECT_EQ(Build(protocol::ChannelDetectorCap()), R"({"channelSupportSilence":false,"channelNo":-1})");
    EXPECT_EQ(Build(protocol::CloudP2PCapabilitiesData()),
              R"({"cloudP2PCapabilities":{"supportVideoLevel":0,"supportVoiceTalk":false,"supportPTZ":0,)"
              R"("videoLev":0,"shared":"","sptExtShort":""}})");
    EXPECT_STREQ(protocol::CapabilitiesQueryCondition().GetNodeName(), "capabilitiesQueryCondition");
}

} // namespace
