/*
 * Installs a site whose events are known exactly, so that a test can compare what the engine finds
 * with what was put in. InstallSite builds the events, remembers them in m_events, installs the
 * site and then puts a CScriptedDevice in front of its device. Condition phrases a search over
 * those events, Expected gives the remembered ones in paging order and ExpectRecordIs checks one
 * result against one of them. The sleep handler, the site and the registry are process-wide, so
 * they are set up and reset around every test.
 */
#include "EngineFixture.h"

#include "Glassmoor/ErrorTexts.h"
#include "Glassmoor/InformationMgr.h"
#include "Linkwright/DeviceRegistry.h"
#include "Site/SimulatedDevice.h"
#include "Site/Site.h"
#include "Zorvik/Zorvik.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <thread>

namespace enginetest {

namespace {
constexpr int kScaleDivisor = 100;

// Counts in microseconds so that short waits do not vanish: 250 ms becomes 250 * 1000 / 100 = 2500
// µs, and 1 ms still sleeps 10 µs.
void scaledSleep(unsigned int milliseconds) {
    std::this_thread::sleep_for(std::chrono::microseconds(milliseconds * 1000 / kScaleDivisor));
}
std::mutex g_waitsMutex;
std::vector<unsigned int> g_waits;

void recordWait(unsigned int milliseconds) {
    const std::lock_guard lock(g_waitsMutex);
    g_waits.push_back(milliseconds);
}
} // namespace

// Empties the list before the handler goes in, so that a wait starting right after the switch is
// not wiped out. The list is shared, so use one recorder at a time.
CRecordedWaits::CRecordedWaits() {
    {
        const std::lock_guard lock(g_waitsMutex);
        g_waits.clear();
    }
    zorvik::SetSleepHandler(&recordWait);
}

// Goes back to the scaled sleep that SetUp installed, not to the null handler, as the test is
// still running.
CRecordedWaits::~CRecordedWaits() {
    zorvik::SetSleepHandler(&scaledSleep);
}

std::vector<unsigned int> CRecordedWaits::Waits() const {
    const std::lock_guard lock(g_waitsMutex);
    return g_waits;
}

linkwright::DeviceReply CScriptedDevice::Handle(const linkwright::DeviceRequest& request) {
    const int number = ++m_count;
    Hook hook;
    {
        std::lock_guard lock(m_mutex);
        // Copied so that the hook runs without the lock: it may hold a request for long, or call
        // SetHook, without blocking others here. State that a hook changes must be captured by
        // reference, as each call works on its own copy.
        hook = m_hook;
    }
    if (hook) {
        if (std::optional<linkwright::DeviceReply> reply = hook(number, request)) {
            return *reply;
        }
    }
    return m_inner->Handle(request);
}

linkwright::DeviceReply CommFailure(int code) {
    return {false, {}, {Glassmoor::ErrorModule::kCommunication, code}};
}

void CScriptedDevice::SetHook(Hook hook) {
    std::lock_guard lock(m_mutex);
    m_hook = std::move(hook);
    m_count = 0;
}

constexpr int kTestNoticeLifetimeMs = 10 * 60 * 1000;

void EngineTest::SetUp() {
    zorvik::SetSleepHandler(&scaledSleep);
    // Tests read the notices on screen; on a loaded machine a test may outlast a notice's usual life.
    Glassmoor::CInformationMgr::GetInstance()->SetNoticeLifetime(kTestNoticeLifetimeMs);
    ASSERT_TRUE(m_folder.isValid());
}

void EngineTest::TearDown() {
    site::CSite::Instance().Clear();
    linkwright::CDeviceRegistry::Instance().Clear();
    zorvik::SetSleepHandler(nullptr);
}

std::string EngineTest::CameraName(int channel) {
    return "Camera " + std::to_string(channel);
}

void EngineTest::InstallSite(const std::array<int, 4>& counts, int searchMs,
                             const std::function<void(site::SiteData&)>& adjust) {
    site::SiteData data;
    site::DeviceSpec device;
    device.id = kDeviceId;
    device.name = "Analyser";
    device.searchMs = searchMs;
    data.devices.push_back(device);
    site::AreaSpec& area = data.areas.emplace_back();
    area.name = "North gate";
    for (int channel = 1; channel <= kCameraCount; ++channel) {
        area.cameras.push_back({CameraName(channel), kDeviceId, channel, {}});
    }
    m_events.clear();
    const QDateTime base(QDate(2026, 3, 14), QTime(8, 0));
    int serial = 0;
    // The kinds interleave in time, so that paging has to sort them out.
    for (int round = 0; round < *std::max_element(counts.begin(), counts.end()); ++round) {
        // Deals out one event per kind and round, skipping kinds that are used up: counts {2, 1,
        // 0, 0} give kinds 1, 2, 1 at 08:00:00, 08:00:07 and 08:00:14.
        for (int kind = 0; kind < 4; ++kind) {
            if (round >= counts[kind]) {
                continue;
            }
            SiteEvent event;
            event.config.device = kDeviceId;
            event.config.channel = 1 + serial % kCameraCount;
            event.config.time = base.addSecs(serial * 7);
            event.config.type = Patrolvue::kindToEventType(kind + 1);
            event.config.subType = kind == 0 ? "leave" : (kind == 1 ? "packGarbage" : "");
            // The width runs from 8 to 47 and the height grows by one every 40 events, so no two
            // sizes agree: event 45 is 13 x 9.
            event.pictureSize = QSize(8 + serial % 40, 8 + serial / 40);
            QImage picture(event.pictureSize, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(serial * 37 % 360, 200, 200));
            event.config.picture = m_folder.filePath(QStringLiteral("event%1.jpg").arg(serial));
            picture.save(event.config.picture);
            data.events.push_back(event.config);
            m_events.push_back(event);
            ++serial;
        }
    }
    // m_events is already complete here, so events that `adjust` adds or alters are not seen by
    // Expected.
    if (adjust) {
        adjust(data);
    }
    site::CSite::Instance().Install(data);
    // Install comes first because the wrapper needs the simulated device that Find returns;
    // registering under the same id puts the wrapper in the path of the requests.
    m_device = std::make_shared<CScriptedDevice>(linkwright::CDeviceRegistry::Instance().Find(kDeviceId));
    linkwright::CDeviceRegistry::Instance().Register(kDeviceId, m_device);
}

Patrolvue::tagSearchCondition EngineTest::Condition(int kind) {
    Patrolvue::tagSearchCondition condition;
    condition.strDeviceId = kDeviceId;
    condition.strStartTime = "2026-03-14T00:00:00+08:00";
    condition.strEndTime = "2026-03-14T23:59:59+08:00";
    condition.iSearchKind = kind;
    condition.bSearchPhase = true;
    if (kind == Patrolvue::SearchKindPosition) {
        condition.strLeavePositionSubType = Patrolvue::kAllSubTypes;
    }
    if (kind == Patrolvue::SearchKindStreet) {
        condition.strCityManagementSubType = Patrolvue::kAllSubTypes;
    }
    return condition;
}

std::vector<SiteEvent> EngineTest::Expected(const std::vector<int>& kinds) const {
    std::vector<SiteEvent> expected;
    // Walks the kinds in ascending order, so neither the order nor repeats in `kinds` matter. With
    // counts {2, 1, 0, 0}, Expected({2, 1}) gives events 0 and 2, then 1.
    for (int kind = Patrolvue::kFirstSearchKind; kind <= Patrolvue::kLastSearchKind; ++kind) {
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
            continue;
        }
        for (const SiteEvent& event : m_events) {
            if (Patrolvue::eventTypeToKind(event.config.type) == kind) {
                expected.push_back(event);
            }
        }
    }
    return expected;
}

void EngineTest::ExpectRecordIs(const Patrolvue::tagSearchResultInfo& record, const SiteEvent& event,
                                bool withPicture) const {
    EXPECT_EQ(record.strTime, event.config.time.toString(Patrolvue::kRecordTimeFormat).toStdString());
    EXPECT_EQ(record.strEventType, event.config.type);
    EXPECT_EQ(record.iSearchKind, Patrolvue::eventTypeToKind(event.config.type));
    EXPECT_EQ(record.strSubType, event.config.subType);
    EXPECT_EQ(record.strCameraName, CameraName(event.config.channel));
    EXPECT_FALSE(record.strCameraGuid.empty());
    if (withPicture) {
        EXPECT_EQ(record.pixPicture.size(), event.pictureSize);
    } else {
        EXPECT_TRUE(record.pixPicture.isNull());
    }
}

} // namespace enginetest
