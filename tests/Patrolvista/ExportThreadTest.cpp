/*
 * Runs real exports of search results to a workbook against a simulated device and compares the
 * outcome with the records that the search coordinator holds. The fixture fills the coordinator by
 * a search; each test may then change the records through a hook on the device, start a worker,
 * and wait for its finished signal before it looks at anything. The hook is shared state: it
 * decides what each request gets, and an empty answer from it leaves the request to the device
 * itself. Workbooks are read back by a separate Python script, so a mistake in the writer cannot
 * hide behind the same code reading it.
 */
#include "Patrolvista/logical/SearchLogical/ExportThread.h"

#include "EngineFixture.h"
#include "Gauntry/EventSearchAsync.h"
#include "Glassmoor/ErrorTexts.h"
#include "Linkwright/CommError.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Site/SimulatedDevice.h"
#include "Site/Site.h"
#include "support/HomeFixture.h"
#include "support/LogCapture.h"
#include "support/RequestLines.h"

#include <log4cxx/logger.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>

#include <algorithm>
#include <clocale>
#include <functional>
#include <map>
#include <string>

namespace {

using namespace enginetest;
using linkwright::DeviceReply;
using linkwright::DeviceRequest;
using Patrolvue::CExportThread;
using Patrolvue::CSearchManager;
using Patrolvue::tagSearchResultInfo;

// Holds seven records in kind order: rows 0 and 1, then 2 to 4, then 5, then 6. The tests count on
// this order when they expect a given picture in a given row.
class ExportTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_owner = std::make_unique<QObject>();
        m_coordinator = CSearchManager::Instance(m_owner.get());
        // The four numbers add up to the seven records that the tests assert, 2 + 3 + 1 + 1.
        // Changing them shifts the row numbers and the progress values expected below.
        InstallSite({2, 3, 1, 1}, 0);
        m_coordinator->reset();
        for (int kind = 1; kind <= 4; ++kind) {
            m_coordinator->addSearchCondition(Condition(kind));
        }
        // A failed assertion here also keeps the test body from running, so no test works with
        // records that were not loaded.
        ASSERT_TRUE(m_coordinator->searchAndLoadWithWaitDialog());
        // The page is widened to the exporter's own limit and searched again, so that the
        // coordinator holds what an export would take and m_records holds the same rows for
        // comparison.
        m_coordinator->setPage(0, CExportThread::kMaxRecords, Patrolvue::SearchKindAll, false);
        ASSERT_TRUE(m_coordinator->searchWithWaitDialog());
        m_coordinator->getResults(m_records, Patrolvue::SearchKindAll, CExportThread::kMaxRecords);
    }
    void TearDown() override {
        // The hook goes first because it may still refer to a worker or to locals of the test that
        // has just ended.
        m_device->SetHook({});
        m_owner.reset();
        EngineTest::TearDown();
    }

    // Runs one export to the end and gives its state.
    float Export(const QString& path, std::vector<int>* progress = nullptr, bool stopAtOnce = false) {
        // The worker lives as long as this call. With stopAtOnce the hook left on the device
        // refers to it, so a caller must clear the hook before anything else asks the device for
        // something.
        CExportThread worker;
        worker.setExportParam(kDeviceId, path);
        // Both spies are connected before start, so that neither the first progress step nor an
        // early finish is missed.
        QSignalSpy done(&worker, &QThread::finished);
        QSignalSpy steps(&worker, &CExportThread::signalsProcess);
        if (stopAtOnce) {
            // The stop is asked for in the middle of a download, and the empty answer still lets
            // that download go through. The row in hand is therefore completed before the cancel
            // takes effect.
            m_device->SetHook([&worker](int, const DeviceRequest&) -> std::optional<DeviceReply> {
                worker.stopExport();
                return std::nullopt;
            });
        }
        worker.start();
        // EXPECT and not ASSERT, because an ASSERT can only be used in a function that returns
        // void.
        EXPECT_TRUE(done.wait(30000));
        if (progress != nullptr) {
            for (const QList<QVariant>& step : steps) {
                progress->push_back(step.at(0).toInt());
            }
        }
        return worker.getExportState();
    }

    // Checks the workbook with an independent reader; `urls` marks the rows whose picture cell is the URL.
    void ExpectWorkbook(const QString& path, int rows, const std::vector<bool>& urls = {}) {
        std::vector<QString> pictures;
        for (int i = 0; i < rows; ++i) {
            const bool url = static_cast<std::size_t>(i) < urls.size() && urls[static_cast<std::size_t>(i)];
            pictures.push_back(url ? QString::fromStdString(m_records[i].strPictureUrl)
                                   : QStringLiteral("<file>"));
        }
        ExpectPictures(path, pictures);
    }
    // The same with each row's picture cell as check_workbook.py reads it: a URL, "" for no cell,
    // "path:" and the file's path, or "<file>" for some picture inside "PIC".
    void ExpectPictures(const QString& path, const std::vector<QString>& pictures) {
        QJsonArray expected;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            // Rows are matched with m_records by position, so there may not be more pictures than
            // records. Fewer are fine: a cancelled export is checked by passing just the rows it
            // wrote.
            const tagSearchResultInfo& record = m_records[static_cast<int>(i)];
            // The second sub-type stands in when the first is empty, the rule that the workbook's
            // type column is held to.
            const std::string& subType = record.strSubType.empty() ? record.strSubType2 : record.strSubType;
            expected.append(QJsonArray{
                QString::fromStdString(record.strTime), QString::fromStdString(record.strCameraName),
                Patrolvue::getEventDisplayText(record.iSearchKind, subType), pictures[i]});
        }
        // The same file is written anew for each check. It has to be closed before the reader
        // starts, or part of the text could still sit in the buffer.
        QFile file(m_folder.filePath("expected.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(expected).toJson());
        file.close();
        QProcess reader;
        reader.start("/usr/bin/python3", {QStringLiteral(PATROLVUE_WORKBOOK_CHECK), path, file.fileName()});
        ASSERT_TRUE(reader.waitForFinished(60000));
        // The reader reports a mismatch through its exit code, and its error output goes into the
        // failure message.
        EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    }

    // Loads the records again, each page of results changed on its way from the device.
    void ReloadChanged(const std::function<void(Gauntry::EventSearchAsyncResult&)>& change) {
        // The lambda keeps its own copy of the inner device and of the change, since it is called
        // after this statement, while the search below runs.
        auto inner = site::CSite::Instance().Device(kDeviceId);
        m_device->SetHook([inner, change](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
            if (!request.line.starts_with(testsupport::kResultLine)) {
                return std::nullopt;
            }
            // The page is first answered by the device, then parsed, changed and turned back into
            // a body. The coordinator thus takes the changed events in by its usual path, and the
            // export sees them too.
            DeviceReply reply = inner->Handle(request);
            Gauntry::EventSearchAsyncResult result(reply.body);
            change(result);
            reply.body = result.CreateJsonParser();
            return reply;
        });
        m_coordinator->setPage(0, CExportThread::kMaxRecords, Patrolvue::SearchKindAll, false);
        ASSERT_TRUE(m_coordinator->searchWithWaitDialog());
        // The hook is cleared before the test sets one of its own for the downloads. The changed
        // records stay in the coordinator until the next search.
        m_device->SetHook({});
        m_coordinator->getResults(m_records, Patrolvue::SearchKindAll, CExportThread::kMaxRecords);
    }
    // The bytes of a picture that the device serves.
    std::string Jpeg() const {
        QFile picture(m_events.front().config.picture);
        EXPECT_TRUE(picture.open(QIODevice::ReadOnly));
        return picture.readAll().toStdString();
    }

    std::unique_ptr<QObject> m_owner;
    CSearchManager* m_coordinator = nullptr;
    // The rows the workbook is compared with. They must match what the coordinator holds, so
    // whatever changes the events has to read them again, as ReloadChanged does.
    QList<tagSearchResultInfo> m_records;
};

