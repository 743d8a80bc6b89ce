#pragma once

#include "Corlith/ObserverableWrap.h"
#include "Kestrix/DeviceManager.h"

#include <memory>

namespace tessarine {

// The client's device manager as the plug-in reaches it: the site's devices.
class CDeviceManagerDelegate : public kestrix::IAbstractDeviceManager {
public:
    CDeviceManagerDelegate();
    ~CDeviceManagerDelegate() override;
    CDeviceManagerDelegate(const CDeviceManagerDelegate&) = delete;
    CDeviceManagerDelegate& operator=(const CDeviceManagerDelegate&) = delete;

    std::vector<kestrix::DeviceInfo> GetDevices() const override;
    void RegisterObserver(kestrix::IAbstractDeviceManagerObserver* observer) override;
    void UnregisterObserver(kestrix::IAbstractDeviceManagerObserver* observer) override;

private:
    Corlith::CObserverableWrap<kestrix::IAbstractDeviceManagerObserver> m_observers;
    std::shared_ptr<void> m_siteWatch; // released first, so no change reaches a half-destroyed delegate
};

} // namespace tessarine
