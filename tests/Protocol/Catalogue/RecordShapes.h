#pragma once

// The shapes of the device record and of the resource records it lists, as their tables give them. The device
// record lists every kind of resource and the resource-with-device replies carry the device record, so the
// families that hold these records hold them against these same texts.

#include <string>

namespace catalogue::records {

inline const std::string kChannel =
    R"({"type":0,"guid":"","name":"","no":0,"enable":false,"online":false,"enablePicture":false})";
inline const std::string kTask = R"({"guid":"","name":"","ID":"","monitorPointIndex":"","channelNo":0})";
inline const std::string kAlarmInput = R"({"type":0,"guid":"","name":"","no":0,"online":false})";
inline const std::string kAlarmOutput = R"({"guid":"","name":"","no":0,"online":false})";
inline const std::string kRadar = R"({"guid":"","name":"","no":0,"online":false})";
inline const std::string kLaneController = R"({"guid":"","name":"","no":0,"online":false})";
inline const std::string kPartition = R"({"guid":"","name":"","no":0,"online":false})";
inline const std::string kDoor = R"({"guid":"","name":"","no":0,"online":false,"location":""})";
inline const std::string kCardReader = R"({"guid":"","name":"","no":0,"online":false,"doorNo":0})";
inline const std::string kRelay = R"({"guid":"","name":"","no":0,"type":0,"online":false,"distractNo":0})";
inline const std::string kZone =
    R"({"guid":"","name":"","no":0,"online":false,"partitionNo":0,"detectorType":""})";
inline const std::string kSwitchPort = R"({"guid":"","name":"","no":0,"type":0})";

inline const std::string kLoginFailParam = R"({"lock":false,"retryTimes":0,"lockTime":0})";
inline const std::string kDeviceUpgrade =
    R"({"state":0,"progress":0,"code":"","version":"","newVersion":"","content":""})";

// The device record with one record of every kind in its lists.
inline const std::string kDeviceResponse =
    R"({"guid":"","alias":"","deviceCategory":0,"deviceType":0,"deviceClass":0,"addMode":0,"address":"",)"
    R"("port":0,"deviceInfo":"","username":"","password":"","serialNo":"","enableDDNS":false,"useTls":0,)"
    R"("upnpMappingMode":0,"deviceMode":0,"encrypt":false,"streamKey":"","isOnline":false,"code":"",)"
    R"("loginIp":"","loginPort":0,"loginFailParam":)" +
    kLoginFailParam +
    R"(,"startChanNo":0,"startDChanNo":0,"startTalkDChan":0,"audioChanNum":0,"encodeType":0,)"
    R"("softwareVersion":"","supportWeb":false,"supportWebInsert":false,"showClientRemote":true,)"
    R"("supportClientVCAConfig":false,"securityHasSet":true,"support":0,"support1":0,"support2":0,)"
    R"("support4":0,"multiStreamProto":0,"componentId":"","encryptLevel":0,"sdkLoginMode":0,)"
    R"("deviceUpgrade":)" +
    kDeviceUpgrade + R"(,"channelList":[)" + kChannel + R"(],"taskList":[)" + kTask +
    R"(],"alarmInputList":[)" + kAlarmInput + R"(],"alarmOutputList":[)" + kAlarmOutput +
    R"(],"radarList":[)" + kRadar + R"(],"doorList":[)" + kDoor + R"(],"cardReaderList":[)" + kCardReader +
    R"(],"laneControllerList":[)" + kLaneController + R"(],"relayList":[)" + kRelay +
    R"(],"partitionList":[)" + kPartition + R"(],"zoneList":[)" + kZone + R"(],"portList":[)" + kSwitchPort +
    "]}";

} // namespace catalogue::records