TEST_F(ExportTest, WritesEveryRecordWithItsPictureInsidePic) {
    ASSERT_EQ(m_records.size(), 7);
    std::vector<int> progress;
    const QString path = m_folder.filePath("ExportInfo2026_03_14_10_00_00.xlsx");
    EXPECT_EQ(Export(path, &progress), Patrolvue::ExportState::ExportSucceeded);
    // Progress is the whole-number percentage after each of the seven records: 100 / 7 gives 14,
    // 300 / 7 gives 42, and the last step is exactly 100.
    EXPECT_EQ(progress, (std::vector<int>{14, 28, 42, 57, 71, 85, 100}));
    ExpectWorkbook(path, 7);
    // A second export into the same folder keeps the first pictures.
    EXPECT_EQ(Export(m_folder.filePath("second.xlsx")), Patrolvue::ExportState::ExportSucceeded);
    // Seven pictures from each export, 7 + 7 = 14. A smaller number would mean that the second run
    // wrote over files of the first.
    EXPECT_EQ(QDir(m_folder.filePath("PIC")).entryList(QDir::Files).size(), 14);
}

TEST_F(ExportTest, APictureThatCannotBeHadOrSavedKeepsItsUrlAndNoneLandsOutsidePic) {
    // The name begins at "name=", so the steps up to parent folders are part of it. Only with the
    // slashes taken out does the file land inside PIC.
    const std::string escape = "http://x/../../escape?name=../../../evil";
    // The name would have 5 + 300 characters before its extension, more than the 255 bytes that
    // common file systems allow, so the picture arrives but cannot be saved.
    const std::string tooLong = "http://x/p?name=" + std::string(300, 'a');
    // Shared, because the reload's hook fills the list and the download hook set later reads it.
    auto urls = std::make_shared<std::vector<std::string>>();
    ReloadChanged([=](Gauntry::EventSearchAsyncResult& result) {
        // The two kinds with a single event come in pages too short for the indexes used below, so
        // they are left as they are.
        if (result.matchList.size() < 2) {
            return;
        }
        if (result.matchList[0].eventType == "leavePosition") {
            result.matchList[0].pictureURL = escape;
            result.matchList[1].pictureURL = tooLong;
        } else if (result.matchList[0].eventType == "cityManagement") {
            *urls = std::vector<std::string>{result.matchList[0].pictureURL, result.matchList[1].pictureURL};
            // Bytes that are not valid UTF-8 go into row 4, whose picture is left alone. The
            // export has to get through such text and still write a row the reader accepts.
            result.matchList[2].subType = "bad\xff\xfe";
        }
    });
    // The next hook reads elements 0 and 1, so the test stops here if the page with those events
    // was not seen.
    ASSERT_EQ(urls->size(), 2u);
    const std::string jpeg = Jpeg();
    m_device->SetHook([=](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (request.line == escape || request.line == tooLong) {
            return DeviceReply{true, jpeg, {}};
        }
        if (request.line == (*urls)[0]) {
            return DeviceReply{
                false, {}, {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kNoSuchPicture}};
        }
        if (request.line == (*urls)[1]) {
            return DeviceReply{true, "not a picture", {}};
        }
        return std::nullopt;
    });
    const QString path = m_folder.filePath("pictures.xlsx");
    const testsupport::LogCapture log;
    const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("Patrolvue");
    const log4cxx::LevelPtr level = logger->getLevel();
    // The level belongs to a logger that the whole process shares. It is lowered for this one
    // export and put back right after it, before any check that could end the test.
    logger->setLevel(log4cxx::Level::getDebug());
    EXPECT_EQ(Export(path), Patrolvue::ExportState::ExportSucceeded);
    logger->setLevel(level);
    // Row 0 has the address full of parent steps and is saved. Row 1 has the overlong name, row 2
    // a failed download and row 3 data that is no picture, so these keep their URLs; rows 4 to 6
    // are not listed and count as saved.
    ExpectWorkbook(path, 7, {false, true, true, true});
    // A picture that did not decode is a line for whoever debugs, not for the operator's journal.
    const std::vector<std::string> debug = log.LinesAt(log4cxx::Level::getDebug());
    EXPECT_EQ(std::count(debug.begin(), debug.end(), "Failed to load image"), 2) << log.All();
    const std::vector<std::string> info = log.LinesAt(log4cxx::Level::getInfo());
    EXPECT_EQ(std::count(info.begin(), info.end(), "Failed to load image"), 0);
}

