#pragma once

#include "Linkwright/DeviceInterface.h"

#include <atomic>

namespace soak {

// Sits in a simulated device's place behind the communication layer and, as told, answers like the
// device, fails every request, or stalls each one before answering. A stall longer than the request's
// own limit ends, as a real device would, in a timeout at that limit.
class CChaosDevice : public linkwright::IDeviceInterface {
public:
    enum class Mode { Healthy, Failing, Stalling };

    explicit CChaosDevice(linkwright::DevicePtr inner) : m_inner(std::move(inner)) {}

    linkwright::DeviceReply Handle(const linkwright::DeviceRequest& request) override;

    void SetMode(Mode mode, int stallMs = 0) {
        m_stallMs = stallMs;
        m_mode = mode;
    }
    Mode GetMode() const { return m_mode; }
    int Requests() const { return m_requests; }
    int Refused() const { return m_refused; }

private:
    linkwright::DevicePtr m_inner;
    std::atomic<Mode> m_mode{Mode::Healthy};
    std::atomic<int> m_stallMs{0};
    std::atomic<int> m_requests{0};
    std::atomic<int> m_refused{0};
};

} // namespace soak
