#include "Linkwright/DeviceRegistry.h"

#include "Linkwright/CommError.h"

namespace linkwright {

CDeviceRegistry& CDeviceRegistry::Instance() {
    static CDeviceRegistry registry;
    return registry;
}

void CDeviceRegistry::Register(const std::string& deviceId, DevicePtr device) {
    std::lock_guard lock(m_mutex);
    m_devices[deviceId] = std::move(device);
}

void CDeviceRegistry::Unregister(const std::string& deviceId) {
    std::lock_guard lock(m_mutex);
    m_devices.erase(deviceId);
}

void CDeviceRegistry::Clear() {
    std::lock_guard lock(m_mutex);
    m_devices.clear();
}

DevicePtr CDeviceRegistry::Find(const std::string& deviceId) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_devices.find(deviceId);
    return found != m_devices.end() ? found->second : nullptr;
}

DeviceReply SendToDevice(const std::string& deviceId, const DeviceRequest& request) {
    // The registry's lock is not held during the request, so that a slow device blocks nobody else.
    const DevicePtr device = CDeviceRegistry::Instance().Find(deviceId);
    if (!device) {
        return {false, {}, {Glassmoor::ErrorModule::kCommunication, CommError::kNoSuchDevice}};
    }
    return device->Handle(request);
}

} // namespace linkwright
