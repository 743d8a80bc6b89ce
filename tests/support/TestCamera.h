/*
 * Answers the client's camera interface from public records that a test may change between calls.
 * Apart from the fixed element type, a getter reads its field when called and returns it by value,
 * so a change shows in the next call but not in a record fetched earlier.
 */
#pragma once

#include "Kestrix/Element.h"

#include <string>

namespace testsupport {

// A camera of the client with records that a test fills in.
class TestCamera : public kestrix::ICamera {
public:
    TestCamera();

    int GetElementType() const override { return kestrix::ElementTypeCamera; }
    // The element is known by its GUID, not by szCameraID, which GetCameraID returns ("cam-1" at
    // first).
    std::string GetElementID() const override { return camera.szCameraGUID; }
    std::string GetName() const override { return camera.szDisplayName; }
    // Read from the device record; a test that changes the ID must change camera.szDeviceID too to
    // keep both alike.
    std::string GetDeviceID() const override { return device.szDeviceID; }
    PlaybackCameraInfo GetPlaybackCameraInfo() const override { return camera; }
    PlaybackDeviceInfo GetPlaybackDeviceInfo() const override { return device; }
    PlaybackChannelInfo GetPlaybackChannelInfo() const override { return channel; }
    PlaybackStreamInfo GetPlaybackStreamInfo() const override { return stream; }
    // Index 0 gives the first handle, and any other index the second.
    long GetLoginHandle(int index) const override { return index == 0 ? firstLogin : secondLogin; }
    int GetChannelNo() const override { return channelNo; }
    std::string GetCameraID() const override { return camera.szCameraID; }
    std::string GetCameraGUID() const override { return camera.szCameraGUID; }
    std::string GetDisplayName() const override { return camera.szDisplayName; }
    SkyglintEyePlayBackStruct GetSkyglintEyeParam() const override { return eye; }
    std::string GetRecordingPath() const override { return recording; }

    PlaybackCameraInfo camera;
    PlaybackDeviceInfo device;
    PlaybackChannelInfo channel;
    PlaybackStreamInfo stream;
    long firstLogin = -1;
    long secondLogin = -1;
    int channelNo = 1;
    SkyglintEyePlayBackStruct eye;
    std::string recording;
};

} // namespace testsupport
