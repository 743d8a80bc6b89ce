#include "Protocol/JSONStruct/HTTP/CertificatesAndUpgrade.h"

#include "CatalogueHarness.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using testing::UnorderedElementsAre;

INSTANTIATE_TEST_SUITE_P(
    CertificatesAndUpgrade, CatalogueMessage,
    testing::Values(CATALOGUE_ENTRY(CertVerificationReq), CATALOGUE_ENTRY(CertVerificationResult),
                    CATALOGUE_ENTRY(DeviceUpgradeConfig), CATALOGUE_ENTRY(RadarAttr),
                    CATALOGUE_ENTRY(CertificationStandard), CATALOGUE_ENTRY(CertVerificationResultData),
                    CATALOGUE_ENTRY(DeviceUpgradeConfigData), CATALOGUE_ENTRY(RadarAttrData),
                    CATALOGUE_ENTRY(CertificationStandardData)),
    catalogue::EntryName);

TEST(CertificatesAndUpgrade, EveryMessageHasTheKeysOfItsTable) {
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(CertVerificationReq), R"({"deviceCert":false})", "certVerificationReq"},
        {CATALOGUE_ENTRY(CertVerificationResult), R"({"deviceCert":false})"},
        {CATALOGUE_ENTRY(DeviceUpgradeConfig), R"({"mode":0,"beginTime":"","endTime":""})",
         "deviceUpgradeConfig"},
        {CATALOGUE_ENTRY(RadarAttr), R"({"name":"","no":0,"online":false})"},
        {CATALOGUE_ENTRY(CertificationStandard), R"({"standard":""})", "certificationStandard"},
        {CATALOGUE_ENTRY(CertVerificationResultData), R"({"certVerificationResult":{"deviceCert":false}})"},
        {CATALOGUE_ENTRY(DeviceUpgradeConfigData),
         R"({"deviceUpgradeConfig":{"mode":0,"beginTime":"","endTime":""}})"},
        {CATALOGUE_ENTRY(RadarAttrData), R"({"radarAttr":{"name":"","no":0,"online":false}})"},
        {CATALOGUE_ENTRY(CertificationStandardData), R"({"certificationStandard":{"standard":""}})"},
    });
}

TEST(DeviceUpgradeConfigData, RecordsItsKeyAndThePayloadItsOwn) {
    const protocol::DeviceUpgradeConfigData data(ParseText(R"({"deviceUpgradeConfig": {"mode": 2}})").get());
    EXPECT_EQ(data.deviceUpgradeConfig.mode, 2);
    EXPECT_THAT(data.existFields, UnorderedElementsAre("deviceUpgradeConfig"));
    EXPECT_THAT(data.deviceUpgradeConfig.existFields, UnorderedElementsAre("mode"));
    EXPECT_EQ(Build(data), R"({"deviceUpgradeConfig":{"mode":2,"beginTime":"","endTime":""}})");
}

TEST(CertificationStandardData, ARecordedKeyThatIsNoObjectLeavesThePayload) {
    const protocol::CertificationStandardData data(ParseText(R"({"certificationStandard": "x"})").get());
    EXPECT_THAT(data.existFields, UnorderedElementsAre("certificationStandard"));
    EXPECT_EQ(data.certificationStandard.standard, "");
    EXPECT_TRUE(data.certificationStandard.existFields.empty());
}

TEST(CertVerification, TheFlagIsSetOnlyByTrueOrOne) {
    EXPECT_EQ(Build(protocol::CertVerificationReq()), R"({"deviceCert":false})");
    EXPECT_EQ(Build(protocol::RadarAttr()), R"({"name":"","no":0,"online":false})");
    for (const auto& [input, expected] :
         {std::pair{"1", true}, {"true", true}, {"2", false}, {"\"true\"", false}}) {
        const std::string text = std::string(R"({"deviceCert": )") + input + "}";
        EXPECT_EQ(protocol::CertVerificationReq(ParseText(text).get()).deviceCert, expected) << input;
        EXPECT_EQ(protocol::CertVerificationResult(ParseText(text).get()).deviceCert, expected) << input;
    }
}

} // namespace
