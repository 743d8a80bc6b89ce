#pragma once

#include <string>
#include <vector>

namespace kestrix {

struct DeviceInfo {
    std::string strDeviceID;
    std::string strName;
    int iDeviceType = 0;
    bool bOnline = false;
};

// Told when the client's devices change, on the thread that changed them.
class IAbstractDeviceManagerObserver {
public:
    virtual ~IAbstractDeviceManagerObserver() = default;
    virtual void OnDevicesChanged() = 0;
};

// The client's devices.
class IAbstractDeviceManager {
public:
    virtual ~IAbstractDeviceManager() = default;
    virtual std::vector<DeviceInfo> GetDevices() const = 0;
    virtual void RegisterObserver(IAbstractDeviceManagerObserver* observer) = 0;
    virtual void UnregisterObserver(IAbstractDeviceManagerObserver* observer) = 0;
};

} // namespace kestrix
