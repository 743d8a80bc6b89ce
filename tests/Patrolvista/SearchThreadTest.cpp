#include "Patrolvista/logical/SearchLogical/SearchThread.h"

#include "EngineFixture.h"
#include "Gauntry/EventSearchAsync.h"
#include "Glassmoor/ErrorTexts.h"
#include "Hearthgate/DeviceInfoManger.h"
#include "Linkwright/CommError.h"
#include "Site/SimulatedDevice.h"
#include "support/LogCapture.h"
#include "support/RequestLines.h"

#include <log4cxx/level.h>

#include <QSignalSpy>

#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace enginetest;
using linkwright::DeviceReply;
using linkwright::DeviceRequest;

class SearchThreadTest : public EngineTest {
protected:
    // Starts the worker and waits for the end of its run, which is its one report of the end.
    static void RunOnce(Patrolvue::CSearchThread& worker) {
        QSignalSpy finished(&worker, &Patrolvue::CSearchThread::signalSearchFinished);
        worker.start();
        ASSERT_TRUE(worker.wait(20000));
        QCoreApplication::processEvents();
        EXPECT_EQ(finished.count(), 1);
    }
};

TEST_F(SearchThreadTest, ACancelThatMeetsAProgressRequestIsNoError) {
    InstallSite({2, 0, 0, 0}, 100000);
    Patrolvue::CSearchThread worker;
    worker.setSearchCondition(Condition(Patrolvue::SearchKindPosition));
    m_device->SetHook([&worker](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (request.line.find("/progress/") == std::string::npos) {
            return std::nullopt;
        }
        // The operator cancels while the request is on its way; the request then fails.
        worker.cancel();
        return DeviceReply{
            false, {}, {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kTimedOut}};
    });
    QSignalSpy finished(&worker, &Patrolvue::CSearchThread::signalSearchFinished);
    worker.start();
    ASSERT_TRUE(finished.wait(20000));
    int module = 0;
    int code = 0;
    bool downloadOk = false;
    bool loadOk = false;
    EXPECT_FALSE(worker.getErrorInfo(module, code, downloadOk, loadOk));
    m_device->SetHook({});
}

