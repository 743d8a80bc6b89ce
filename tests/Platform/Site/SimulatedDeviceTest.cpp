/*
 * Drives one simulated device directly through its Handle method, with the same kinds of request
 * that the client sends: API lines, SDK commands and picture downloads. Small helpers build a
 * device with evenly spread events, start a search and fetch a page of its matches. A search runs
 * in steps: creating it gives a task ID, which the progress, result and delete requests then
 * carry. The tests cover filtering and paging, progress, refusals, channel conversion, parallel
 * use, time-outs and pictures cut from recordings.
 */
#include "Site/SimulatedDevice.h"

#include "Corlith/Encrypt.h"
#include "Gauntry/EventSearchAsync.h"
#include "Glassmoor/ErrorTexts.h"
#include "support/TestVideo.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>

namespace {

using linkwright::DeviceReply;
using linkwright::DeviceRequest;
using linkwright::RequestKind;

constexpr const char* kCreate = "POST /Korvex/Tvor/Management/EventSearchAsync?format=json\r\n";
constexpr const char* kResult = "POST /Korvex/Tvor/Management/EventSearchAsync/result?format=json\r\n";

// The span over which MakeDevice spreads its events. All of them start before 23:53:20, inside the
// range that Create searches.
constexpr int kDaySeconds = 86000;

// Even events are "leavePosition" on channel 1, odd ones "cityManagement" on channel 2. Every
// fourth event is of sub-type "sleep", and as 4 is even, these are all "leavePosition". Neither
// channel has a recording.
site::CSimulatedDevice MakeDevice(int events, int searchMs) {
    site::DeviceSpec config;
    config.id = "dev-1";
    config.searchMs = searchMs;
    std::vector<site::EventSpec> list;
    const QDateTime base(QDate(2026, 3, 14), QTime(0, 0));
    for (int i = 0; i < events; ++i) {
        list.push_back({"dev-1",
                        1 + i % 2,
                        base.addSecs(static_cast<qint64>(i) * kDaySeconds / events),
                        i % 2 == 0 ? "leavePosition" : "cityManagement",
                        i % 4 == 0 ? "sleep" : "leave",
                        {}});
    }
    return site::CSimulatedDevice(config, list, {{1, QString()}, {2, QString()}});
}

// Starts a search over the day of MakeDevice's events and returns the task ID for the follow-up
// requests. The sub-type is sent along whatever the kind. The check is an EXPECT because an ASSERT
// cannot be used in a function that returns a value.
std::string Create(site::CSimulatedDevice& device, const std::string& type,
                   const std::string& subType = "all") {
    Gauntry::EventSearchAsyncCondition condition;
    condition.startTime = "2026-03-14T00:00:00+08:00";
    condition.endTime = "2026-03-15T00:00:00+08:00";
    condition.eventType = type;
    condition.leavePositionSubType = subType;
    const DeviceReply reply = device.Handle({RequestKind::Api, kCreate, condition.CreateJsonParser(), 0, 0});
    EXPECT_TRUE(reply.ok) << reply.body;
    return Gauntry::EventSearchAsyncTask(reply.body).taskID;
}

// `from` is a zero-based position among the matches, not among the device's events, and `count` is
// an upper bound for the page.
Gauntry::EventSearchAsyncResult Page(site::CSimulatedDevice& device, const std::string& task, int from,
                                     int count) {
    Gauntry::EventSearchAsyncResultCondition condition;
    condition.taskID = task;
    condition.searchResultPosition = from;
    condition.maxResults = count;
    const DeviceReply reply = device.Handle({RequestKind::Api, kResult, condition.CreateJsonParser(), 0, 0});
    EXPECT_TRUE(reply.ok) << reply.body;
    return Gauntry::EventSearchAsyncResult(reply.body);
}

TEST(SimulatedDevice, FiltersByKindAndSubTypeAndPagesWithItsStatuses) {
    site::CSimulatedDevice device = MakeDevice(100000, 0);
    const std::string task = Create(device, "leavePosition", "sleep");
    const Gauntry::EventSearchAsyncResult first = Page(device, task, 0, 20);
    EXPECT_EQ(first.responseStatusStrg, "MORE");
    // One event in four is a "sleep": 100000 / 4.
    EXPECT_EQ(first.numOfMatches, 25000);
    ASSERT_EQ(first.matchList.size(), 20u);
    // The second match is event 4, and 4 * 86000 / 100000 is cut to 3 seconds after midnight.
    EXPECT_EQ(first.matchList[1].time, "2026-03-14T00:00:03+08:00"); // event 4 of 100000 over the day
    EXPECT_EQ(first.matchList[0].channel, 1 + site::CSimulatedDevice::kChannelOffset);
    // From 24990 only ten matches are left, so the page reaches the end and the status is no
    // longer "MORE". Position 25000 is one past the last match, 24999.
    EXPECT_EQ(Page(device, task, 24990, 20).responseStatusStrg, "OK");
    EXPECT_EQ(Page(device, task, 25000, 20).responseStatusStrg, "NO MATCH");
}

TEST(SimulatedDevice, ReportsRisingProgressAndRefusesBadRequestsWithAStatus) {
    site::CSimulatedDevice device = MakeDevice(10, 200);
    const std::string task = Create(device, "cityManagement");
    // The task ID is percent-encoded to travel inside the URL. The last of the bad requests below
    // sends the same ID raw, and the device must refuse it.
    const std::string line = "GET /Korvex/Tvor/Management/EventSearchAsync/progress/" +
                             QUrl::toPercentEncoding(QString::fromStdString(task)).toStdString() +
                             "?format=json\r\n";
    // Starts below zero so that a first progress of 0 passes the check for a non-falling value.
    int last = -1;
    // The bound ends the test if the search never completes: 400 rounds of at least 5 ms give the
    // 200 ms search two seconds or more.
    for (int i = 0; i < 400 && last < 100; ++i) {
        const DeviceReply reply = device.Handle({RequestKind::Api, line, {}, 0, 0});
        ASSERT_TRUE(reply.ok) << reply.body;
        const Gauntry::EventSearchAsyncProgress progress(reply.body);
        EXPECT_GE(progress.progress, last);
        last = progress.progress;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(last, 100);
    for (const DeviceRequest& bad :
         {DeviceRequest{RequestKind::Api, kCreate, "{not json", 0, 0},
          DeviceRequest{RequestKind::Api, "GET /nowhere?format=json\r\n", {}, 0, 0},
          DeviceRequest{RequestKind::Api,
                        "GET /Korvex/Tvor/Management/EventSearchAsync/progress/" + task + "?format=json\r\n",
                        {},
                        0,
                        0}}) {
        const DeviceReply reply = device.Handle(bad);
        EXPECT_FALSE(reply.ok);
        // A refusal still carries a JSON body, whose status code tells the client the reason.
        EXPECT_GT(Gauntry::JsonStatus(reply.body).statusCode, 0) << bad.line;
    }
}

// The device numbers the highest channel that a site may hold, and any number that a request carries is
// refused or converted without an overflow.
TEST(SimulatedDevice, ConvertsChannelsAtTheEndsOfTheRangeWithoutOverflow) {
    constexpr int kIntMax = std::numeric_limits<int>::max();
    constexpr int kIntMin = std::numeric_limits<int>::min();
    site::DeviceSpec config;
    config.id = "dev-1";
    // The device's number is the site's channel plus 32, so the highest channel, 2147483615,
    // becomes exactly 2147483647, the largest int.
    site::CSimulatedDevice device(config, {}, {{1, QString()}, {site::kMaxChannel, QString()}});
    // This body asks for the conversion from the device's number back to the client's; with an
    // empty body the device converts the other way.
    const std::string toClient = Corlith::Encrypt::Base64Encode("false");
    struct Case {
        int resourceNo;
        bool toClient;
        // Empty where the request must be refused because adding or subtracting 32 would leave the
        // range of int.
        std::optional<int> converted;
    };
    const Case cases[] = {
        {site::kMaxChannel, false, kIntMax},
        {kIntMax, true, site::kMaxChannel},
        {1, false, 33},
        {kIntMin, true, std::nullopt},
        {kIntMax, false, std::nullopt},
        {kIntMin, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.resourceNo << (c.toClient ? " to the client" : " to the device"));
        const DeviceReply reply = device.Handle({RequestKind::Sdk, "QOLT_SDKChannelToKorvex",
                                                 c.toClient ? toClient : std::string(), c.resourceNo, 0});
        ASSERT_EQ(reply.ok, c.converted.has_value());
        if (c.converted) {
            EXPECT_EQ(Corlith::Encrypt::Base64Decode(reply.body), std::to_string(*c.converted));
        }
    }
    Gauntry::EventSearchAsyncCondition condition;
    condition.startTime = "2026-03-14T00:00:00+08:00";
    condition.endTime = "2026-03-15T00:00:00+08:00";
    condition.eventType = "cityManagement";
    // As a filter these numbers match no channel of the device, yet the search must still be
    // accepted: taking 32 from the lowest int would overflow.
    condition.channels = {kIntMin, kIntMax};
    EXPECT_TRUE(device.Handle({RequestKind::Api, kCreate, condition.CreateJsonParser(), 0, 0}).ok);
}

TEST(SimulatedDevice, ServesFourWorkersAtOnce) {
    site::CSimulatedDevice device = MakeDevice(20000, 0);
    std::vector<QFuture<int>> workers;
    for (int w = 0; w < 4; ++w) {
        // The device is captured by reference and shared by all workers, which is safe for its
        // lifetime because result() below waits for each of them.
        workers.push_back(QtConcurrent::run([&device, w] {
            int seen = 0;
            for (int round = 0; round < 20; ++round) {
                const std::string task = Create(device, w % 2 == 0 ? "leavePosition" : "cityManagement");
                // The last round reads positions 190 to 199, well within the 10000 matches of each
                // kind, so every page is full and a worker sees 20 * 10 = 200 matches.
                seen += static_cast<int>(Page(device, task, round * 10, 10).matchList.size());
                Gauntry::DeleteAsyncTaskCondition condition;
                condition.taskID = task;
                EXPECT_TRUE(
                    device
                        .Handle({RequestKind::Api,
                                 "PUT /Korvex/Tvor/Management/EventSearchAsync/delete?format=json\r\n",
                                 condition.CreateJsonParser(), 0, 0})
                        .ok);
            }
            return seen;
        }));
    }
    for (QFuture<int>& worker : workers) {
        EXPECT_EQ(worker.result(), 200);
    }
    // Each round deletes the task it created, so a task left here means that a deletion was lost
    // among the parallel calls.
    EXPECT_EQ(device.TaskCount(), 0u);
}

TEST(SimulatedDevice, HonoursTheRequestsTimeOut) {
    site::DeviceSpec config;
    config.id = "slow";
    // Ten times the 20 ms that the request allows as its time-out. The failure must be reported as
    // a communication error, as for a device that does not answer.
    config.latencyMs = 200;
    site::CSimulatedDevice device(config, {}, {});
    const DeviceReply reply =
        device.Handle({RequestKind::Api,
                       "GET /Korvex/Tvor/Management/EventSearchAsync/capabilities?format=json\r\n",
                       {},
                       0,
                       20});
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.error.module, Glassmoor::ErrorModule::kCommunication);
}

} // namespace

