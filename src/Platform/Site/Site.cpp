/*
 * Keeps the installed site behind one mutex and tells observers when it changes. Install builds
 * cameras and devices in local containers, registers the devices, then moves everything into the
 * members under the lock. Look-ups lock as well, and hand out copies or shared pointers, so a
 * caller's result outlives a later replacement. Notifications go out after the lock is released,
 * which lets an observer call the look-ups again.
 */
#include "Site/Site.h"

#include "Linkwright/DeviceRegistry.h"
#include "Site/SimulatedDevice.h"

#include <algorithm>
#include <map>
#include <set>

namespace site {

CSite& CSite::Instance() {
    static CSite site;
    return site;
}

void CSite::Install(const SiteData& data) {
    // Clearing first unregisters the old ids before the new ones are registered. Clear also
    // notifies, so observers hear Replaced twice: once for the empty site and once for the new
    // one.
    Clear();
    std::map<std::string, CSimulatedDevice::Channels> channels;
    std::map<std::string, std::string> deviceNames;
    for (const DeviceSpec& device : data.devices) {
        deviceNames[device.id] = device.name;
    }
    std::vector<Area> areas;
    for (const AreaSpec& config : data.areas) {
        Area& area = areas.emplace_back();
        // The size is taken after emplace_back, so the first area gets "1" and no area has an
        // empty id.
        area.id = std::to_string(areas.size());
        area.name = config.name;
        for (const CameraSpec& camera : config.cameras) {
            area.cameras.push_back(
                std::make_shared<CSiteCamera>(camera, config.name, deviceNames[camera.device]));
            // Recordings are gathered per device here because each device is built with its
            // channels further down.
            channels[camera.device].emplace(camera.channel, camera.recording);
        }
    }
    std::vector<std::shared_ptr<CSimulatedDevice>> devices;
    for (const DeviceSpec& config : data.devices) {
        // Devices are built in the order of the specs, so m_devices[i] belongs to
        // m_deviceSpecs[i]; Device() relies on this.
        devices.push_back(std::make_shared<CSimulatedDevice>(config, data.events, channels[config.id]));
        linkwright::CDeviceRegistry::Instance().Register(config.id, devices.back());
    }
    {
        std::lock_guard lock(m_mutex);
        m_deviceSpecs = data.devices;
        m_devices = std::move(devices);
        m_areas = std::move(areas);
    }
    Notify({SiteChange::Replaced, {}, {}});
}

void CSite::Clear() {
    {
        std::lock_guard lock(m_mutex);
        // The ids to unregister come from m_deviceSpecs, so this loop must run before the specs
        // are cleared.
        for (const DeviceSpec& config : m_deviceSpecs) {
            linkwright::CDeviceRegistry::Instance().Unregister(config.id);
        }
        m_deviceSpecs.clear();
        m_devices.clear();
        m_areas.clear();
    }
    Notify({SiteChange::Replaced, {}, {}});
}

void CSite::Notify(const SiteChange& change) {
    m_observers.NotifyObservers([&change](ISiteObserver& observer) { observer.OnSiteChanged(change); });
}

bool CSite::AddCamera(const std::string& areaId, const CameraSpec& camera) {
    std::string elementId;
    {
        std::lock_guard lock(m_mutex);
        auto area =
            std::find_if(m_areas.begin(), m_areas.end(), [&](const Area& each) { return each.id == areaId; });
        if (area == m_areas.end()) {
            return false;
        }
        std::string deviceName;
        for (const DeviceSpec& device : m_deviceSpecs) {
            if (device.id == camera.device) {
                // If no spec matches, the name stays empty and the camera is added all the same.
                deviceName = device.name;
            }
        }
        area->cameras.push_back(std::make_shared<CSiteCamera>(camera, area->name, deviceName));
        // The id is copied under the lock, since `area` may no longer be valid once another thread
        // can change the site.
        elementId = area->cameras.back()->GetElementID();
    }
    Notify({SiteChange::CameraAdded, areaId, elementId});
    return true;
}

bool CSite::RemoveCamera(const std::string& elementId) {
    std::string areaId;
    {
        std::lock_guard lock(m_mutex);
        for (Area& area : m_areas) {
            const auto erased = std::erase_if(
                area.cameras, [&](const auto& camera) { return camera->GetElementID() == elementId; });
            if (erased > 0) {
                areaId = area.id;
                break;
            }
        }
    }
    // Area ids start at "1", so an empty id here means that no camera matched and nobody needs to
    // be told.
    if (areaId.empty()) {
        return false;
    }
    Notify({SiteChange::CameraRemoved, areaId, elementId});
    return true;
}

std::shared_ptr<CSimulatedDevice> CSite::Device(const std::string& deviceId) const {
    std::lock_guard lock(m_mutex);
    for (std::size_t i = 0; i < m_deviceSpecs.size(); ++i) {
        if (m_deviceSpecs[i].id == deviceId) {
            return m_devices[i];
        }
    }
    return nullptr;
}

std::vector<DeviceSpec> CSite::Devices() const {
    std::lock_guard lock(m_mutex);
    return m_deviceSpecs;
}

// The areas are copied but their cameras are shared: later additions and removals do not show in
// the returned list.
std::vector<CSite::Area> CSite::Areas() const {
    std::lock_guard lock(m_mutex);
    return m_areas;
}

std::shared_ptr<CSiteCamera> CSite::FindCamera(const std::string& deviceId, int channel) const {
    std::lock_guard lock(m_mutex);
    for (const Area& area : m_areas) {
        for (const auto& camera : area.cameras) {
            if (camera->GetDeviceID() == deviceId && camera->GetChannelNo() == channel) {
                return camera;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<CSiteCamera> CSite::FindCameraByGuid(const std::string& guid) const {
    std::lock_guard lock(m_mutex);
    for (const Area& area : m_areas) {
        for (const auto& camera : area.cameras) {
            if (camera->GetCameraGUID() == guid) {
                return camera;
            }
        }
    }
    return nullptr;
}

} // namespace site
