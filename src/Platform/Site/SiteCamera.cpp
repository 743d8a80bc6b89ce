/*
 * Turns a camera's spec into the records that the client asks for, with ids derived from the
 * device and channel alone, so renaming a camera or its area does not change its identity.
 */
#include "Site/SiteCamera.h"

#include <QFile>
#include <QUuid>

namespace site {

namespace {
// Cameras keep their GUIDs from one run to the next: each is made from the device and the channel.
const QUuid kCameraNamespace("6b1f4c1e-2a57-4d1b-9a43-0f6e3c8d7a21");
} // namespace

CSiteCamera::CSiteCamera(const CameraSpec& config, const std::string& areaName,
                         const std::string& deviceName) {
    // Device "d1" with channel 3 gives the key "d1/3" and the camera id "camera:d1/3".
    const std::string key = config.device + "/" + std::to_string(config.channel);
    m_info.szDeviceID = config.device;
    m_info.szCameraID = "camera:" + key;
    // A version 5 UUID is a hash of namespace and key, so equal keys give equal GUIDs. It is upper
    // case without braces, and FindCameraByGuid compares it exactly.
    m_info.szCameraGUID = QUuid::createUuidV5(kCameraNamespace, QString::fromStdString(key))
                              .toString(QUuid::WithoutBraces)
                              .toUpper()
                              .toStdString();
    m_info.szChannelName = config.name;
    m_info.szDisplayName = config.name;
    m_info.szAreaName = areaName;
    m_info.iChannelNo = config.channel;
    m_info.bOnline = true;
    m_info.bEnable = true;
    m_device.szDeviceID = config.device;
    m_device.szDeviceName = deviceName;
    m_recording = QFile::encodeName(config.recording).toStdString();
}

PlaybackChannelInfo CSiteCamera::GetPlaybackChannelInfo() const {
    PlaybackChannelInfo channel;
    channel.szChannelID = m_info.szCameraID;
    channel.szChannelName = m_info.szChannelName;
    channel.iChannelNo = m_info.iChannelNo;
    return channel;
}

} // namespace site