namespace {

// An event without a picture of its own shows the frame of its camera's recording at the event's time,
// the recording taken as an endless loop on the playback clock.
TEST(SimulatedDevice, ServesTheFrameOfTheRecordingAsTheEventsPicture) {
    // Declared before the device so that the folder, and the recording in it, is removed only
    // after the device is gone.
    QTemporaryDir folder;
    const QString recording = folder.filePath(QStringLiteral("scene.mp4"));
    testsupport::VideoSpec video;
    video.frameCount = 100; // four seconds at 25 pictures a second
    ASSERT_TRUE(testsupport::WriteTestVideo(recording, video));

    const QDateTime time(QDate(2026, 3, 14), QTime(8, 30, 0));
    site::DeviceSpec config;
    config.id = "dev-1";
    // Both events have an empty picture path, which makes the device turn to the recording of the
    // event's channel.
    const std::vector<site::EventSpec> events{{"dev-1", 1, time, "leavePosition", "leave", {}},
                                              {"dev-1", 2, time.addSecs(1), "leavePosition", "leave", {}}};
    site::CSimulatedDevice device(config, events,
                                  {{1, recording}, {2, folder.filePath(QStringLiteral("missing.mp4"))}});

    const DeviceReply picture = device.Handle({RequestKind::Download, device.PictureUrl(0), {}, 0, 0});
    ASSERT_TRUE(picture.ok);
    const QImage image = QImage::fromData(QByteArray::fromStdString(picture.body), "JPEG");
    ASSERT_FALSE(image.isNull());
    const auto clock = static_cast<double>(time.toSecsSinceEpoch());
    // The position in the loop is the event's time modulo the four seconds of the recording, times
    // the frame rate. 08:30:00 is a whole minute and so a multiple of four seconds, which gives
    // frame 0; one second later would give frame 25.
    const int expected = static_cast<int>(std::fmod(clock, 4.0) * video.framesPerSecond);
    // The test video carries its frame number in the image, so the number read back shows which
    // frame was served, even after JPEG compression.
    EXPECT_EQ(testsupport::ReadFrameNumber(image), expected);

    // The second camera's recording does not exist, so the download must fail instead of giving an
    // empty picture.
    EXPECT_FALSE(device.Handle({RequestKind::Download, device.PictureUrl(1), {}, 0, 0}).ok);
}

} // namespace
