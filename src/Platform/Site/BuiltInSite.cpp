#include "Site/BuiltInSite.h"

#include <QDir>
#include <QRandomGenerator>

#include <array>

namespace site {

namespace {

constexpr int kDaysOfHistory = 7;
constexpr int kStreetEventsToday = 540;
constexpr int kOtherEventsToday = 60;
constexpr int kEventsPerEarlierDay = 120;
constexpr int kTypeNotListed = 5;
constexpr int kTowerType = 104;
constexpr int kCarParkType = 101;

const char* const kGatehouse = "dev-gatehouse";
const char* const kTower = "dev-tower";
const char* const kCarPark = "dev-carpark";
const char* const kRecorder = "dev-recorder";

struct Scene {
    const char* type;
    const char* recording;
    std::vector<const char*> subTypes;
};

const std::array<Scene, 4> kScenes = {{
    {"leavePosition", "guard-post.mp4", {"leave", "sleep"}},
    {"cityManagement", "street.mp4",
     {"unregisteredStreetVendor", "stallOutsideShop", "stallOccupyingRoad", "illegalHeap",
      "illegalParkingofNon-MotorVehicle", "illegalOutdoorAdvertisement", "packGarbage", "stallUnderUmbrella",
      "dustbinOverflow", "exposeGarbage", "hangClothingAlongStreet"}},
    {"takingElevatorDetection", "lift.mp4", {}},
    {"fireEscapeDetection", "fire-escape.mp4", {}},
}};

struct Camera {
    const char* area;
    const char* name;
    const char* device;
    int channel;
    int scene; // index into kScenes
};

const std::array<Camera, 12> kCameras = {{
    {"North gate", "Gate guard post", kGatehouse, 1, 0},
    {"North gate", "Gate street east", kGatehouse, 2, 1},
    {"North gate", "Gate street west", kGatehouse, 3, 1},
    {"Building A", "A lift 1", kGatehouse, 4, 2},
    {"Building A", "A fire escape", kGatehouse, 5, 3},
    {"Building B", "B lobby guard desk", kTower, 1, 0},
    {"Building B", "B lift 1", kTower, 2, 2},
    {"Building B", "B lift 2", kTower, 3, 2},
    {"Building B", "B fire escape north", kTower, 4, 3},
    {"Shopping street", "Market lane", kTower, 5, 1},
    {"Car park", "Car park ramp", kCarPark, 1, 1},
    {"Car park", "Car park stairs", kCarPark, 2, 3},
}};

QString recordingOf(const QString& folder, int scene) {
    return QDir(folder).filePath(QString::fromLatin1(kScenes[static_cast<std::size_t>(scene)].recording));
}

// Spreads `count` events of the cameras that show `scene` over [from, to), evenly with some jitter, so
// that a span of any length holds them all.
void addEvents(SiteData& site, QRandomGenerator& random, int scene, int count, const QDateTime& from,
               const QDateTime& to) {
    std::vector<const Camera*> cameras;
    for (const Camera& camera : kCameras) {
        if (camera.scene == scene && camera.device != kCarPark) {
            cameras.push_back(&camera);
        }
    }
    const qint64 span = from.msecsTo(to);
    if (cameras.empty() || span <= 0 || count <= 0) {
        return;
    }
    const Scene& kind = kScenes[static_cast<std::size_t>(scene)];
    for (int i = 0; i < count; ++i) {
        const qint64 slot = span / count;
        const qint64 at = slot * i + static_cast<qint64>(random.bounded(static_cast<double>(std::max<qint64>(slot, 1))));
        const Camera& camera = *cameras[static_cast<std::size_t>(random.bounded(static_cast<int>(cameras.size())))];
        EventSpec event;
        event.device = camera.device;
        event.channel = camera.channel;
        event.time = from.addMSecs(std::min(at, span - 1));
        event.type = kind.type;
        if (!kind.subTypes.empty()) {
            event.subType = kind.subTypes[static_cast<std::size_t>(i) % kind.subTypes.size()];
        }
        site.events.push_back(std::move(event));
    }
}

} // namespace

SiteData BuiltInSite(const QDateTime& now, const QString& recordings) {
    SiteData site;
    DeviceSpec gatehouse;
    gatehouse.id = kGatehouse;
    gatehouse.name = "Gatehouse analyser";
    site.devices.push_back(gatehouse);

    DeviceSpec tower;
    tower.id = kTower;
    tower.name = "Tower B analyser";
    tower.type = kTowerType;
    site.devices.push_back(tower);

    DeviceSpec carPark;
    carPark.id = kCarPark;
    carPark.name = "Car park analyser";
    carPark.type = kCarParkType;
    carPark.eventTypes = {"leavePosition", "cityManagement", "takingElevatorDetection"};
    site.devices.push_back(carPark);

    DeviceSpec recorder;
    recorder.id = kRecorder;
    recorder.name = "Perimeter recorder";
    recorder.type = kTypeNotListed;
    site.devices.push_back(recorder);

    for (const Camera& camera : kCameras) {
        auto area = std::find_if(site.areas.begin(), site.areas.end(),
                                 [&camera](const AreaSpec& spec) { return spec.name == camera.area; });
        if (area == site.areas.end()) {
            site.areas.push_back(AreaSpec{camera.area, {}});
            area = site.areas.end() - 1;
        }
        area->cameras.push_back(CameraSpec{camera.name, camera.device, camera.channel, recordingOf(recordings, camera.scene)});
    }

    // The same day gives the same events, so that a restart shows what the operator saw before.
    QRandomGenerator random(static_cast<quint32>(now.date().toJulianDay()));
    const QDateTime midnight(now.date(), QTime(0, 0));
    for (int scene = 0; scene < static_cast<int>(kScenes.size()); ++scene) {
        const int today = scene == 1 ? kStreetEventsToday : kOtherEventsToday;
        addEvents(site, random, scene, today, midnight, now);
        for (int day = 1; day <= kDaysOfHistory; ++day) {
            addEvents(site, random, scene, kEventsPerEarlierDay, midnight.addDays(-day), midnight.addDays(1 - day));
        }
    }
    return site;
}

} // namespace site
