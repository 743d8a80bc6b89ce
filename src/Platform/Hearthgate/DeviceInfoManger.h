#pragma once

#include <string>

namespace hearthgate {

// The client's look-ups of a device's cameras by channel. Safe from any thread.
class CDeviceInfoManger {
public:
    // The name of the camera on the channel (in decimal) of the device; false and an empty name when the
    // client knows no such camera.
    static bool getGroupCameraName(std::string& name, const std::string& channel,
                                   const std::string& deviceId);
    // The GUID of the camera on the channel of the device; empty when the client knows no such camera.
    static std::string getCameraGUIDByChannelNo(const int& channel, const std::string& deviceId);
};

} // namespace hearthgate
