#pragma once

#include "Corlith/ObserverableWrap.h"
#include "Site/SiteCamera.h"
#include "Site/SiteData.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace site {

class CSimulatedDevice;

// What changed in the site; told on the thread that changed it, without the site's lock held.
struct SiteChange {
    enum Kind { Replaced, CameraAdded, CameraRemoved };
    Kind kind = Replaced;
    std::string areaId;
    std::string elementId;
};

class ISiteObserver {
public:
    virtual ~ISiteObserver() = default;
    virtual void OnSiteChanged(const SiteChange& change) = 0;
};

// The site that the platform stands on: its devices registered with the communication layer, and its
// areas and cameras for the client's look-ups. Safe from any thread.
class CSite {
public:
    struct Area {
        std::string id; // a decimal number, from 1 in the order of the site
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

    // A camera joins or leaves an area while the client runs; false when the area or camera is unknown.
    bool AddCamera(const std::string& areaId, const CameraSpec& camera);
    bool RemoveCamera(const std::string& elementId);

    void RegisterObserver(ISiteObserver* observer) { m_observers.RegisterObserver(observer); }
    void UnregisterObserver(ISiteObserver* observer) { m_observers.UnregisterObserver(observer); }

private:
    CSite() = default;
    void Notify(const SiteChange& change);

    mutable std::mutex m_mutex;
    std::vector<DeviceSpec> m_deviceSpecs;
    std::vector<std::shared_ptr<CSimulatedDevice>> m_devices;
    std::vector<Area> m_areas;
    Corlith::CObserverableWrap<ISiteObserver> m_observers;
};

} // namespace site
