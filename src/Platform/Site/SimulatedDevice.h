#pragma once

#include "Linkwright/DeviceInterface.h"
#include "Site/SiteData.h"

#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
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
    static constexpr int kChannelOffset = kDeviceChannelOffset;

    // The device's channels in the client's numbering, each with its camera's recording (or none).
    using Channels = std::map<int, QString>;

    // `events` may hold other devices' events; the device keeps only its own. An event without a picture
    // of its own shows the frame of its camera's recording at the event's time.
    CSimulatedDevice(DeviceSpec config, const std::vector<EventSpec>& events, Channels channels);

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
        QString picture; // a file, or empty: the frame of `recording` at `time`
        QString recording;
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

    const DeviceSpec m_config;
    const Channels m_channels;
    std::vector<Event> m_events;

    mutable std::mutex m_mutex;
    std::map<std::string, Task> m_tasks;
};

} // namespace site
