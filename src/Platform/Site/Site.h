#pragma once

#include "Site/SiteCamera.h"
#include "Site/SiteData.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace site {

class CSimulatedDevice;

// The site that the platform stands on: its devices registered with the communication layer, and its
// areas and cameras for the client's look-ups. Safe from any thread.
class CSite {
public:
    struct Area {
        std::string name;
        std::vector<std::shared_ptr<CSiteCamera>> cameras;
    };

    static CSite& Instance();

    // Replaces the whole site: the old devices leave the communication layer and the new ones join it.
    void Install(const SiteData& data);
    void Clear();

    std::shared_ptr<CSimulatedDevice> Device(const std::string& deviceId) const;
    std::vector<DeviceSpec> Devices() const;
    std::vector<Area> Areas() const;
    std::shared_ptr<CSiteCamera> FindCamera(const std::string& deviceId, int channel) const;
    std::shared_ptr<CSiteCamera> FindCameraByGuid(const std::string& guid) const;

private:
    CSite() = default;

    mutable std::mutex m_mutex;
    std::vector<DeviceSpec> m_deviceSpecs;
    std::vector<std::shared_ptr<CSimulatedDevice>> m_devices;
    std::vector<Area> m_areas;
};

} // namespace site
