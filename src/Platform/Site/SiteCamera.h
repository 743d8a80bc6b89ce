/*
 * Answers the client's camera interface from records filled in once by the constructor. No method
 * changes them afterwards, so cameras can be shared between copies of the site's areas and read
 * from several threads. Element id and camera id are the same text, which is what the site removes
 * a camera by.
 */
#pragma once

#include "Kestrix/Element.h"
#include "Site/SiteData.h"

namespace site {

// A camera of the site as the client presents it.
class CSiteCamera : public kestrix::ICamera {
public:
    CSiteCamera(const CameraSpec& config, const std::string& areaName, const std::string& deviceName);

    int GetElementType() const override { return kestrix::ElementTypeCamera; }
    std::string GetElementID() const override { return m_info.szCameraID; }
    std::string GetName() const override { return m_info.szChannelName; }
    std::string GetDeviceID() const override { return m_info.szDeviceID; }

    PlaybackCameraInfo GetPlaybackCameraInfo() const override { return m_info; }
    PlaybackDeviceInfo GetPlaybackDeviceInfo() const override { return m_device; }
    PlaybackChannelInfo GetPlaybackChannelInfo() const override;
    PlaybackStreamInfo GetPlaybackStreamInfo() const override { return {}; }
    // There is no login behind a camera, so the answer is -1 whatever the argument.
    long GetLoginHandle(int) const override { return -1; }
    int GetChannelNo() const override { return m_info.iChannelNo; }
    std::string GetCameraID() const override { return m_info.szCameraID; }
    std::string GetCameraGUID() const override { return m_info.szCameraGUID; }
    std::string GetDisplayName() const override { return m_info.szDisplayName; }
    SkyglintEyePlayBackStruct GetSkyglintEyeParam() const override { return {}; }
    std::string GetRecordingPath() const override { return m_recording; }

private:
    PlaybackCameraInfo m_info;
    PlaybackDeviceInfo m_device;
    // The path in the encoding of the platform's file names (QFile::encodeName); empty when the
    // spec names no recording.
    std::string m_recording;
};

} // namespace site
