#include "Protocol/JSONStruct/HTTP/DeviceStatus.h"

#include "CatalogueHarness.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using catalogue::Wrapped;
using testing::UnorderedElementsAre;

INSTANTIATE_TEST_SUITE_P(DeviceStatus, CatalogueMessage,
                         testing::Values(CATALOGUE_ENTRY(AlarmOutputParam), CATALOGUE_ENTRY(AlarmOutputInfo),
                                         CATALOGUE_ENTRY(AlarmOutputInfoData), CATALOGUE_ENTRY(ChannelStatus),
                                         CATALOGUE_ENTRY(VideoDeviceStatus), CATALOGUE_ENTRY(Siren),
                                         CATALOGUE_ENTRY(SecurityCPStatus), CATALOGUE_ENTRY(DeviceStatus),
                                         CATALOGUE_ENTRY(DeviceStatusData), CATALOGUE_ENTRY(OnlineUser),
                                         CATALOGUE_ENTRY(OnlineUserListData), CATALOGUE_ENTRY(NetworkParam),
                                         CATALOGUE_ENTRY(NetworkParamData)),
                         catalogue::EntryName);

TEST(DeviceStatus, EveryMessageHasTheKeysOfItsTable) {
    const std::string alarmOutputParam =
        R"({"id":0,"guid":"","name":"","state":false,"deviceGuid":"","deviceIp":""})";
    const std::string alarmOutputInfo = R"({"alarmOutputParamList":[)" + alarmOutputParam + "]}";
    const std::string channelStatus =
        R"({"name":"","isRecording":false,"signalStatus":0,"hardwareStatus":0,"connectionStatus":0,)"
        R"("ipcConnectionStatus":0,"brokenRecordStatus":0,"gasDetectorStates":0,)"
        R"("temperatureDetectorStates":0,"mazeDetectorStates":0,"shelterDetectorStates":0,)"
        R"("motionDetectorStates":0,"tamperDetectorStates":0})";
    const std::string siren = R"({"name":"","status":"","tamperEvident":"","charge":""})";
    const std::string onlineUser = R"({"id":0,"username":"","userType":0,"ip":"","loginTime":""})";
    const std::string videoDeviceStatus =
        R"({"alias":"","deviceGuid":"","hdIsNormal":false,"hdFreeSpace":0,"hdAllSpace":0,"isCVR":false,)"
        R"("isSupportDetectorCameraStates":false,"channelStatusList":[)" +
        channelStatus + "]}";
    const std::string securityCPStatus =
        R"({"wired":"","wifi":"","wifiSignal":0,"mobile":"","mobileSignal":0,"flow":0,"monFlowLimit":0,)"
        R"("cloud":"","sirenList":[)" +
        siren + "]}";
    const std::string deviceStatus = R"({"videoDeviceStatus":)" + videoDeviceStatus +
                                     R"(,"securityCPStatus":)" + securityCPStatus + R"(})";
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(AlarmOutputParam), alarmOutputParam},
        {CATALOGUE_ENTRY(AlarmOutputInfo), alarmOutputInfo},
        {CATALOGUE_ENTRY(DeviceStatus), deviceStatus},
        {CATALOGUE_ENTRY(VideoDeviceStatus), videoDeviceStatus},
        {CATALOGUE_ENTRY(ChannelStatus), channelStatus},
        {CATALOGUE_ENTRY(SecurityCPStatus), securityCPStatus},
        {CATALOGUE_ENTRY(Siren), siren},
        {CATALOGUE_ENTRY(OnlineUser), onlineUser},
        {CATALOGUE_ENTRY(NetworkParam),
         R"({"bondingEnable":false,"flow1SendSize":0,"flow1RecvSize":0,"flow2SendSize":0,"flow2RecvSize":0})"},
        {CATALOGUE_ENTRY(AlarmOutputInfoData), Wrapped("alarmOutputInfo", alarmOutputInfo)},
        {CATALOGUE_ENTRY(DeviceStatusData), R"({"deviceStatus":)" + deviceStatus + R"(})"},
        {CATALOGUE_ENTRY(OnlineUserListData), R"({"onlineUserList":[)" + onlineUser + "]}"},
        {CATALOGUE_ENTRY(NetworkParamData),
         R"({"networkParam":{"bondingEnable":false,"flow1SendSize":0,"flow1RecvSize":0,"flow2SendSize":0,)"
         R"("flow2RecvSize":0}})"},
    });
}

TEST(SecurityCPStatus, KeepsTheFractionsOfTheDataVolumeOnly) {
    const protocol::SecurityCPStatus status(ParseText(R"({"flow": 12.5, "wifiSignal": 12.5})").get());
    EXPECT_DOUBLE_EQ(status.flow, 12.5);
    EXPECT_EQ(status.wifiSignal, 12);
    const Tree tree = Own(status.Serialize());
    EXPECT_DOUBLE_EQ(cJSON_GetNumberValue(cJSON_GetObjectItemCaseSensitive(tree.get(), "flow")), 12.5);
    EXPECT_DOUBLE_EQ(cJSON_GetNumberValue(cJSON_GetObjectItemCaseSensitive(tree.get(), "wifiSignal")), 12);
}

TEST(DeviceStatus, KeepsAPartThatALaterReplyLacks) {
    protocol::DeviceStatusData data(ParseText(R"({"deviceStatus": {
        "videoDeviceStatus": {"alias": "nvr", "hdFreeSpace": 7, "channelStatusList": [{"name": "c1"}]},
        "securityCPStatus": {"wired": "up", "sirenList": [{"name": "s1"}]}}})")
                                        .get());
    protocol::DeviceStatus& status = data.deviceStatus;
    status.Parse(ParseText(R"({"securityCPStatus": {"wifi": "down"}})").get());
    ASSERT_EQ(status.videoDeviceStatus.channelStatusList.size(), 1U);
    EXPECT_EQ(status.videoDeviceStatus.channelStatusList[0].name, "c1");
    EXPECT_EQ(status.securityCPStatus.wired, "up");
    EXPECT_TRUE(status.securityCPStatus.sirenList.empty());

    status.Parse(ParseText(R"({"videoDeviceStatus": {"hdAllSpace": 9}})").get());
    EXPECT_TRUE(status.videoDeviceStatus.channelStatusList.empty());
    EXPECT_EQ(status.videoDeviceStatus.alias, "nvr");
    EXPECT_EQ(status.videoDeviceStatus.hdFreeSpace, 7);
    EXPECT_EQ(status.videoDeviceStatus.hdAllSpace, 9);
    EXPECT_THAT(data.existFields, UnorderedElementsAre("deviceStatus"));
    EXPECT_THAT(status.existFields, UnorderedElementsAre("videoDeviceStatus", "securityCPStatus"));
}

TEST(DeviceStatusReplies, WriteTheirDefaults) {
    EXPECT_EQ(Build(protocol::AlarmOutputInfoData()), R"({"alarmOutputInfo":{"alarmOutputParamList":[]}})");
    EXPECT_EQ(Build(protocol::ChannelStatus()),
              R"({"name":"","isRecording":false,"signalStatus":0,"hardwareStatus":0,"connectionStatus":0,)"
              R"("ipcConnectionStatus":0,"brokenRecordStatus":0,"gasDetectorStates":0,)"
              R"("temperatureDetectorStates":0,"mazeDetectorStates":0,"shelterDetectorStates":0,)"
              R"("motionDetectorStates":0,"tamperDetectorStates":0})");
}

} // namespace
