#pragma once

#include "Linkwright/DeviceInterface.h"

#include <map>
#include <mutex>
#include <string>

namespace linkwright {

// The device interfaces by device id. The site registers its devices; a test may register a wrapper in
// a device's place. Safe from any thread.
class CDeviceRegistry {
public:
    static CDeviceRegistry& Instance();

    // Replaces whatever was registered under the id.
    void Register(const std::string& deviceId, DevicePtr device);
    void Unregister(const std::string& deviceId);
    void Clear();
    DevicePtr Find(const std::string& deviceId) const;

private:
    CDeviceRegistry() = default;

    mutable std::mutex m_mutex;
    std::map<std::string, DevicePtr> m_devices;
};

// Sends a request to the device registered under the id; a missing device fails with kNoSuchDevice.
DeviceReply SendToDevice(const std::string& deviceId, const DeviceRequest& request);

} // namespace linkwright
