#pragma once

#include <string>

namespace linkwright {

// Downloads a file of a device, an event picture, by its URL.
class CDeviceDownloadsComm {
public:
    // On true, data holds the file's bytes; extra is left empty. On false, the last error says why.
    static bool request(std::string& data, std::string& extra, const std::string& deviceId,
                        const std::string& url);
};

} // namespace linkwright
