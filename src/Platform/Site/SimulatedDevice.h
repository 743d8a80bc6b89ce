#pragma once

#include "Linkwright/DeviceInterface.h"
#include "Site/SiteData.h"

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace site {

// An analysis device as the communication layer sees it: it speaks the asynchronous event-search API
// (capabilities, create, progress, result, delete) as request lines and JSON, converts channel numbers,
// and serves the events' pictures by URL. Its tasks are real: each holds the events that match its
// condition, in time order, and reaches 100 % after the device's search time. Safe from many threads.
class CSimulatedDevice : public linkwright::IDeviceInterface {
public:
    // The device API numbers channels from here on; the client numbers them from 1.
    static constexpr int kChannelOffset = 32;

    // `events` may hold other devices' events; the device keeps only its own.
    CSimulatedDevice(DeviceSpec config, const std::vector<EventSpec>& events, std::set<int> channels);

    linkwright::DeviceReply Handle(const linkwright::DeviceRequest& request) override;

    // The URL of the picture of the device's n-th event in time order.
    std::string PictureUrl(std::size_t index) const;
    std::size_t TaskCount() const;

private:
    struct Event {
        qint64 time; // seconds since the epoch, local wall clock
        int channel; // the client's numbering
        std::string type;
        std::string subType;
        QString picture;
    };
    struct Task {
        std::chrono::steady_clock::time_point created;
        std::vector<std::uint32_t> matches; // indexes into m_events, in time order
    };

    linkwright::DeviceReply HandleApi(const linkwright::DeviceRequest& request);
    linkwright::DeviceReply HandleSdk(const linkwright::DeviceRequest& request) const;
    linkwright::DeviceReply HandleDownload(const std::string& url) const;

    linkwright::DeviceReply Capabilities() const;
    linkwright::DeviceReply Create(const std::string& body);
    linkwright::DeviceReply Progress(const std::string& encodedTaskId) const;
    linkwright::DeviceReply Result(const std::string& body) const;
    linkwright::DeviceReply Delete(const std::string& body);

    int ProgressOf(const Task& task) const;
    std::string ItemJson(std::uint32_t index) const;

    const DeviceSpec m_config;
    const std::set<int> m_channels;
    std::vector<Event> m_events;

    mutable std::mutex m_mutex;
    std::map<std::string, Task> m_tasks;
    unsigned m_nextTask = 1;
};

} // namespace site
