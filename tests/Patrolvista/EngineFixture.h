#pragma once

// A site with one analysis device for the engine's tests: events of the four kinds with small JPEG
// pictures made at run time, a wrapper in front of the simulated device that can fail, cancel or hold
// the Nth request, and the fixed waits scaled down to 1 %.

#include "Linkwright/DeviceInterface.h"
#include "Patrolvista/logical/SearchLogical/SearchDefine.h"
#include "Site/SiteData.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace enginetest {

inline constexpr const char* kDeviceId = "dev 1";
inline constexpr int kCameraCount = 3;

// Sits in the device's place behind the communication layer.
class CScriptedDevice : public linkwright::IDeviceInterface {
public:
    using Hook =
        std::function<std::optional<linkwright::DeviceReply>(int number, const linkwright::DeviceRequest&)>;

    explicit CScriptedDevice(linkwright::DevicePtr inner) : m_inner(std::move(inner)) {}

    linkwright::DeviceReply Handle(const linkwright::DeviceRequest& request) override;
    // The hook sees every request with its number, counted from 1 since the last SetHook.
    void SetHook(Hook hook);
    // Lets a hook hand a request on to the device and look at the reply before the client does.
    linkwright::DeviceReply Forward(const linkwright::DeviceRequest& request) {
        return m_inner->Handle(request);
    }
    int Count() const { return m_count; }

private:
    linkwright::DevicePtr m_inner;
    std::mutex m_mutex;
    Hook m_hook;
    std::atomic<int> m_count{0};
};

// The communication layer's answer when a request fails with its own error code, such as
// linkwright::CommError::kBusy for a device that serves too many downloads at once.
linkwright::DeviceReply CommFailure(int code);

// While it lives, the fixed waits of the code under test are recorded instead of slept.
class CRecordedWaits {
public:
    CRecordedWaits();
    ~CRecordedWaits();
    CRecordedWaits(const CRecordedWaits&) = delete;
    CRecordedWaits& operator=(const CRecordedWaits&) = delete;
    // The waits so far, in milliseconds, in the order they began.
    std::vector<unsigned int> Waits() const;
};

struct SiteEvent {
    site::EventSpec config;
    QSize pictureSize; // each picture has its own size, so that a record shows whose picture it holds
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Installs a site whose device holds `counts[k]` events of kind k + 1, spread over the cameras.
    // `adjust` may change the site before it is installed (more devices, another device type).
    void InstallSite(const std::array<int, 4>& counts, int searchMs = 30,
                     const std::function<void(site::SiteData&)>& adjust = {});
    // The conditions that the pages give for the kinds, over the whole day of the events.
    static Patrolvue::tagSearchCondition Condition(int kind);
    // The events of the kinds, in the order that paging across the kinds gives them.
    std::vector<SiteEvent> Expected(const std::vector<int>& kinds) const;
    static std::string CameraName(int channel);
    void ExpectRecordIs(const Patrolvue::tagSearchResultInfo& record, const SiteEvent& event,
                        bool withPicture = true) const;

    QTemporaryDir m_folder;
    std::vector<SiteEvent> m_events;
    std::shared_ptr<CScriptedDevice> m_device;
};

} // namespace enginetest