// An event whose device gave its sub-type only as the second one shows that one in its type, as the
// cards and the pop-up do.
TEST_F(ExportTest, AnEventWithoutASubTypeShowsItsSecondOne) {
    // Only one kind is changed, so the same workbook holds rows with a first sub-type and rows
    // that fall back to the second.
    ReloadChanged([](Gauntry::EventSearchAsyncResult& result) {
        for (Gauntry::EventSearchAsyncResultItem& item : result.matchList) {
            if (item.eventType == "cityManagement") {
                item.subType.clear();
                item.subType2 = "dustbinOverflow";
            }
        }
    });
    const QString path = m_folder.filePath("second-sub-type.xlsx");
    EXPECT_EQ(Export(path), Patrolvue::ExportState::ExportSucceeded);
    ExpectWorkbook(path, static_cast<int>(m_records.size()));
    // The checks from here on prove that the change reached the records. Without them the workbook
    // could match although no row had used the second sub-type.
    const auto street =
        std::find_if(m_records.begin(), m_records.end(), [](const tagSearchResultInfo& record) {
            return record.iSearchKind == Patrolvue::SearchKindStreet;
        });
    ASSERT_NE(street, m_records.end());
    EXPECT_TRUE(street->strSubType.empty());
    EXPECT_EQ(Patrolvue::getEventDisplayText(street->iSearchKind, street->strSubType2),
              "StreetDetectionJnumrhze DustbinOverflowingSuqgghCP");
}

