/*
 * Builds the built-in demonstration site for fixed moments and checks what its generated data
 * holds. The clock is passed in as an argument, so no result depends on when the tests run. One
 * helper counts events by kind, time span and, if wanted, device; the tests use it or walk the
 * returned events, devices and areas themselves.
 */
#include "Site/BuiltInSite.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// `device` empty: of every device.
int eventsOfTypeBetween(const site::SiteData& site, const std::string& type, const QDateTime& from,
                        const QDateTime& to, const std::string& device = {}) {
    int count = 0;
    for (const site::EventSpec& event : site.events) {
        const bool ofDevice = device.empty() || event.device == device;
        // The span is half open: an event at `from` counts, one at `to` does not, so spans that
        // meet at midnight share no event.
        count += ofDevice && event.type == type && event.time >= from && event.time < to ? 1 : 0;
    }
    return count;
}

// A search covers one device, and an export block holds 500 events: one device must show more.
TEST(BuiltInSite, ShowsMoreThanFiveHundredEventsOfOneKindOnOneDeviceSinceMidnightWhateverTheHour) {
    const QDate today(2026, 12, 29);
    // The hardest start is 00:00:02, where more than 500 events must fit into the two seconds
    // since midnight.
    for (const QTime& startedAt : {QTime(0, 0, 2), QTime(0, 1), QTime(9, 30), QTime(23, 59, 59)}) {
        const QDateTime now(today, startedAt);
        const site::SiteData site = site::BuiltInSite(now, QStringLiteral("/recordings"));
        EXPECT_GT(
            eventsOfTypeBetween(site, "cityManagement", QDateTime(today, QTime(0, 0)), now, "dev-gatehouse"),
            500)
            << startedAt.toString().toStdString();
        // Without a device this counts over the whole site, for the days before today's midnight.
        EXPECT_GT(eventsOfTypeBetween(site, "cityManagement", now.addDays(-7), QDateTime(today, QTime(0, 0))),
                  500);
        // No event may lie at or after the start, or the site would show events from the future.
        for (const site::EventSpec& event : site.events) {
            ASSERT_LT(event.time, now);
        }
    }
}

TEST(BuiltInSite, CoversEveryKindAndSubTypeAndTheDevicesThatShowTheProduct) {
    const site::SiteData site =
        site::BuiltInSite(QDateTime(QDate(2026, 12, 29), QTime(10, 0)), QStringLiteral("/r"));
    std::map<std::string, std::set<std::string>> subTypes;
    for (const site::EventSpec& event : site.events) {
        subTypes[event.type].insert(event.subType);
    }
    // Checked before the lookups below, because operator[] adds an empty set for a missing kind
    // and would change the count.
    EXPECT_EQ(subTypes.size(), 4U);
    EXPECT_EQ(subTypes["leavePosition"], (std::set<std::string>{"leave", "sleep"}));
    EXPECT_EQ(subTypes["cityManagement"].size(), 11U);

    const std::set<int> listedTypes{0, 2, 101, 104};
    int analysers = 0;
    int lackingAKind = 0;
    int notListed = 0;
    for (const site::DeviceSpec& device : site.devices) {
        const bool listed = listedTypes.count(device.type) != 0;
        // A listed device with more than four kinds would count neither here nor as lacking one.
        analysers += listed && device.eventTypes.size() == 4 ? 1 : 0;
        lackingAKind += listed && device.eventTypes.size() < 4 ? 1 : 0;
        notListed += listed ? 0 : 1;
    }
    EXPECT_GE(analysers, 2);
    EXPECT_EQ(lackingAKind, 1);
    EXPECT_EQ(notListed, 1);
    EXPECT_GE(site.areas.size(), 3U);
    for (const site::AreaSpec& area : site.areas) {
        for (const site::CameraSpec& camera : area.cameras) {
            EXPECT_TRUE(camera.recording.startsWith(QStringLiteral("/r/"))) << camera.name;
        }
    }
}

TEST(BuiltInSite, IsTheSameForTheSameDay) {
    const QDate day(2026, 12, 29);
    const site::SiteData first = site::BuiltInSite(QDateTime(day, QTime(10, 0)), QStringLiteral("/r"));
    const site::SiteData again = site::BuiltInSite(QDateTime(day, QTime(10, 0)), QStringLiteral("/r"));
    // Equal sizes are asserted first, as the loop indexes both lists by the length of the first.
    ASSERT_EQ(first.events.size(), again.events.size());
    for (std::size_t i = 0; i < first.events.size(); ++i) {
        EXPECT_EQ(first.events[i].time, again.events[i].time);
    }
}

} // namespace
