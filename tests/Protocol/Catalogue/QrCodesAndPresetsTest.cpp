#include "Protocol/JSONStruct/HTTP/QrCodesAndPresets.h"

#include "CatalogueHarness.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using catalogue::Wrapped;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

INSTANTIATE_TEST_SUITE_P(QrCodesAndPresets, CatalogueMessage,
                         testing::Values(CATALOGUE_ENTRY(DeviceFailure), CATALOGUE_ENTRY(QrCodesRsp),
                                         CATALOGUE_ENTRY(PresetInfo), CATALOGUE_ENTRY(PresetList),
                                         CATALOGUE_ENTRY(PresetResult), CATALOGUE_ENTRY(QrCodesRspData),
                                         CATALOGUE_ENTRY(PresetInfoListData),
                                         CATALOGUE_ENTRY(PresetResultListData)),
                         catalogue::EntryName);

TEST(QrCodesAndPresets, EveryMessageHasTheKeysOfItsTable) {
    const std::string deviceFailure = R"({"alias":"","guid":"","code":""})";
    const std::string qrCodes = R"({"imageData":"","deviceFailureList":[)" + deviceFailure + "]}";
    const std::string presetInfo = R"({"guid":"","name":"","no":0,"cloudP2PNo":0})";
    const std::string presetResult = R"({"guid":"","code":""})";
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(DeviceFailure), deviceFailure},
        {CATALOGUE_ENTRY(QrCodesRsp), qrCodes},
        {CATALOGUE_ENTRY(PresetInfo), presetInfo, "presetInfo"},
        {CATALOGUE_ENTRY(PresetList), R"({"guidList":[""]})", "presetList"},
        {CATALOGUE_ENTRY(PresetResult), presetResult},
        {CATALOGUE_ENTRY(QrCodesRspData), Wrapped("qrCodesRsp", qrCodes)},
        {CATALOGUE_ENTRY(PresetInfoListData), R"({"presetInfoList":[)" + presetInfo + "]}"},
        {CATALOGUE_ENTRY(PresetResultListData), R"({"presetResultList":[)" + presetResult + "]}"},
    });
}

TEST(PresetInfoListData, TakesEveryChildAsOneElementAndWritesNoNodeName) {
    protocol::PresetInfoListData data(ParseText(R"({"presetInfoList": [{"guid": "a", "no": 3}, 5]})").get());
    ASSERT_EQ(data.presetInfoList.size(), 2U);
    EXPECT_EQ(data.presetInfoList[0].guid, "a");
    EXPECT_EQ(data.presetInfoList[0].no, 3);
    EXPECT_EQ(data.presetInfoList[1].guid, "");
    EXPECT_EQ(Build(data), R"({"presetInfoList":[{"guid":"a","name":"","no":3,"cloudP2PNo":0},)"
                           R"({"guid":"","name":"","no":0,"cloudP2PNo":0}]})");

    data.Parse(ParseText(R"({"other": []})").get());
    EXPECT_TRUE(data.presetInfoList.empty());
}

TEST(PresetList, ReadsEveryGuidAsTextUnderAnyCaseOfItsKey) {
    const protocol::PresetList list(ParseText(R"({"GUIDLIST": ["a", null, 7]})").get());
    EXPECT_THAT(list.guidList, ElementsAre("a", "", ""));
    EXPECT_THAT(list.existFields, UnorderedElementsAre("guidList"));
    EXPECT_STREQ(list.GetNodeName(), "presetList");
}

TEST(QrCodesRspData, KeepsTheReplyWhenItsKeyIsAbsent) {
    protocol::QrCodesRspData data(
        ParseText(
            R"({"qrCodesRsp": {"imageData": "iVBOR", "deviceFailureList": [{"alias": "d", "code": "7"}]}})")
            .get());
    data.Parse(ParseText("{}").get());
    EXPECT_EQ(data.qrCodesRsp.imageData, "iVBOR");
    ASSERT_EQ(data.qrCodesRsp.deviceFailureList.size(), 1U);
    EXPECT_EQ(data.qrCodesRsp.deviceFailureList[0].code, "7");
}

} // namespace
