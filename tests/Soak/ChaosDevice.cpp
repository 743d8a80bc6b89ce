#include "ChaosDevice.h"

#include "Glassmoor/ErrorTexts.h"
#include "Linkwright/CommError.h"

#include <chrono>
#include <thread>

namespace soak {

namespace {
linkwright::DeviceReply failure(int code) {
    return {false, {}, {Glassmoor::ErrorModule::kCommunication, code}};
}
} // namespace

linkwright::DeviceReply CChaosDevice::Handle(const linkwright::DeviceRequest& request) {
    ++m_requests;
    switch (m_mode.load()) {
    case Mode::Healthy:
        break;
    case Mode::Failing:
        ++m_refused;
        return failure(linkwright::CommError::kDeviceOffline);
    case Mode::Stalling: {
        const int stallMs = m_stallMs;
        const bool timesOut = request.timeoutMs > 0 && request.timeoutMs < stallMs;
        // The device's own time passes, so the platform's sleep seam is not the one to use here.
        std::this_thread::sleep_for(std::chrono::milliseconds(timesOut ? request.timeoutMs : stallMs));
        if (timesOut) {
            ++m_refused;
            return failure(linkwright::CommError::kTimedOut);
        }
        break;
    }
    }
    return m_inner->Handle(request);
}

} // namespace soak
