#include "Tessarine/DeviceManagerDelegate.h"

namespace tessarine {

CDeviceManagerDelegate::CDeviceManagerDelegate() {
    site::CSite::Instance().RegisterObserver(this);
}

CDeviceManagerDelegate::~CDeviceManagerDelegate() {
    site::CSite::Instance().UnregisterObserver(this);
}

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

void CDeviceManagerDelegate::OnSiteChanged(const site::SiteChange& change) {
    if (change.kind == site::SiteChange::Replaced) {
        m_observers.NotifyObservers(
            [](kestrix::IAbstractDeviceManagerObserver& observer) { observer.OnDevicesChanged(); });
    }
}

} // namespace tessarine