TEST_F(SearchThreadTest, AnUnarmedWorkerDoesNothingEvenWithAPage) {
    InstallSite({2, 0, 0, 0}, 0);
    Patrolvue::CSearchThread worker;
    worker.setPage(0, 20, true);
    QSignalSpy finished(&worker, &Patrolvue::CSearchThread::signalSearchFinished);
    worker.start();
    ASSERT_TRUE(worker.wait(5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(m_device->Count(), 0);
}

// A worker driven by hand, outside a run: it polls and fetches through its client with the page it was
// given, and once reset it holds no task and no condition.
TEST_F(SearchThreadTest, ByHandItPollsAndFetchesItsPageUntilReset) {
    InstallSite({4, 0, 0, 0}, 0);
    Patrolvue::CSearchThread worker;
    worker.setSearchCondition(Condition(Patrolvue::SearchKindPosition));
    EXPECT_FALSE(worker.getSearchTaskResult()) << "no task yet";
    RunOnce(worker);
    auto lines = std::make_shared<std::vector<std::string>>();
    auto bodies = std::make_shared<std::vector<std::string>>();
    m_device->SetHook([lines, bodies](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        lines->push_back(request.line);
        bodies->push_back(request.body);
        return std::nullopt;
    });
    EXPECT_TRUE(worker.getTaskProgress());
    worker.setPage(-1, 3, false);
    EXPECT_TRUE(worker.getSearchTaskResult());
    ASSERT_EQ(lines->size(), 4u) << "a poll, a page and the channels of its two items";
    EXPECT_TRUE((*lines)[0].starts_with(testsupport::kProgressLine));
    ASSERT_TRUE((*lines)[1].starts_with(testsupport::kResultLine));
    const Gauntry::EventSearchAsyncResultCondition page((*bodies)[1]);
    EXPECT_EQ(page.searchResultPosition, 0);
    EXPECT_EQ(page.maxResults, 2);

    worker.quitAndReset();
    lines->clear();
    EXPECT_FALSE(worker.getTaskProgress());
    EXPECT_FALSE(worker.getSearchTaskResult());
    QSignalSpy finished(&worker, &Patrolvue::CSearchThread::signalSearchFinished);
    worker.start();
    ASSERT_TRUE(worker.wait(5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 0) << "reset, it holds no condition";
    EXPECT_TRUE(lines->empty());
    m_device->SetHook({});
}

// Each way a run can end: the error and picture flags it leaves, the records it keeps and the lines it
// logs.
TEST_F(SearchThreadTest, EachEndOfARunLeavesItsFlagsRecordsAndLogLines) {
    InstallSite({4, 0, 0, 0}, 0);
    enum class Phase { Search, Result };
    struct Row {
        const char* name;
        Phase phase;
        std::function<std::optional<DeviceReply>(int download, const DeviceRequest&)> fail;
        bool withPictures;
        bool error;
        bool downloadOk;
        bool loadOk;
        int records;
        int downloads;
        // Info lines about the second record's picture, its address following each "%s".
        std::vector<std::string> lines;
    };
    const auto failLine = [](const char* prefix) {
        return [prefix](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
            if (request.line.starts_with(prefix)) {
                return CommFailure(linkwright::CommError::kDeviceOffline);
            }
            return std::nullopt;
        };
    };
    const auto secondPicture = [](DeviceReply reply) {
        return [reply](int download, const DeviceRequest&) -> std::optional<DeviceReply> {
            if (download == 2) {
                return reply;
            }
            return std::nullopt;
        };
    };
    const Row rows[] = {
        {"the task is not created",
         Phase::Search,
         failLine(testsupport::kCreateLine),
         true,
         true,
         true,
         true,
         0,
         0,
         {}},
        {"a progress request fails",
         Phase::Search,
         failLine(testsupport::kProgressLine),
         true,
         true,
         true,
         true,
         0,
         0,
         {}},
        {"the page is not fetched",
         Phase::Result,
         failLine(testsupport::kResultLine),
         true,
         true,
         true,
         true,
         0,
         0,
         {}},
        {"the second picture does not download",
         Phase::Result,
         secondPicture(CommFailure(linkwright::CommError::kNoSuchPicture)),
         true,
         true,
         false,
         false,
         4,
         4,
         {"CDeviceDownloadsComm request failed,ErrorURL:%s", "CDeviceDownloadsComm ErrorURL:%s",
          "CDeviceDownloadsComm ErrorURL:%s, pximapImage.isNull"}},
        {"the second picture does not decode",
         Phase::Result,
         secondPicture(DeviceReply{true, "no picture", {}}),
         true,
         true,
         true,
         false,
         4,
         4,
         {"CDeviceDownloadsComm ErrorURL:%s", "CDeviceDownloadsComm ErrorURL:%s, pximapImage.isNull"}},
        {"a page without pictures", Phase::Result, {}, false, false, true, true, 4, 0, {}},
        {"a clean page", Phase::Result, {}, true, false, true, true, 4, 4, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Patrolvue::CSearchThread worker;
        worker.setSearchCondition(Condition(Patrolvue::SearchKindPosition));
        if (row.phase == Phase::Result) {
            RunOnce(worker);
            worker.setPage(0, 20, row.withPictures);
        }
        auto downloads = std::make_shared<std::atomic<int>>(0);
        m_device->SetHook([&row, downloads](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
            const int download = request.kind == linkwright::RequestKind::Download ? ++*downloads : 0;
            return row.fail ? row.fail(download, request) : std::nullopt;
        });
        const testsupport::LogCapture log;
        RunOnce(worker);
        m_device->SetHook({});
        int module = 0;
        int code = 0;
        bool downloadOk = !row.downloadOk;
        bool loadOk = !row.loadOk;
        EXPECT_EQ(worker.getErrorInfo(module, code, downloadOk, loadOk), row.error);
        EXPECT_EQ(downloadOk, row.downloadOk);
        EXPECT_EQ(loadOk, row.loadOk);
        EXPECT_EQ(*downloads, row.downloads);
        QList<Patrolvue::tagSearchResultInfo> records;
        worker.getResults(records);
        ASSERT_EQ(records.size(), row.records);
        const std::vector<SiteEvent> expected = Expected({Patrolvue::SearchKindPosition});
        for (int i = 0; i < records.size(); ++i) {
            // Every item becomes a record; only the failed picture is missing.
            const bool failed = i == 1 && !(row.downloadOk && row.loadOk);
            ExpectRecordIs(records[i], expected[static_cast<std::size_t>(i)], row.withPictures && !failed);
        }
        std::vector<std::string> lines;
        for (std::string line : row.lines) {
            line.replace(line.find("%s"), 2, records[1].strPictureUrl);
            lines.push_back(line);
        }
        EXPECT_EQ(log.LinesAt(log4cxx::Level::getInfo()), lines);
    }
}

// Every field of the condition reaches the device's create request, and every field of a device item
// reaches its record, whichever form of the time the device writes.
TEST_F(SearchThreadTest, EveryFieldPassesFromTheConditionToTheDeviceAndFromTheDeviceToTheRecords) {
    InstallSite({0, 6, 0, 0}, 0);
    Patrolvue::tagSearchCondition condition = Condition(Patrolvue::SearchKindStreet);
    condition.iParam = 7;
    condition.strStartTime = "2026-03-14T08:00:00+08:00";
    condition.strEndTime = "2026-03-14T20:00:00+08:00";
    condition.vecChannels = {2, 3};
    condition.strCityManagementSubType = "packGarbage";
    condition.strLeavePositionSubType = "sleep";
    // The device's item fields that it does not fill itself, and the forms of time that devices write.
    struct Extra {
        const char* zone; // replaces "+08:00" in the item's time
        double values[4];
        const char* text2;
        const char* subType2;
    };
    const Extra extras[] = {
        {"+08:00", {1.5, -2.25, 3000, 0.125}, "first", "dustbinOverflow"},
        {"Z", {0, 1, 2, 3}, "", "packGarbage"},
        {".123Z", {-1, -0.5, 65536, 7}, "third text", ""},
    };
    auto create = std::make_shared<std::string>();
    auto items = std::make_shared<std::vector<Gauntry::EventSearchAsyncResultItem>>();
    m_device->SetHook([&, create, items](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (request.line.starts_with(testsupport::kCreateLine)) {
            *create = request.body;
        }
        if (!request.line.starts_with(testsupport::kResultLine)) {
            return std::nullopt;
        }
        DeviceReply reply = m_device->Forward(request);
        Gauntry::EventSearchAsyncResult result(reply.body);
        items->clear();
        for (std::size_t i = 0; i < result.matchList.size(); ++i) {
            Gauntry::EventSearchAsyncResultItem& item = result.matchList[i];
            const Extra& extra = extras[i % std::size(extras)];
            item.time.replace(item.time.find("+08:00"), 6, extra.zone);
            std::tie(item.value1, item.value2, item.value3, item.value4) =
                std::tie(extra.values[0], extra.values[1], extra.values[2], extra.values[3]);
            item.text2 = extra.text2;
            item.subType2 = extra.subType2;
            items->push_back(item);
        }
        reply.body = result.CreateJsonParser();
        return reply;
    });
    Patrolvue::CSearchThread worker;
    worker.setSearchCondition(condition);
    RunOnce(worker);
    worker.setPage(0, 20, false);
    RunOnce(worker);
    m_device->SetHook({});

    const Gauntry::EventSearchAsyncCondition sent(*create);
    EXPECT_EQ(sent.searchParam, 7);
    EXPECT_EQ(sent.startTime, condition.strStartTime);
    EXPECT_EQ(sent.endTime, condition.strEndTime);
    EXPECT_EQ(sent.channels, (std::vector<int>{2 + site::CSimulatedDevice::kChannelOffset,
                                               3 + site::CSimulatedDevice::kChannelOffset}));
    EXPECT_EQ(sent.eventType, "cityManagement");
    EXPECT_EQ(sent.cityManagementSubType, "packGarbage");
    EXPECT_EQ(sent.leavePositionSubType, "sleep");

    QList<Patrolvue::tagSearchResultInfo> records;
    worker.getResults(records);
    ASSERT_EQ(records.size(), static_cast<int>(items->size()));
    ASSERT_GE(records.size(), static_cast<int>(std::size(extras)));
    for (int i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        const Patrolvue::tagSearchResultInfo& record = records[i];
        const Gauntry::EventSearchAsyncResultItem& item = (*items)[static_cast<std::size_t>(i)];
        const int channel = item.channel - site::CSimulatedDevice::kChannelOffset;
        EXPECT_EQ(record.iRecordNumber, -1);
        EXPECT_EQ(record.strTime, item.time.substr(0, 10) + " " + item.time.substr(11, 8));
        EXPECT_EQ(record.strCameraName, CameraName(channel));
        EXPECT_EQ(record.strCameraGuid,
                  hearthgate::CDeviceInfoManger::getCameraGUIDByChannelNo(channel, kDeviceId));
        EXPECT_TRUE(record.pixPicture.isNull());
        EXPECT_EQ(record.strPictureUrl, item.pictureURL);
        EXPECT_FALSE(record.strPictureUrl.empty());
        EXPECT_EQ(record.strEventType, "cityManagement");
        EXPECT_EQ(record.iSearchKind, Patrolvue::SearchKindStreet);
        EXPECT_EQ(record.strSubType, "packGarbage");
        EXPECT_EQ(record.iNumber, -1);
        EXPECT_EQ((std::vector<float>{record.fValue1, record.fValue2, record.fValue3, record.fValue4}),
                  (std::vector<float>{static_cast<float>(item.value1), static_cast<float>(item.value2),
                                      static_cast<float>(item.value3), static_cast<float>(item.value4)}));
        EXPECT_EQ(record.strText2, item.text2);
        EXPECT_EQ(record.strSubType2, item.subType2);
    }
}

// A cancel before the task is created: no task, and the run still reports its end, without an error.
TEST_F(SearchThreadTest, ACancelDuringTheFirstWaitCreatesNoTask) {
    InstallSite({2, 0, 0, 0}, 0);
    Patrolvue::CSearchThread worker;
    worker.setSearchCondition(Condition(Patrolvue::SearchKindPosition));
    worker.cancel();
    RunOnce(worker);
    EXPECT_EQ(m_device->Count(), 0);
    int module = 0;
    int code = 0;
    bool downloadOk = false;
    bool loadOk = false;
    EXPECT_FALSE(worker.getErrorInfo(module, code, downloadOk, loadOk));
}

// The search phase waits before it creates the task, between its polls and once more at 100 %, and
// reports each poll's progress and count before its end.
TEST_F(SearchThreadTest, TheSearchPhaseWaitsPollsAndReportsInItsOrder) {
    InstallSite({4, 0, 0, 0}, 0);
    for (const std::vector<int>& steps : {std::vector<int>{100}, std::vector<int>{30, 60, 100}}) {
        SCOPED_TRACE(steps.size());
        auto polls = std::make_shared<std::atomic<std::size_t>>(0);
        m_device->SetHook([steps, polls](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
            if (!request.line.starts_with(testsupport::kProgressLine)) {
                return std::nullopt;
            }
            Gauntry::EventSearchAsyncProgress progress;
            progress.progress = steps.at((*polls)++);
            progress.matchCount = progress.progress / 10;
            return DeviceReply{true, progress.CreateJsonParser(), {}};
        });
        Patrolvue::CSearchThread worker;
        worker.setSearchCondition(Condition(Patrolvue::SearchKindPosition));
        std::vector<std::string> reports;
        QObject::connect(&worker, &Patrolvue::CSearchThread::signalProgressChange, &worker,
                         [&reports](int kind, int progress, int count) {
                             reports.push_back(std::to_string(kind) + " " + std::to_string(progress) + " " +
                                               std::to_string(count));
                         });
        QObject::connect(&worker, &Patrolvue::CSearchThread::signalSearchFinished, &worker,
                         [&reports](int kind) { reports.push_back("end " + std::to_string(kind)); });
        std::vector<unsigned int> recordedWaits;
        {
            const CRecordedWaits recorded;
            RunOnce(worker);
            recordedWaits = recorded.Waits();
        }
        m_device->SetHook({});
        std::vector<unsigned int> waits{2000};
        std::vector<std::string> expected;
        for (const int step : steps) {
            waits.push_back(500);
            expected.push_back("1 " + std::to_string(step) + " " + std::to_string(step / 10));
        }
        waits.push_back(1000);
        expected.emplace_back("end 1");
        EXPECT_EQ(recordedWaits, waits);
        EXPECT_EQ(reports, expected);
    }
}

} // namespace