// Each state that an export can end in, and what it leaves on the disk.
TEST_F(ExportTest, EachOutcomeEndsInItsState) {
    using Patrolvue::ExportState::ExportCancelled;
    using Patrolvue::ExportState::ExportNoDiskSpace;
    using Patrolvue::ExportState::ExportNoWriteRight;
    using Patrolvue::ExportState::ExportOpenFailed;
    using Patrolvue::ExportState::ExportSucceeded;
    const auto plain = [](const QString& folder) { return folder + "/ExportInfo.xlsx"; };
    // A file stands where the worker would make a folder.
    const auto standing = [&plain](const QString& folder, const char* file) {
        // The file's name starts with a slash and is joined to the folder as it is. An ordinary
        // file under that name makes the creation of a folder there fail.
        QFile stand(folder + file);
        EXPECT_TRUE(stand.open(QIODevice::WriteOnly));
        return plain(folder);
    };
    struct Row {
        const char* name;
        // Prepares the row's own folder and gives the workbook's path in it.
        std::function<QString(const QString& folder)> target;
        bool nothingFound; // the coordinator holds no record
        bool stopAtOnce;   // the operator cancels at the first download
        float state;
        std::vector<QString> pictures; // the workbook's rows as ExpectPictures reads them
        bool workbook;
    };
    const std::vector<QString> all(7, QStringLiteral("<file>"));
    // A row without a workbook is not read back, so its picture list stays empty. The row with no
    // record is different: it leaves a workbook, which must hold no rows. The cancel leaves one
    // row, the one whose download was running.
    const Row rows[] = {
        {"every record written", plain, false, false, ExportSucceeded, all, true},
        {"a path without a folder",
         [](const QString&) { return QStringLiteral("ExportInfo.xlsx"); },
         false,
         false,
         0,
         {},
         false},
        {"no record to export", plain, true, false, 0, {}, true},
        {"the workbook does not open",
         [](const QString& folder) {
             QDir(folder).mkdir("taken.xlsx");
             return folder + "/taken.xlsx";
         },
         false,
         false,
         ExportOpenFailed,
         {},
         false},
        {"a cancel", plain, false, true, ExportCancelled, {"<file>"}, true},
        {"the picture folder cannot be made",
         [&](const QString& folder) { return standing(folder, "/PIC"); },
         false,
         false,
         ExportNoWriteRight,
         {},
         false},
        {"the picture folder takes no folder",
         [&](const QString& folder) {
             // PIC itself exists here, so the failure has to come from the folder that the worker
             // tries to make inside it.
             QDir(folder).mkdir("PIC");
             return standing(folder, "/PIC/acctesttmp");
         },
         false,
         false,
         ExportNoWriteRight,
         {},
         false},
    };
    int run = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A folder for each row keeps a PIC folder made by one export from standing in the way of
        // the next, which may need a plain file under that name.
        const QString folder = m_folder.filePath(QStringLiteral("outcome%1").arg(run++));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = row.target(folder);
        if (row.nothingFound) {
            // The page starts at kMaxRecords, far behind the seven records, so the search succeeds
            // and yields none. m_records is not read again and keeps its rows for the later
            // checks.
            m_coordinator->setPage(CExportThread::kMaxRecords, CExportThread::kMaxRecords,
                                   Patrolvue::SearchKindAll, false);
            ASSERT_TRUE(m_coordinator->searchWithWaitDialog());
        }
        EXPECT_EQ(Export(path, nullptr, row.stopAtOnce), row.state);
        // The hook may still refer to the worker that ended inside Export, and the search below
        // sends requests to the device.
        m_device->SetHook({});
        if (row.nothingFound) {
            // Back to the first page, or the rows after this one would export nothing.
            m_coordinator->setPage(0, CExportThread::kMaxRecords, Patrolvue::SearchKindAll, false);
            ASSERT_TRUE(m_coordinator->searchWithWaitDialog());
        }
        // Asks for a file and not just for something that exists, because in one row the path is a
        // folder and that must count as no workbook.
        EXPECT_EQ(QFileInfo(path).isFile(), row.workbook);
        if (row.workbook) {
            ExpectPictures(path, row.pictures);
        }
    }
    EXPECT_FALSE(QFileInfo::exists("PIC")) << "a path without a folder made a picture folder here";

    // Less than 10 MiB free when the first picture is to be saved: the row keeps its first four cells.
    const QString small = m_folder.filePath(QStringLiteral("small"));
    // The volume has to stay in scope until the last check, as both the workbook and PIC lie on
    // it.
    const hometest::ScopedVolume volume(small, 1024, false);
    if (!volume.IsMounted()) {
        // The skip comes after the table, so the outcomes above are still checked on a machine
        // that cannot mount.
        GTEST_SKIP() << "this machine does not let a test mount a small volume";
    }
    EXPECT_EQ(Export(small + "/ExportInfo.xlsx"), ExportNoDiskSpace);
    ExpectPictures(small + "/ExportInfo.xlsx", {""});
    EXPECT_TRUE(QDir(small + "/PIC").entryList(QDir::Files).isEmpty());
}

