#pragma once

#include <array>
#include <string>

// The host's records of a camera as its playback engine and its notifications see it. Members are
// copied member-wise; what each text holds is fixed by the host.
struct PlaybackCameraInfo {
    std::string szDeviceID;   // the device that records the camera
    std::string szCameraID;   // the camera's own id on that device
    std::string szCameraGUID; // the resource id of every right check
    std::string szChannelName;
    std::string szGroupGUID;
    std::string szDisplayName; // the name shown to the operator
    std::string szAreaName;
    std::string szRemark;
    int iChannelNo = 0;
    bool bOnline = false;
    bool bEnable = false;
    int iStreamType = 0;
    int iCameraType = 0;
};

// The values of PlaybackDeviceInfo's device kind and device type that change how its cameras play back.
namespace PlaybackDevice {
enum Kind : int { Pelorix = 1 };   // a cloud device, which plays back through a session of its own
enum Type : int { Skyglint = 47 }; // a panoramic device
} // namespace PlaybackDevice

struct PlaybackDeviceInfo {
    std::string szDeviceID;
    std::string szDeviceName;
    std::string szAddress;
    std::string szUserName;
    std::string szPassword; // never kept by a playback: the controller empties its copy
    std::string szSerialNo;
    std::string szVersion;
    std::string szModel;
    std::string szStreamKey; // the stored stream key of the device
    int iDeviceCategory = 0;
    int iDeviceType = 0; // PlaybackDevice::Type
    int iDeviceKind = 0; // PlaybackDevice::Kind
    int iAccessMode = 0; // 2: the device forbids reverse playback
    int iPort = 0;
};

struct PlaybackChannelInfo {
    std::string szChannelID;
    std::string szChannelName;
    std::string szStreamKey; // empty when the channel's stream is not protected by a key
    int iChannelNo = 0;
    std::array<unsigned char, 16> bySkyglintEye{}; // the panoramic eye parameters
};

struct PlaybackStreamInfo {
    int iStreamIndex = 0;
    int iTransProtocol = 0;
    int iLinkMode = 0;
    int iSourceCode = 0; // 8: a source with a narrow speed range and no recording
    int iReserved = 0;
    int iStreamKind = 0; // 1 to 3
    int iVideoCodec = 0;
    int iAudioCodec = 7;
    std::string szUrl;
    int iPort = 0;
    int iChannelCount = 1;
};

// The host's record of a download task.
struct PlaybackTaskInfo {
    std::string szTaskID;
    std::string szCameraGUID;
    std::string szCameraName;
    std::string szDeviceID;
    std::string szFileName;
    std::string szFilePath;
    std::string szStartTime;
    std::string szStopTime;
    std::string szRemark;
    int iTaskType = 0;
    int iProgress = 0;
    bool bEnable = true;
    bool bVisible = true;
};
