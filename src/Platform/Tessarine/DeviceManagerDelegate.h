#pragma once

#include "Corlith/ObserverableWrap.h"
#include "Kestrix/DeviceManager.h"
#include "Site/Site.h"

namespace tessarine {

// The client's device manager as the plug-in reaches it: the site's devices.
class CDeviceManagerDelegate : public kestrix::IAbstractDeviceManager, private site::ISiteObserver {
public:
    CDeviceManagerDelegate();
    ~CDeviceManagerDelegate() override;
    CDeviceManagerDelegate(const CDeviceManagerDelegate&) = delete;
    CDeviceManagerDelegate& operator=(const CDeviceManagerDelegate&) = delete;

    std::vector<kestrix::DeviceInfo> GetDevices() const override;
    void RegisterObserver(kestrix::IAbstractDeviceManagerObserver* observer) override;
    void UnregisterObserver(kestrix::IAbstractDeviceManagerObserver* observer) override;

private:
    void OnSiteChanged(const site::SiteChange& change) override;

    Corlith::CObserverableWrap<kestrix::IAbstractDeviceManagerObserver> m_observers;
};

} // namespace tessarine