// A picture's file takes its name from its address, from the first "name=" on, without the characters
// that a file name may not hold; a name that is taken gets a counter, so that no picture is overwritten.
TEST_F(ExportTest, PicturesAreNamedAfterTheirAddressAndNeverOverwritten) {
    const std::string marked = "http://dev/pic?id=1&name=a\\b/c:d*e?f\"g<h>i|j&name=k";
    // Without "name=" the whole address is used, and losing its colon and slashes makes it
    // httpdevpictures42.
    const std::string unmarked = "http://dev/pictures/42";
    const QString markedName = QStringLiteral("name=abcdefghij&name=k");
    const QString unmarkedName = QStringLiteral("httpdevpictures42");
    // The records in kind order: marked, marked | marked, unmarked, none | unmarked | marked.
    ReloadChanged([=](Gauntry::EventSearchAsyncResult& result) {
        // Both lookups use at, so an unexpected kind or one event too many throws instead of
        // passing unnoticed. The empty address stands for an event without a picture.
        const std::map<std::string, std::vector<std::string>> urls = {
            {"leavePosition", {marked, marked}},
            {"cityManagement", {marked, unmarked, ""}},
            {"takingElevatorDetection", {unmarked}},
            {"fireEscapeDetection", {marked}},
        };
        for (std::size_t i = 0; i < result.matchList.size(); ++i) {
            result.matchList[i].pictureURL = urls.at(result.matchList[i].eventType).at(i);
        }
    });
    ASSERT_EQ(m_records.size(), 7);
    const std::string jpeg = Jpeg();
    m_device->SetHook([=](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (request.kind == linkwright::RequestKind::Download &&
            (request.line == marked || request.line == unmarked)) {
            return DeviceReply{true, jpeg, {}};
        }
        return std::nullopt;
    });
    const QString folder = m_folder.filePath(QStringLiteral("PIC/"));
    // The counter sits between the name and the extension. The first file of a name has none, the
    // second gets -0, the third -1.
    const auto file = [&](const QString& name, const QString& counter) {
        return "path:" + folder + name + counter + ".jpg";
    };
    // Four records share the marked address and two the unmarked one, so the first run uses up the
    // plain names, -0 to -2 and -0. The second run goes on from there with -3 to -6, and -1 and
    // -2.
    EXPECT_EQ(Export(m_folder.filePath("first.xlsx")), Patrolvue::ExportState::ExportSucceeded);
    ExpectPictures(m_folder.filePath("first.xlsx"),
                   {file(markedName, ""), file(markedName, "-0"), file(markedName, "-1"),
                    file(unmarkedName, ""), "", file(unmarkedName, "-0"), file(markedName, "-2")});
    // The same events again, into the same folder.
    EXPECT_EQ(Export(m_folder.filePath("second.xlsx")), Patrolvue::ExportState::ExportSucceeded);
    ExpectPictures(m_folder.filePath("second.xlsx"),
                   {file(markedName, "-3"), file(markedName, "-4"), file(markedName, "-5"),
                    file(unmarkedName, "-1"), "", file(unmarkedName, "-2"), file(markedName, "-6")});
    // Six pictures in each run, since the record without an address adds no file.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 12);
}

