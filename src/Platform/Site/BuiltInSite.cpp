#include "Site/BuiltInSite.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <string_view>

namespace site {

namespace {

constexpr int kDaysOfHistory = 7;
// The gatehouse watches the busy street: more than one device page (500) of street events since today's
// midnight, so that a search of that device alone fills more than one export block.
constexpr int kGatehouseStreetEventsToday = 540;
constexpr int kOtherEventsToday = 60;
constexpr int kEventsPerEarlierDay = 120;
constexpr int kTypeNotListed = 5;
constexpr int kTowerType = 104;
constexpr int kCarParkType = 101;

const char* const kGatehouse = "dev-gatehouse";
const char* const kTower = "dev-tower";
const char* const kCarPark = "dev-carpark";
const char* const kRecorder = "dev-recorder";

// A recording loops every kLoopSeconds; an event whose second falls in its window shows the event best in
// the picture that is taken from the recording.
constexpr int kLoopSeconds = 24;

struct SubType {
    const char* name; // empty for a kind without sub-types
    int fromSecond;
    int toSecond;
};

struct Scene {
    const char* type;
    const char* recording;
    std::vector<SubType> subTypes;
};

const std::array<Scene, 5> kScenes = {{
    {"leavePosition", "guard-post.mp4", {{"leave", 5, 11}, {"sleep", 16, 21}}},
    {"cityManagement",
     "street-stalls.mp4",
     {{"unregisteredStreetVendor", 0, kLoopSeconds},
      {"stallOutsideShop", 0, kLoopSeconds},
      {"stallOccupyingRoad", 0, kLoopSeconds},
      {"stallUnderUmbrella", 0, kLoopSeconds},
      {"illegalOutdoorAdvertisement", 0, kLoopSeconds},
      {"hangClothingAlongStreet", 0, kLoopSeconds}}},
    {"cityManagement",
     "street-clutter.mp4",
     {{"illegalHeap", 0, kLoopSeconds},
      {"illegalParkingofNon-MotorVehicle", 0, kLoopSeconds},
      {"packGarbage", 0, kLoopSeconds},
      {"dustbinOverflow", 0, kLoopSeconds},
      {"exposeGarbage", 0, kLoopSeconds}}},
    {"takingElevatorDetection", "lift.mp4", {{"", 4, 18}}},
    {"fireEscapeDetection", "fire-escape.mp4", {{"", 0, kLoopSeconds}}},
}};

enum SceneIndex : int { kGuardPost = 0, kStreetStalls, kStreetClutter, kLift, kFireEscape };

struct Camera {
    const char* area;
    const char* name;
    const char* device;
    int channel;
    int scene;
};

const std::array<Camera, 13> kCameras = {{
    {"North gate", "Gate guard post", kGatehouse, 1, kGuardPost},
    {"North gate", "Gate street east", kGatehouse, 2, kStreetStalls},
    {"North gate", "Gate street west", kGatehouse, 3, kStreetClutter},
    {"Building A", "A lift 1", kGatehouse, 4, kLift},
    {"Building A", "A fire escape", kGatehouse, 5, kFireEscape},
    {"Building B", "B lobby guard desk", kTower, 1, kGuardPost},
    {"Building B", "B lift 1", kTower, 2, kLift},
    {"Building B", "B lift 2", kTower, 3, kLift},
    {"Building B", "B fire escape north", kTower, 4, kFireEscape},
    {"Shopping street", "Market lane stalls", kTower, 5, kStreetStalls},
    {"Shopping street", "Market lane bins", kTower, 6, kStreetClutter},
    {"Car park", "Car park ramp", kCarPark, 1, kStreetClutter},
    {"Car park", "Car park stairs", kCarPark, 2, kFireEscape},
}};

// Moves a time into the window of seconds of the loop where the recording shows its event, staying in
// [from, to) when the span allows.
QDateTime inWindow(const QDateTime& time, const SubType& subType, const QDateTime& from, const QDateTime& to,
                   QRandomGenerator& random) {
    const qint64 seconds = time.toSecsSinceEpoch();
    const qint64 loopStart = seconds - seconds % kLoopSeconds;
    const int width = std::max(1, subType.toSecond - subType.fromSecond);
    QDateTime moved = QDateTime::fromSecsSinceEpoch(loopStart + subType.fromSecond + random.bounded(width));
    if (moved >= to) {
        moved = moved.addSecs(-kLoopSeconds);
    }
    return moved < from ? time : moved;
}

QString recordingOf(const QString& folder, int scene) {
    return QDir(folder).filePath(QString::fromLatin1(kScenes[static_cast<std::size_t>(scene)].recording));
}

// Spreads `count` events of the cameras that show `scene` over [from, to), evenly with some jitter, so
// that a span of any length holds them all. `device` keeps them to the cameras of that device; null: of
// every device but the car park's, which never found an event.
void addEvents(SiteData& site, QRandomGenerator& random, int scene, int count, const QDateTime& from,
               const QDateTime& to, const char* device = nullptr) {
    std::vector<const Camera*> cameras;
    for (const Camera& camera : kCameras) {
        const std::string_view owner(camera.device);
        if (camera.scene == scene && owner != kCarPark && (device == nullptr || owner == device)) {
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
        const qint64 at =
            slot * i + static_cast<qint64>(random.bounded(static_cast<double>(std::max<qint64>(slot, 1))));
        const Camera& camera =
            *cameras[static_cast<std::size_t>(random.bounded(static_cast<int>(cameras.size())))];
        EventSpec event;
        event.device = camera.device;
        event.channel = camera.channel;
        const SubType& subType = kind.subTypes[static_cast<std::size_t>(i) % kind.subTypes.size()];
        event.time = inWindow(from.addMSecs(std::min(at, span - 1)), subType, from, to, random);
        event.type = kind.type;
        event.subType = subType.name;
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
                                 [&camera](const AreaSpec& known) { return known.name == camera.area; });
        if (area == site.areas.end()) {
            site.areas.push_back(AreaSpec{camera.area, {}});
            area = site.areas.end() - 1;
        }
        area->cameras.push_back(
            CameraSpec{camera.name, camera.device, camera.channel, recordingOf(recordings, camera.scene)});
    }

    // The same day gives the same events, so that a restart shows what the operator saw before.
    QRandomGenerator random(static_cast<quint32>(now.date().toJulianDay()));
    const QDateTime midnight(now.date(), QTime(0, 0));
    for (int scene = 0; scene < static_cast<int>(kScenes.size()); ++scene) {
        const bool street = scene == kStreetStalls || scene == kStreetClutter;
        if (street) {
            // Half of each count for each of the two street scenes.
            addEvents(site, random, scene, kGatehouseStreetEventsToday / 2, midnight, now, kGatehouse);
            addEvents(site, random, scene, kOtherEventsToday / 2, midnight, now, kTower);
        } else {
            addEvents(site, random, scene, kOtherEventsToday, midnight, now);
        }
        for (int day = 1; day <= kDaysOfHistory; ++day) {
            addEvents(site, random, scene, kEventsPerEarlierDay, midnight.addDays(-day),
                      midnight.addDays(1 - day));
        }
    }
    return site;
}

} // namespace site
