#pragma once

// What a site holds: the client's devices, its areas with their cameras, and the events that the
// devices have recorded. The site file gives it (SiteFile.h); tests may build one directly.

#include <QDateTime>
#include <QString>

#include <limits>
#include <string>
#include <vector>

namespace site {

inline const std::vector<std::string> kAllEventTypes{"leavePosition", "cityManagement",
                                                     "takingElevatorDetection", "fireEscapeDetection"};

struct DeviceSpec {
    static constexpr int kDefaultType = 2;
    static constexpr int kDefaultSearchMs = 3000;

    std::string id;
    std::string name;
    int type = kDefaultType;
    std::vector<std::string> eventTypes = kAllEventTypes;
    bool online = true;
    int latencyMs = 0;               // added to every request
    int searchMs = kDefaultSearchMs; // how long a search task takes to reach 100 %
};

// The device API numbers a channel as the client's channel plus this offset, so the highest channel of a
// site is the one whose device number still fits an int.
inline constexpr int kDeviceChannelOffset = 32;
inline constexpr int kMaxChannel = std::numeric_limits<int>::max() - kDeviceChannelOffset;

struct CameraSpec {
    std::string name;
    std::string device;
    int channel = 0; // the client's numbering
    QString recording;
};

struct AreaSpec {
    std::string name;
    std::vector<CameraSpec> cameras;
};

struct EventSpec {
    std::string device;
    int channel = 0;
    QDateTime time; // the device's local wall-clock time
    std::string type;
    std::string subType;
    QString picture; // a file; empty: none
};

struct SiteData {
    std::vector<DeviceSpec> devices;
    std::vector<AreaSpec> areas;
    std::vector<EventSpec> events;
};

} // namespace site