// Fails, then cancels, the first, the second, ... download of an export until it gets through untouched.
// A failed download keeps its URL and the export succeeds; a cancel leaves the rows so far. Either way
// the next export works.
TEST_F(ExportTest, EveryDownloadFailedOrCancelledGivesATrueOutcome) {
    for (const bool cancel : {false, true}) {
        bool reached = true;
        // The loop ends with the first n that no download reaches. With seven records that is n =
        // 8, an undisturbed export that must succeed in either mode.
        for (int n = 1; reached; ++n) {
            SCOPED_TRACE(testing::Message() << (cancel ? "cancel" : "failure") << " at download " << n);
            CExportThread worker;
            const QString path = m_folder.filePath(QStringLiteral("loop%1-%2.xlsx").arg(cancel).arg(n));
            worker.setExportParam(kDeviceId, path);
            // Atomic, because the hook may set it from the worker's thread while this thread
            // waits.
            auto hit = std::make_shared<std::atomic<bool>>(false);
            m_device->SetHook([&worker, n, hit, cancel](int number,
                                                        const DeviceRequest&) -> std::optional<DeviceReply> {
                // Matching the number against n relies on the device counting afresh from each
                // SetHook.
                if (number != n) {
                    return std::nullopt;
                }
                *hit = true;
                if (cancel) {
                    worker.stopExport();
                    return std::nullopt;
                }
                return DeviceReply{
                    false, {}, {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kTimedOut}};
            });
            QSignalSpy done(&worker, &QThread::finished);
            worker.start();
            ASSERT_TRUE(done.wait(30000));
            // Cleared before the worker goes out of scope at the end of this round, since the hook
            // refers to it.
            m_device->SetHook({});
            reached = *hit;
            // A stop during the last download comes after the last look at the flag: the export is done.
            const bool tooLate = cancel && n == static_cast<int>(m_records.size());
            // With n = 3, a failure gives all seven rows with a URL in row 2, while a cancel gives
            // three rows, each with its picture. A cancel at n = 7 counts as a success with every
            // picture.
            if (!reached || !cancel || tooLate) {
                EXPECT_EQ(worker.getExportState(), Patrolvue::ExportState::ExportSucceeded);
                std::vector<bool> urls(static_cast<std::size_t>(m_records.size()), false);
                if (reached && !cancel) {
                    urls[static_cast<std::size_t>(n - 1)] = true;
                }
                ExpectWorkbook(path, static_cast<int>(m_records.size()), urls);
            } else {
                EXPECT_EQ(worker.getExportState(), Patrolvue::ExportState::ExportCancelled);
                ExpectWorkbook(path, n);
            }
        }
    }
    EXPECT_EQ(Export(m_folder.filePath("after.xlsx")), Patrolvue::ExportState::ExportSucceeded);
}

