#include "Protocol/JSONStruct/HTTP/RegistrationStreaming.h"

#include "CatalogueHarness.h"

#include <gmock/gmock.h>

#include <climits>
#include <string>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The keys that depart from their message's style, as a default build writes them.
INSTANTIATE_TEST_SUITE_P(
    RegistrationStreaming, CatalogueMessage,
    testing::Values(CATALOGUE_ENTRY(HalvoSMSPort), CATALOGUE_ENTRY(HalvoPreview), CATALOGUE_ENTRY(PushStream),
                    CATALOGUE_ENTRY(HalvoVoice), CATALOGUE_ENTRY(SessionIDData),
                    CATALOGUE_ENTRY(HalvoFindRecFileParam), CATALOGUE_ENTRY(RecFileInfo),
                    CATALOGUE_ENTRY(StreamSever), CATALOGUE_ENTRY(PlayBackbyTime),
                    CATALOGUE_ENTRY(PlayBackbyName), CATALOGUE_ENTRY(HalvoPlayBackParam),
                    CATALOGUE_ENTRY(HalvoPlayBackOperateParam), CATALOGUE_ENTRY(DevicePermissionData),
                    CATALOGUE_ENTRY(DevicePermissionDataReturn), CATALOGUE_ENTRY(HalvoSMSPortData),
                    CATALOGUE_ENTRY(HalvoRecFindResult)),
    catalogue::EntryName);

TEST(RegistrationStreaming, EveryMessageHasTheKeysOfItsTable) {
    const std::string recFileInfo =
        R"({" FileName ":"","StartTime":"","stopTime":"","FileSize":0,"FileMainType":0,"FileSubType":0,)"
        R"("FileIndex":0,"TimeDiffH":0,"TimeDiffM":0})";
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(HalvoSMSPort),
         R"({"strIP":"","videoPort":0,"videoPortVIC":0,"audioPort":0,"playbackPort":0})"},
        {CATALOGUE_ENTRY(HalvoPreview),
         R"({"channel":0,"linkMode":0,"streamType":0,"strIP":"","videoPort":0,"isDailPreview":false})",
         "halvoPreview"},
        {CATALOGUE_ENTRY(PushStream), R"({"streamSessionID":0,"streamType":0})", "pushStream"},
        {CATALOGUE_ENTRY(HalvoVoice), R"({"channel":0,"strIP":"","audioPort":0})", "halvoVoice"},
        {CATALOGUE_ENTRY(SessionIDData), R"({"sessionID":0,"deviceID":""})"},
        {CATALOGUE_ENTRY(HalvoFindRecFileParam),
         R"({"SearchType":0,"Channel":0,"RecordType":0,"StartTime":"","stopTime":"","StartIndex":0,)"
         R"("MaxFileCountPer":0,"TimeType":0})",
         "HalvoFindRecFileParam"},
        {CATALOGUE_ENTRY(RecFileInfo), recFileInfo},
        {CATALOGUE_ENTRY(StreamSever), R"({"StreamIP":"","StreamPlayBackPort":0})", "StreamSever"},
        {CATALOGUE_ENTRY(PlayBackbyTime),
         R"({"StartTime":"","StopTime":"","LocalOrUTC":0,"DuplicateSegment":0})", "PlayBackbyTime"},
        {CATALOGUE_ENTRY(PlayBackbyName), R"({"FileName":"","SeekType":0,"FileOffset":0,"FileSpan":0})",
         "PlayBackbyName"},
        {CATALOGUE_ENTRY(HalvoPlayBackParam),
         R"({"Channel":0,"PlayBackMode":0,"StreamPackage":0,"PlayBackbyName":{"FileName":"","SeekType":0,)"
         R"("FileOffset":0,"FileSpan":0},"PlayBackbyTime":{"StartTime":"","StopTime":"","LocalOrUTC":0,)"
         R"("DuplicateSegment":0},"StreamSever":{"StreamIP":"","StreamPlayBackPort":0}})",
         "HalvoPlayBackParam"},
        {CATALOGUE_ENTRY(HalvoPlayBackOperateParam), R"({"OperateMode":0,"SessionID":0})",
         "HalvoPlayBackOperateParam"},
        {CATALOGUE_ENTRY(DevicePermissionData), R"({"OperateType":-1,"OperateCode":-1,"DeviceSerial":""})",
         "DevicePermissionData"},
        {CATALOGUE_ENTRY(DevicePermissionDataReturn),
         R"({"OperateType":-1,"OperateCode":-1,"DeviceSerial":""})"},
        {CATALOGUE_ENTRY(HalvoSMSPortData),
         R"({"halvoSMSPort":{"strIP":"","videoPort":0,"videoPortVIC":0,"audioPort":0,"playbackPort":0}})"},
        {CATALOGUE_ENTRY(HalvoRecFindResult), R"({" RecFileInfoList":[)" + recFileInfo + "]}"},
    });
}

