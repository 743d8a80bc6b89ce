#pragma once

#include "Kestrix/PlaybackRecords.h"

#include <array>
#include <memory>
#include <string>

namespace kestrix {

// The kinds of element in the client's resource tree.
enum ElementType : int {
    ElementTypeUnknown = 0,
    ElementTypeCamera = 1,
    ElementTypeAlarmInput = 2,
    ElementTypeAlarmOutput = 3,
};

// An element of the client's resource tree: a camera, an alarm input, ...
class IElement {
public:
    virtual ~IElement() = default;

    virtual int GetElementType() const = 0;
    // Unique in the client; the camera models find elements by it.
    virtual std::string GetElementID() const = 0;
    virtual std::string GetName() const = 0;
    // The device that the element belongs to.
    virtual std::string GetDeviceID() const = 0;
};

// A camera of the client. Every accessor gives a copy.
class ICamera : public IElement {
public:
    // The 16 bytes of panoramic eye parameters that a playback carries.
    struct SkyglintEyePlayBackStruct {
        std::array<unsigned char, 16> byParam{};
    };

    virtual PlaybackCameraInfo GetPlaybackCameraInfo() const = 0;
    virtual PlaybackDeviceInfo GetPlaybackDeviceInfo() const = 0;
    virtual PlaybackChannelInfo GetPlaybackChannelInfo() const = 0;
    virtual PlaybackStreamInfo GetPlaybackStreamInfo() const = 0;
    // The device login handles of the camera's two logins; -1 when not logged in.
    virtual long GetLoginHandle(int index) const = 0;
    // The client's channel number of the camera.
    virtual int GetChannelNo() const = 0;
    virtual std::string GetCameraID() const = 0;    // the camera record's second text
    virtual std::string GetCameraGUID() const = 0;  // the third text
    virtual std::string GetDisplayName() const = 0; // the sixth text
    virtual SkyglintEyePlayBackStruct GetSkyglintEyeParam() const = 0;
    // Where the playback engine finds the camera's recording; empty when it has none.
    virtual std::string GetRecordingPath() const = 0;
};

using ElementPtr = std::shared_ptr<IElement>;

} // namespace kestrix