// A device that serves too many downloads answers "busy"; the worker asks again after a wait, up to
// five times, but only when the first answer was that one.
TEST_F(ExportTest, ABusyDeviceIsAskedAgainForThePicture) {
    constexpr int kBusy = linkwright::CommError::kBusy;
    constexpr int kTimedOut = linkwright::CommError::kTimedOut;
    constexpr int kPicture = 0; // the device's own answer: the picture
    // The downloads field counts the first try as well: five repeats after it make six, so the
    // seventh busy answer in the second case is not used. In the third case timeouts after the
    // first busy answer use up attempts too, and the picture is not reached.
    struct Case {
        const char* name;
        std::vector<int> answers; // to the first picture's downloads, in turn; then the picture
        bool stopOnFirst;
        int downloads;
        float state;
        bool pictureSaved;
    };
    const Case cases[] = {
        {"busy three times, then the picture",
         {kBusy, kBusy, kBusy, kPicture},
         false,
         4,
         Patrolvue::ExportState::ExportSucceeded,
         true},
        {"busy every time", std::vector<int>(7, kBusy), false, 6, Patrolvue::ExportState::ExportSucceeded,
         false},
        {"busy, then other failures using up the attempts",
         {kBusy, kTimedOut, kTimedOut, kTimedOut, kTimedOut, kTimedOut, kPicture},
         false,
         6,
         Patrolvue::ExportState::ExportSucceeded,
         false},
        {"another failure first",
         {kTimedOut, kPicture},
         false,
         1,
         Patrolvue::ExportState::ExportSucceeded,
         false},
        {"a stop before the retry",
         {kBusy, kPicture},
         true,
         1,
         Patrolvue::ExportState::ExportCancelled,
         false},
    };
    const std::string url = m_records.front().strPictureUrl;
    int run = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CExportThread worker;
        const QString path = m_folder.filePath(QStringLiteral("busy%1.xlsx").arg(run++));
        worker.setExportParam(kDeviceId, path);
        auto downloads = std::make_shared<std::atomic<int>>(0);
        // Only downloads of the first record's picture are counted and answered from the list;
        // everything else goes to the device and does not disturb the numbers.
        m_device->SetHook([&, downloads](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
            if (request.kind != linkwright::RequestKind::Download || request.line != url) {
                return std::nullopt;
            }
            // The value before the increment is the index of this attempt's answer, so the first
            // download takes answers[0].
            const auto attempt = static_cast<std::size_t>((*downloads)++);
            if (test.stopOnFirst) {
                worker.stopExport();
            }
            if (attempt >= test.answers.size() || test.answers[attempt] == kPicture) {
                return std::nullopt;
            }
            return CommFailure(test.answers[attempt]);
        });
        std::vector<unsigned int> waits;
        // Kept outside the block, so that the hook can be cleared before a failed assertion leaves
        // the test while the hook still refers to its locals.
        bool finished = false;
        {
            // The recorder has to be in place before the worker starts and is read before it goes
            // away, so that it holds the waits of this export and no others.
            const CRecordedWaits recorded;
            QSignalSpy done(&worker, &QThread::finished);
            worker.start();
            finished = done.wait(30000);
            waits = recorded.Waits();
        }
        m_device->SetHook({});
        ASSERT_TRUE(finished);
        EXPECT_EQ(*downloads, test.downloads);
        // One wait before each repeat: four downloads mean three waits of 12000. A single download
        // means none, so the stopped case also shows that the cancel is noticed before a wait
        // begins.
        EXPECT_EQ(waits, std::vector<unsigned int>(static_cast<std::size_t>(std::max(test.downloads - 1, 0)),
                                                   12000u));
        EXPECT_EQ(worker.getExportState(), test.state);
        if (test.state == Patrolvue::ExportState::ExportSucceeded) {
            // The one-element list speaks for row 0 alone; the other rows must have their pictures
            // in each case.
            ExpectWorkbook(path, static_cast<int>(m_records.size()), {!test.pictureSaved});
        }
    }
}

TEST_F(ExportTest, AnUnwritableWorkbookFailsBeforeTheFirstRow) {
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("taken.xlsx")); // a folder where the file should go
    // Setting a hook, even an empty one, starts the device's count again. The zero below therefore
    // speaks for the export and not for the searches made in SetUp.
    m_device->SetHook({});
    EXPECT_EQ(Export(m_folder.filePath("taken.xlsx")), Patrolvue::ExportState::ExportOpenFailed);
    EXPECT_EQ(m_device->Count(), 0);
}

