/*
 * Presents the site's devices to the client, asking CSite afresh on each call, and turns the
 * site's Replaced change into OnDevicesChanged for its own observers.
 */
#include "Tessarine/DeviceManagerDelegate.h"

#include "Tessarine/SiteWatch.h"

namespace tessarine {

CDeviceManagerDelegate::CDeviceManagerDelegate()
    : m_siteWatch(WatchSite([this](const site::SiteChange& change) {
          // Cameras that join or leave an area do not alter the list of devices, so those changes
          // are not passed on.
          if (change.kind == site::SiteChange::Replaced) {
              m_observers.NotifyObservers(
                  [](kestrix::IAbstractDeviceManagerObserver& observer) { observer.OnDevicesChanged(); });
          }
      })) {}

CDeviceManagerDelegate::~CDeviceManagerDelegate() = default;

std::vector<kestrix::DeviceInfo> CDeviceManagerDelegate::GetDevices() const {
    std::vector<kestrix::DeviceInfo> devices;
    for (const site::DeviceSpec& device : site::CSite::Instance().Devices()) {
        devices.push_back({device.id, device.name, device.type, device.online});
    }
    return devices;
}

void CDeviceManagerDelegate::RegisterObserver(kestrix::IAbstractDeviceManagerObserver* observer) {
    m_observers.RegisterObserver(observer);
}

void CDeviceManagerDelegate::UnregisterObserver(kestrix::IAbstractDeviceManagerObserver* observer) {
    m_observers.UnregisterObserver(observer);
}

} // namespace tessarine
