/*
 * Finds cameras in the site by device id and channel number and hands back one text of the camera
 * found.
 */
#include "Hearthgate/DeviceInfoManger.h"

#include "Site/Site.h"

#include <charconv>

namespace hearthgate {

bool CDeviceInfoManger::getGroupCameraName(std::string& name, const std::string& channel,
                                           const std::string& deviceId) {
    // Cleared first, so that each failure below leaves the name empty.
    name.clear();
    int number = 0;
    const char* end = channel.data() + channel.size();
    const auto [stop, error] = std::from_chars(channel.data(), end, number);
    // The whole text must be a number that fits an int: "12" passes, while "12a", " 12" and an
    // empty text fail.
    if (error != std::errc() || stop != end) {
        return false;
    }
    const auto camera = site::CSite::Instance().FindCamera(deviceId, number);
    if (!camera) {
        return false;
    }
    name = camera->GetDisplayName();
    return true;
}

std::string CDeviceInfoManger::getCameraGUIDByChannelNo(const int& channel, const std::string& deviceId) {
    const auto camera = site::CSite::Instance().FindCamera(deviceId, channel);
    return camera ? camera->GetCameraGUID() : std::string();
}

} // namespace hearthgate