TEST(RegistrationStreaming, WritesThePeersIrregularKeys) {
    EXPECT_THAT(Keys(Own(protocol::HalvoPreview().Serialize()).get()),
                ElementsAre("channel", "linkMode", "streamType", "strIP", "videoPort", "isDailPreview"));
    EXPECT_THAT(Keys(Own(protocol::HalvoFindRecFileParam().Serialize()).get()),
                ElementsAre("SearchType", "Channel", "RecordType", "StartTime", "stopTime", "StartIndex",
                            "MaxFileCountPer", "TimeType"));
    EXPECT_THAT(Keys(Own(protocol::RecFileInfo().Serialize()).get()),
                ElementsAre(" FileName ", "StartTime", "stopTime", "FileSize", "FileMainType", "FileSubType",
                            "FileIndex", "TimeDiffH", "TimeDiffM"));
    EXPECT_THAT(Keys(Own(protocol::PlayBackbyTime().Serialize()).get()),
                ElementsAre("StartTime", "StopTime", "LocalOrUTC", "DuplicateSegment"));
    EXPECT_THAT(Keys(Own(protocol::HalvoPlayBackParam().Serialize()).get()),
                ElementsAre("Channel", "PlayBackMode", "StreamPackage", "PlayBackbyName", "PlayBackbyTime",
                            "StreamSever"));
    EXPECT_THAT(Keys(Own(protocol::HalvoSMSPortData().Serialize()).get()), ElementsAre("halvoSMSPort"));
    EXPECT_THAT(Keys(Own(protocol::HalvoRecFindResult().Serialize()).get()), ElementsAre(" RecFileInfoList"));
    EXPECT_EQ(Build(protocol::SessionIDData()), R"({"sessionID":0,"deviceID":""})");
    EXPECT_EQ(Build(protocol::HalvoPlayBackOperateParam()), R"({"OperateMode":0,"SessionID":0})");
    EXPECT_STREQ(protocol::StreamSever().GetNodeName(), "StreamSever");
    EXPECT_STREQ(protocol::HalvoPreview().GetNodeName(), "halvoPreview");
}

TEST(RegistrationStreaming, StopTimeIsOneKeyInAnyCaseWrittenInEachMessagesOwnForm) {
    const protocol::HalvoFindRecFileParam search(ParseText(R"({"StopTime": "t1"})").get());
    EXPECT_EQ(search.stopTime, "t1");
    EXPECT_THAT(search.existFields, UnorderedElementsAre("stopTime"));

    const protocol::PlayBackbyTime byTime(ParseText(R"({"stopTime": "t2"})").get());
    EXPECT_EQ(byTime.stopTime, "t2");
    EXPECT_THAT(byTime.existFields, UnorderedElementsAre("StopTime"));
}

TEST(RecFileInfo, ReadsTheFileNameOnlyWithBothSpaces) {
    const protocol::RecFileInfo unspaced(ParseText(R"({"FileName": "a.mp4", "FileSize": 4294967296})").get());
    EXPECT_EQ(unspaced.fileName, "");
    EXPECT_EQ(unspaced.fileSize, INT_MAX);

    const protocol::RecFileInfo spaced(ParseText(R"({" filename ": "b.mp4"})").get());
    EXPECT_EQ(spaced.fileName, "b.mp4");
    EXPECT_THAT(spaced.existFields, UnorderedElementsAre(" FileName "));
}

TEST(HalvoRecFindResult, FindsTheListOnlyUnderItsLeadingSpace) {
    const protocol::HalvoRecFindResult unspaced(ParseText(R"({"RecFileInfoList": [{}]})").get());
    EXPECT_TRUE(unspaced.recFileInfoList.empty());

    const protocol::HalvoRecFindResult spaced(
        ParseText(R"({" RecFileInfoList": [{" FileName ": "a"}, {"FileIndex": 2}]})").get());
    ASSERT_EQ(spaced.recFileInfoList.size(), 2U);
    EXPECT_EQ(spaced.recFileInfoList[0].fileName, "a");
    EXPECT_EQ(spaced.recFileInfoList[1].fileIndex, 2);
}

TEST(DevicePermission, BothDirectionsStartWithNoOperation) {
    EXPECT_EQ(Build(protocol::DevicePermissionData()),
              R"({"OperateType":-1,"OperateCode":-1,"DeviceSerial":""})");
    EXPECT_EQ(Build(protocol::DevicePermissionDataReturn()),
              R"({"OperateType":-1,"OperateCode":-1,"DeviceSerial":""})");
    const protocol::DevicePermissionDataReturn answer(ParseText(R"({"OperateCode": 0})").get());
    EXPECT_EQ(answer.operateType, -1);
    EXPECT_EQ(answer.operateCode, 0);
}

TEST(HalvoPlayBackParam, AlwaysCarriesItsThreePartsAndOverlaysThem) {
    protocol::HalvoPlayBackParam param(ParseText(R"({"Channel": 3})").get());
    EXPECT_EQ(Build(param),
              R"({"Channel":3,"PlayBackMode":0,"StreamPackage":0,)"
              R"("PlayBackbyName":{"FileName":"","SeekType":0,"FileOffset":0,"FileSpan":0},)"
              R"("PlayBackbyTime":{"StartTime":"","StopTime":"","LocalOrUTC":0,"DuplicateSegment":0},)"
              R"("StreamSever":{"StreamIP":"","StreamPlayBackPort":0}})");

    param.Parse(ParseText(R"({"PlayBackbyTime": {"StartTime": "s", "StopTime": "e"}})").get());
    param.Parse(ParseText(R"({"playbackbytime": {"StartTime": "s2"}})").get());
    EXPECT_EQ(param.channel, 3);
    EXPECT_EQ(param.playBackbyTime.startTime, "s2");
    EXPECT_EQ(param.playBackbyTime.stopTime, "e");
}

} // namespace