TEST_F(ExportTest, AWorkbookThatCannotBeWrittenOutIsNoSuccess) {
    const QString folder = m_folder.filePath("vanishing");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The folder goes away while the export runs, so the workbook cannot be written when it closes.
    m_device->SetHook([folder](int number, const DeviceRequest&) -> std::optional<DeviceReply> {
        // The first download is under way when the folder goes, so the workbook has been started
        // by then, and the failure can show itself only later. The state must still not be a
        // success.
        if (number == 1) {
            QDir(folder).removeRecursively();
        }
        return std::nullopt;
    });
    EXPECT_EQ(Export(QDir(folder).filePath("ExportInfo.xlsx")), Patrolvue::ExportState::ExportOpenFailed);
}

TEST_F(ExportTest, ACancelLeavesAReadableWorkbookWithTheRowsSoFar) {
    const QString path = m_folder.filePath("cancelled.xlsx");
    EXPECT_EQ(Export(path, nullptr, true), Patrolvue::ExportState::ExportCancelled);
    // The stop came during the first download, so that one row is complete and the second was not
    // begun.
    ExpectWorkbook(path, 1);
}

// An operator whose locale writes a decimal comma gets a workbook that other programs read. The locale
// is made in the test's own folder from the system's locale sources, so that no machine skips the test.
TEST_F(ExportTest, AWorkbookWrittenUnderADecimalCommaLocaleStaysReadable) {
    const QString locales = m_folder.filePath("locales");
    const char* const comma = "de_DE.UTF-8";
    ASSERT_TRUE(QDir().mkpath(locales));
    QProcess localedef;
    // The output folder bears the locale's full name, because setlocale looks for a folder of that
    // name below LOCPATH.
    localedef.start("localedef", {"-i", "de_DE", "-f", "UTF-8", QDir(locales).filePath(comma)});
    ASSERT_TRUE(localedef.waitForFinished(60000)) << "localedef did not run; the locales package provides it";
    ASSERT_EQ(localedef.exitCode(), 0) << localedef.readAllStandardError().toStdString();
    const QByteArray previousPath = qgetenv("LOCPATH");
    // Copied into a string, since a later call of setlocale may overwrite the text that the
    // pointer refers to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    qputenv("LOCPATH", QFile::encodeName(locales));
    // The order matters: localeconv describes the locale in force, so the comma can only be looked
    // for after setlocale has succeeded.
    const bool made =
        std::setlocale(LC_NUMERIC, comma) != nullptr && *std::localeconv()->decimal_point == ',';
    float state = 0;
    const QString path = m_folder.filePath("comma.xlsx");
    if (made) {
        // The locale holds for the whole process, so the worker's thread formats its numbers under
        // it as well.
        state = Export(path);
    }
    // Locale and variable are put back before any assertion. An ASSERT returns at once and would
    // leave the tests that follow under the decimal comma.
    std::setlocale(LC_NUMERIC, previous.c_str());
    // A null value means that the variable was not set at all, which differs from being set to an
    // empty text, so it is removed and not set to nothing.
    if (previousPath.isNull()) {
        qunsetenv("LOCPATH");
    } else {
        qputenv("LOCPATH", previousPath);
    }
    ASSERT_TRUE(made) << "the locale made in " << locales.toStdString() << " has no decimal comma";
    EXPECT_EQ(state, Patrolvue::ExportState::ExportSucceeded);
    ExpectWorkbook(path, static_cast<int>(m_records.size()));
}

// The operator may cancel at once, before the worker's thread has begun.
TEST_F(ExportTest, ACancelBeforeTheRunBeganStillCancels) {
    const QString path = m_folder.filePath("early.xlsx");
    CExportThread worker;
    worker.setExportParam(kDeviceId, path);
    QSignalSpy done(&worker, &QThread::finished);
    const int requestsBefore = m_device->Count();
    // The stop is asked for before start, so this fails if the run clears the request when it
    // begins.
    worker.stopExport();
    worker.start();
    ASSERT_TRUE(done.wait(30000));
    EXPECT_EQ(worker.getExportState(), Patrolvue::ExportState::ExportCancelled);
    // The cancelled export still leaves a workbook that can be read, with no rows in it.
    ExpectWorkbook(path, 0);
    EXPECT_EQ(m_device->Count(), requestsBefore) << "the cancelled export still downloaded pictures";
}

} // namespace
