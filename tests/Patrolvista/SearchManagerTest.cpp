/*
 * Drives the search coordinator against a simulated site and checks totals, pages, pictures,
 * errors, cancels and end reports. A test installs a number of events per kind, adds conditions,
 * and then either runs a wait dialog call, which returns the outcome, or starts the threads and
 * waits for the finished signal. Device requests arrive on worker threads and pass through a hook,
 * which can count them, hold them, answer in the device's place or return nothing to let them
 * through. A page load needs a search before it, since it reads what that search found. Hooks are
 * set after the preparing search where request numbers or counts matter.
 */
#include "Patrolvista/logical/SearchLogical/SearchManager.h"

#include "EngineFixture.h"
#include "Gauntry/EventSearchAsync.h"
#include "Glassmoor/ErrorTexts.h"
#include "Glassmoor/NoticeWindow.h"
#include "Linkwright/CommError.h"
#include "Quilvane/BaseDialog.h"
#include "Quilvane/WaitWatcher.h"
#include "Site/SimulatedDevice.h"
#include "Site/Site.h"
#include "support/RequestLines.h"
#include "support/UiFixture.h"

#include <QDialog>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <condition_variable>
#include <limits>
#include <memory>
#include <set>

namespace {

using namespace enginetest;
using linkwright::DeviceReply;
using linkwright::DeviceRequest;
using Patrolvue::CSearchManager;
using Patrolvue::tagSearchResultInfo;

// Serves both as the page length for setPage and as the limit for getResults, so a page is read
// back in full.
constexpr int kPageSize = 20;
using testsupport::kResultLine;

// Gives each test its own coordinator, obtained with m_owner as its parent. The helpers below hold
// the sequences that many tests repeat: a fresh set of conditions, paging to the end, and
// comparing the first page.
class SearchManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_owner = std::make_unique<QObject>();
        m_coordinator = CSearchManager::Instance(m_owner.get());
    }
    void TearDown() override {
        // The hook goes before the coordinator, because hooks capture the coordinator or this
        // fixture and a late request would otherwise reach into objects that are being destroyed.
        m_device->SetHook({});
        m_owner.reset();
        EngineTest::TearDown();
    }

    void AddConditions(const std::vector<int>& kinds) {
        // Without the reset the conditions of an earlier search would stay in the set, and its
        // kinds would count in the new total.
        m_coordinator->reset();
        for (const int kind : kinds) {
            m_coordinator->addSearchCondition(Condition(kind));
        }
    }
    // Pages through every result across the kinds, as the detail page does.
    std::vector<tagSearchResultInfo> PageThroughAll() {
        std::vector<tagSearchResultInfo> all;
        const int total = m_coordinator->getTotalCount();
        // With 30 results the starts are 0 and 20, and the second page holds the remaining 10.
        // With no results the loop does not run and the list stays empty.
        for (int start = 0; start < total; start += kPageSize) {
            m_coordinator->setPage(start, kPageSize, Patrolvue::SearchKindAll, true);
            // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that
            // returns a value. After a failure the paging therefore goes on.
            EXPECT_TRUE(m_coordinator->searchWithWaitDialog());
            QList<tagSearchResultInfo> page;
            m_coordinator->getResults(page, Patrolvue::SearchKindAll, kPageSize);
            EXPECT_EQ(page.size(), std::min(kPageSize, total - start));
            all.insert(all.end(), page.begin(), page.end());
        }
        return all;
    }
    // Compares what the last load left in the coordinator and loads nothing itself, so the caller
    // must have loaded from the start of the sequence.
    void ExpectFirstPage(const std::vector<int>& kinds) {
        QList<tagSearchResultInfo> page;
        m_coordinator->getResults(page, Patrolvue::SearchKindAll, kPageSize);
        const std::vector<SiteEvent> expected = Expected(kinds);
        // Has to be fatal, because the loop below indexes the expected events by the page's size.
        // It leaves this helper only; the calling test continues.
        ASSERT_EQ(page.size(), std::min<int>(kPageSize, static_cast<int>(expected.size())));
        for (int i = 0; i < page.size(); ++i) {
            ExpectRecordIs(page[i], expected[static_cast<std::size_t>(i)]);
        }
    }
    // Asks the coordinator to cancel from a worker's thread, as the close button would on the GUI thread.
    void CancelFromDevice() {
        // The blocking call returns after the GUI thread has run the slot, so the cancel has taken
        // effect before the held request goes on. It must come from another thread, and the GUI
        // thread has to be processing events, or it would wait forever. The slot is found by its
        // name at run time, so the compiler does not notice a rename.
        QMetaObject::invokeMethod(m_coordinator, "onCancelSearch", Qt::BlockingQueuedConnection);
    }

    std::unique_ptr<QObject> m_owner;
    // Not owned here: it becomes invalid when m_owner is reset.
    CSearchManager* m_coordinator = nullptr;
};

// The counts belong to kinds 1 to 4 in that order, so counts[2] is the number of events of kind 3.
// The kinds are those that are searched; events of the others must not turn up.
struct PagingCase {
    std::array<int, 4> counts;
    std::vector<int> kinds;
};

class Paging : public SearchManagerTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(Paging, GivesEveryEventOnceInOrderWithItsCameraAndPicture) {
    InstallSite(GetParam().counts);
    AddConditions(GetParam().kinds);
    ASSERT_TRUE(m_coordinator->searchAndLoadWithWaitDialog());
    const std::vector<SiteEvent> expected = Expected(GetParam().kinds);
    EXPECT_EQ(m_coordinator->getTotalCount(), static_cast<int>(expected.size()));
    // Runs before any setPage, so it checks the page that the combined search and load brought by
    // itself.
    ExpectFirstPage(GetParam().kinds);
    const std::vector<tagSearchResultInfo> all = PageThroughAll();
    ASSERT_EQ(all.size(), expected.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectRecordIs(all[i], expected[i]);
    }
}

// The cases sit around the page size of 20. In the first, 3 + 0 + 30 + 7 = 40 results make two
// full pages, and kind 3 is split between them: 17 events on the first and 13 on the second. In
// the fourth, 1 + 0 + 19 = 20 fills exactly one page, while the 41 events of kind 2 are not asked
// for. The fifth has no results at all.
INSTANTIATE_TEST_SUITE_P(
    CountsAndKinds, Paging,
    ::testing::Values(PagingCase{{3, 0, 30, 7}, {1, 2, 3, 4}}, PagingCase{{25, 5, 0, 1}, {1, 2}},
                      PagingCase{{20, 20, 20, 20}, {2, 4}}, PagingCase{{1, 41, 0, 19}, {1, 3, 4}},
                      PagingCase{{0, 0, 0, 0}, {1, 2, 3, 4}}, PagingCase{{4, 4, 4, 4}, {3}}));

// The kinds that select the workers of a page and of its records: 0 every worker, 1 to 4 that kind's,
// 5 kinds 1 to 4 as one sequence, anything else none.
TEST_F(SearchManagerTest, EachSelectorPagesAndGivesTheRecordsOfItsWorkers) {
    InstallSite({3, 0, 5, 6}, 0);
    AddConditions({1, 2, 3, 4});
    ASSERT_TRUE(m_coordinator->searchAndLoadWithWaitDialog());
    // The first `count` events of each kind from `start`, in kind order.
    const auto firstOf = [this](const std::vector<int>& kinds, int start, int count) {
        std::vector<SiteEvent> events;
        for (const int kind : kinds) {
            const std::vector<SiteEvent> all = Expected({kind});
            // A kind with too few events gives what it has: with start 1 and count 4, kind 1 with
            // its 3 events gives two and kind 2 gives none.
            for (int i = start; i < std::min(start + count, static_cast<int>(all.size())); ++i) {
                events.push_back(all[static_cast<std::size_t>(i)]);
            }
        }
        return events;
    };
    const auto expectRecords = [this](int kind, int limit, const std::vector<SiteEvent>& expected) {
        SCOPED_TRACE(testing::Message() << "records of kind " << kind << ", limit " << limit);
        QList<tagSearchResultInfo> records;
        records.append(tagSearchResultInfo{}); // the list is emptied first
        m_coordinator->getResults(records, kind, limit);
        ASSERT_EQ(records.size(), static_cast<int>(expected.size()));
        for (int i = 0; i < records.size(); ++i) {
            // The false goes with the false that load hands to setPage: these pages are loaded
            // without asking for pictures.
            ExpectRecordIs(records[i], expected[static_cast<std::size_t>(i)], false);
        }
    };
    const auto load = [this](int start, int count, int kind) {
        m_coordinator->setPage(start, count, kind, false);
        ASSERT_TRUE(m_coordinator->searchWithWaitDialog());
    };

    // Every worker gets the same page, and kind 0 gives all their records without a limit.
    load(1, 4, Patrolvue::SearchKindUnknown);
    // The limit of 1 is passed to show that it has no effect here: 2 + 0 + 4 + 4 = 10 records are
    // expected.
    expectRecords(0, 1, firstOf({1, 2, 3, 4}, 1, 4));
    for (const int kind : {1, 2, 3, 4}) {
        // The limit does not cut a single kind either; kind 3 gives four records in spite of the
        // 1.
        expectRecords(kind, 1, firstOf({kind}, 1, 4));
    }
    // Kind 5 stops at its limit.
    std::vector<SiteEvent> sequence = firstOf({1, 2, 3, 4}, 1, 4);
    // Five records in sequence are the two of kind 1, none of kind 2 and the first three of kind
    // 3, so the cut falls inside a kind.
    sequence.resize(5);
    expectRecords(5, 5, sequence);
    for (const int other : {6, -1}) {
        expectRecords(other, 20, {});
    }
    // One kind's worker alone gets a page; the others run their own page again.
    load(0, 2, Patrolvue::SearchKindLift);
    expectRecords(3, 20, firstOf({3}, 0, 2));
    // Kind 4 still gives its events from 1 on, which shows that the page set for kind 3 did not
    // reach its worker.
    expectRecords(4, 20, firstOf({4}, 1, 4));
    // Any other kind gives no worker a page.
    for (const int other : {6, -1}) {
        // The load itself succeeds although no worker took the new page; the checks below find the
        // pages set earlier.
        load(3, 3, other);
        expectRecords(3, 20, firstOf({3}, 0, 2));
        expectRecords(1, 20, firstOf({1}, 1, 4));
    }
}

// Failure answers the chosen request with a timeout. Cancel lets that request through and ends the
// run from the GUI thread.
enum class Interruption { Failure, Cancel };

class EveryRequest : public SearchManagerTest, public ::testing::WithParamInterface<Interruption> {};

// Interrupts the first, the second, ... request of a search with its first page, then of a later page
// load, until the operation gets through untouched. After each interruption the outcome is false and
// the next attempt works.
TEST_P(EveryRequest, InterruptedGivesFalseAndTheNextAttemptWorks) {
    InstallSite({2, 2, 2, 2}, 0);
    const std::vector<int> kinds{1, 2, 3, 4};
    for (const bool pageLoad : {false, true}) {
        bool reached = true;
        // The number n names the request to interrupt. The loop needs no fixed count: it ends with
        // the first run that makes fewer than n requests, so it follows a change in how many
        // requests a search takes.
        for (int n = 1; reached; ++n) {
            SCOPED_TRACE(testing::Message() << (pageLoad ? "page load" : "search") << ", request " << n);
            // A page load needs a completed search, and that search must run without the hook, or
            // its own requests would be the ones numbered and interrupted.
            if (pageLoad) {
                m_device->SetHook({});
                AddConditions(kinds);
                ASSERT_TRUE(m_coordinator->searchAndLoadWithWaitDialog());
            }
            // Shared and atomic because the hook sets them on a worker's thread, and a copy of the
            // hook may still hold them when this pass of the loop is over.
            auto hit = std::make_shared<std::atomic<bool>>(false);
            auto deleting = std::make_shared<std::atomic<bool>>(false);
            m_device->SetHook([=, this](int number,
                                        const DeviceRequest& request) -> std::optional<DeviceReply> {
                if (number != n) {
                    return std::nullopt;
                }
                *hit = true;
                *deleting = request.line.starts_with(testsupport::kDeleteLine);
                if (GetParam() == Interruption::Cancel) {
                    CancelFromDevice();
                    // The device answers as usual, so the false outcome can come from the cancel
                    // alone.
                    return std::nullopt;
                }
                return DeviceReply{
                    false, {}, {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kTimedOut}};
            });
            bool ok = false;
            if (pageLoad) {
                // Starts at 2 so that the load differs from the page that is already there: of the
                // 8 events it covers the last 6.
                m_coordinator->setPage(2, kPageSize, Patrolvue::SearchKindAll, true);
                ok = m_coordinator->searchWithWaitDialog();
            } else {
                AddConditions(kinds);
                ok = m_coordinator->searchAndLoadWithWaitDialog();
            }
            reached = *hit;
            m_device->SetHook({});
            if (!reached) {
                // No request with number n came, so nothing was disturbed and the run has to
                // succeed.
                EXPECT_TRUE(ok);
                break;
            }
            // The old task's delete may fail without harm to the new search; a cancel still ends it.
            EXPECT_EQ(ok, *deleting && GetParam() == Interruption::Failure);
            bool failed = false;
            bool cancelled = false;
            int module = 0;
            int code = 0;
            m_coordinator->getSearchState(failed, cancelled, module, code);
            // Also tells the two endings apart: a timeout must not be shown as a cancel.
            EXPECT_EQ(cancelled, GetParam() == Interruption::Cancel);
            if (pageLoad) {
                m_coordinator->setPage(0, kPageSize, Patrolvue::SearchKindAll, true);
                ASSERT_TRUE(m_coordinator->searchWithWaitDialog());
            } else {
                AddConditions(kinds);
                ASSERT_TRUE(m_coordinator->searchAndLoadWithWaitDialog());
            }
            // The records must be complete and in order again, with nothing left over from the
            // interrupted attempt.
            ExpectFirstPage(kinds);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FailureAndCancel, EveryRequest,
                         ::testing::Values(Interruption::Failure, Interruption::Cancel));

// Holds the first create request of a search until released.
struct Gate {
    // Guards both flags. One condition variable serves both directions, which is why the
    // notifications go to all waiters and the waits test their own flag.
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool open = false;

    // Called on the worker's thread. It first tells WaitHeld that the request has arrived and then
    // waits for Open. The limit of 20 seconds lets a failing test end instead of hanging.
    void Hold() {
        std::unique_lock lock(mutex);
        held = true;
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(20), [this] { return open; });
    }
    // The gate stays open afterwards, so a Hold that comes later returns at once.
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    // False means that the request did not arrive within 20 seconds; the tests then stop, since
    // their timing would prove nothing.
    bool WaitHeld() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [this] { return held; });
    }
};

TEST_F(SearchManagerTest, ReportsOfACancelledSearchDoNotCountForTheNextOne) {
    InstallSite({3, 5, 7, 9});
    auto gate = std::make_shared<Gate>();
    m_device->SetHook([gate](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        // Picks out the create request of kind 1 by its keyword in the body. Requests of the other
        // kinds pass, as does anything after the gate has opened.
        if (request.line.starts_with(testsupport::kCreateLine) &&
            request.body.find("leavePosition") != std::string::npos && !gate->open) {
            gate->Hold();
        }
        return std::nullopt;
    });
    QSignalSpy finished(m_coordinator, &CSearchManager::signalSearchFinished);
    AddConditions({1, 2, 3, 4});
    m_coordinator->startAllThreads();
    // From here on the old worker is known to be inside its request, so the cancel meets a running
    // search and not one that has yet to start.
    ASSERT_TRUE(gate->WaitHeld());
    m_coordinator->cancelSearch();

    // The new search asks for two kinds while the old worker of kind 1 is still held in its request;
    // the call must not block.
    AddConditions({3, 4});
    m_coordinator->startAllThreads();
    // Lets queued signals arrive while the gate is still closed. A report from the cancelled
    // search would show up here.
    QTest::qWait(50);
    EXPECT_EQ(finished.count(), 0);
    gate->Open();
    ASSERT_TRUE(finished.wait(20000));
    // Leaves time for a second end report, which the released old worker might cause, before the
    // count is compared.
    QTest::qWait(50);
    EXPECT_EQ(finished.count(), 1);
    // Both flags start with the opposite of what is expected, so the check fails if getSearchState
    // leaves them untouched.
    bool failed = true;
    bool cancelled = true;
    int module = 0;
    int code = 0;
    m_coordinator->getSearchState(failed, cancelled, module, code);
    EXPECT_FALSE(failed);
    EXPECT_FALSE(cancelled);
    // Kinds 3 and 4 give 16. A total of 19 would mean that the old worker's 3 events had been
    // added.
    EXPECT_EQ(m_coordinator->getTotalCount(), 7 + 9);
}

// A second start while the search runs, with nothing new given, runs the same search to its end: it
// is not ended at once as if it had been done.
TEST_F(SearchManagerTest, AStartWhileTheSearchRunsRunsItToItsEnd) {
    InstallSite({3, 5, 7, 9}, 300);
    AddConditions({1, 2, 3, 4});
    QSignalSpy finished(m_coordinator, &CSearchManager::signalSearchFinished);
    QSignalSpy progress(m_coordinator, &CSearchManager::signalProgressChange);
    m_coordinator->startAllThreads();
    // The first progress report shows that the search is under way, so the second start below
    // comes in the middle of it.
    ASSERT_TRUE(progress.wait(20000));
    m_coordinator->startAllThreads();
    // Drops the reports made before the second start, so the completions counted below belong to
    // the time after it.
    progress.clear();
    ASSERT_TRUE(finished.wait(20000));
    // A progress report carries the kind, the percentage and the count, in that order. A set is
    // used because a kind may report 100 more than once.
    std::set<int> completed;
    for (const QList<QVariant>& report : progress) {
        if (report.at(1).toInt() == 100) {
            completed.insert(report.at(0).toInt());
        }
    }
    EXPECT_EQ(completed, (std::set<int>{1, 2, 3, 4}));
    bool failed = true;
    bool cancelled = true;
    int module = 0;
    int code = 0;
    m_coordinator->getSearchState(failed, cancelled, module, code);
    EXPECT_FALSE(failed);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(m_coordinator->getTotalCount(), 3 + 5 + 7 + 9);
}

// A list of conditions starts a new set: the conditions added before it no longer count.
TEST_F(SearchManagerTest, AListOfConditionsReplacesTheConditionsBeforeIt) {
    InstallSite({3, 5, 7, 9}, 0);
    AddConditions({1, 2, 3, 4});
    // The kinds come back in the order in which the conditions were given, not sorted.
    EXPECT_EQ(m_coordinator->addSearchConditions({Condition(4), Condition(2)}), (std::vector<int>{4, 2}));
    QSignalSpy finished(m_coordinator, &CSearchManager::signalSearchFinished);
    m_coordinator->startAllThreads();
    ASSERT_TRUE(finished.wait(20000));
    // Kinds 2 and 4 give 14; with the four earlier conditions still in force it would be 24.
    EXPECT_EQ(m_coordinator->getTotalCount(), 5 + 9);
}

TEST_F(SearchManagerTest, ANewSearchEndsWhatIsLeftOfTheOldOne) {
    InstallSite({3, 5, 7, 9});
    auto gate = std::make_shared<Gate>();
    // Lets the hook pass a request to the device itself and read the reply, which returning
    // nothing would not allow.
    auto inner = site::CSite::Instance().Device(kDeviceId);
    auto heldTask = std::make_shared<std::string>();
    auto taskMutex = std::make_shared<std::mutex>();
    // The old search's kind 1 is held in its create request, and its task then never completes.
    m_device->SetHook([=](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (request.line.starts_with(testsupport::kCreateLine) &&
            request.body.find("leavePosition") != std::string::npos && !gate->open) {
            gate->Hold();
            DeviceReply reply = inner->Handle(request);
            // Taken only after the gate and the device call. Held any earlier, it would block the
            // other workers' requests, which take the same mutex below.
            std::lock_guard lock(*taskMutex);
            *heldTask = QUrl::toPercentEncoding(
                            QString::fromStdString(Gauntry::EventSearchAsyncTask(reply.body).taskID))
                            .toStdString();
            return reply;
        }
        std::lock_guard lock(*taskMutex);
        // The id is compared in its percent-encoded form because it stands in a request line. The
        // slash before and the question mark after it keep an id from matching a longer one that
        // contains it. An empty id means that the task has not been created yet.
        if (!heldTask->empty() && request.line.find("/progress/" + *heldTask + "?") != std::string::npos) {
            Gauntry::EventSearchAsyncProgress progress;
            // The old task stays at 50 percent for good, so waiting for it to complete would never
            // end. The new search can finish only if the old worker is made to stop.
            progress.progress = 50;
            return DeviceReply{true, progress.CreateJsonParser(), {}};
        }
        return std::nullopt;
    });
    QSignalSpy finished(m_coordinator, &CSearchManager::signalSearchFinished);
    AddConditions({1, 2, 3, 4});
    m_coordinator->startAllThreads();
    ASSERT_TRUE(gate->WaitHeld());
    AddConditions({3, 4});
    m_coordinator->startAllThreads();
    gate->Open();
    ASSERT_TRUE(finished.wait(20000));
    // 16 again, the events of kinds 3 and 4 alone.
    EXPECT_EQ(m_coordinator->getTotalCount(), 7 + 9);
}

TEST_F(SearchManagerTest, ACancelledWorkerFetchesNoFurtherPicture) {
    InstallSite({5, 0, 0, 0}, 0);
    AddConditions({1, 2, 3, 4});
    ASSERT_TRUE(m_coordinator->searchAndLoadWithWaitDialog());
    auto downloads = std::make_shared<std::atomic<int>>(0);
    m_device->SetHook([this, downloads](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        // The counter is raised for downloads only, since the kind is tested first. The cancel
        // arrives during the first of five pictures, while four are still to be fetched.
        if (request.kind == linkwright::RequestKind::Download && ++*downloads == 1) {
            CancelFromDevice();
        }
        return std::nullopt;
    });
    m_coordinator->setPage(0, kPageSize, Patrolvue::SearchKindAll, true);
    EXPECT_FALSE(m_coordinator->searchWithWaitDialog());
    // The worker may still be finishing; its end is what counts.
    m_device->SetHook({});
    m_coordinator->setPage(0, kPageSize, Patrolvue::SearchKindAll, false);
    // This wait can succeed only once the coordinator runs a new load, which gives the cancelled
    // worker time to come to its end before the count is read.
    ASSERT_TRUE(m_coordinator->searchWithWaitDialog());
    EXPECT_EQ(*downloads, 1);
}

TEST_F(SearchManagerTest, CountsBelowZeroCountAsZeroAndTheirSumDoesNotOverflow) {
    InstallSite({1, 1, 1, 1}, 0);
    auto inner = site::CSite::Instance().Device(kDeviceId);
    // The post-duty task reports a negative count and the other three the largest one. Which task id
    // the device gives which kind depends on every search before this one, so the hook learns it from
    // the create reply.
    auto positionTask = std::make_shared<std::string>();
    auto mutex = std::make_shared<std::mutex>();
    m_device->SetHook(
        [inner, positionTask, mutex](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
            if (request.line.starts_with(testsupport::kCreateLine)) {
                DeviceReply reply = inner->Handle(request);
                // The request names the event type and the reply names the task, so the two
                // together tell which task id belongs to kind 1.
                if (Gauntry::EventSearchAsyncCondition(request.body).eventType == "leavePosition") {
                    // The create and progress requests of different kinds run on different
                    // threads, so the id is written and read under the mutex.
                    const std::lock_guard lock(*mutex);
                    *positionTask = Gauntry::EventSearchAsyncTask(reply.body).taskID;
                }
                return reply;
            }
            if (!request.line.starts_with(testsupport::kProgressLine)) {
                return std::nullopt;
            }
            // The real reply is kept and only its count is changed, so the tasks complete as they
            // normally would.
            DeviceReply reply = inner->Handle(request);
            Gauntry::EventSearchAsyncProgress progress(reply.body);
            bool position = false;
            {
                const std::lock_guard lock(*mutex);
                const std::string encoded =
                    QUrl::toPercentEncoding(QString::fromStdString(*positionTask)).toStdString();
                position = !positionTask->empty() &&
                           request.line.find("/progress/" + encoded + "?") != std::string::npos;
            }
            // Clamped, the sum is 0 plus three times the largest int. The total has to stop at
            // that largest value instead of wrapping round to a negative one.
            progress.matchCount = position ? -7 : std::numeric_limits<int>::max();
            reply.body = progress.CreateJsonParser();
            return reply;
        });
    QSignalSpy progress(m_coordinator, &CSearchManager::signalProgressChange);
    QSignalSpy finished(m_coordinator, &CSearchManager::signalSearchFinished);
    AddConditions({1, 2, 3, 4});
    m_coordinator->startAllThreads();
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(m_coordinator->getTotalCount(), std::numeric_limits<int>::max());
    // The count in the progress reports is clamped as well: the -7 has to appear as 0, not merely
    // be left out of the total.
    bool sawZero = false;
    for (const QList<QVariant>& report : progress) {
        EXPECT_GE(report.at(2).toInt(), 0);
        sawZero = sawZero || report.at(2).toInt() == 0;
    }
    EXPECT_TRUE(sawZero);
}

TEST_F(SearchManagerTest, AfterACancelledPageLoadTheNextLoadGivesRecords) {
    InstallSite({5, 5, 5, 5}, 0);
    AddConditions({1, 2, 3, 4});
    ASSERT_TRUE(m_coordinator->searchAndLoadWithWaitDialog());
    m_device->SetHook([this](int number, const DeviceRequest&) -> std::optional<DeviceReply> {
        // The hook is set after the search, so request 1 is the first one of the page load.
        if (number == 1) {
            CancelFromDevice();
        }
        return std::nullopt;
    });
    m_coordinator->setPage(0, kPageSize, Patrolvue::SearchKindAll, true);
    EXPECT_FALSE(m_coordinator->searchWithWaitDialog());
    m_device->SetHook({});
    m_coordinator->setPage(0, kPageSize, Patrolvue::SearchKindAll, true);
    ASSERT_TRUE(m_coordinator->searchWithWaitDialog());
    // The cancelled load may not leave the coordinator in its cancelled state or with a
    // half-filled page.
    ExpectFirstPage({1, 2, 3, 4});
}

TEST_F(SearchManagerTest, AWaitDialogThatEndsOtherwiseCancelsAndTheTaskHasEnded) {
    InstallSite({2, 2, 2, 2}, 100000); // never complete on its own
    AddConditions({1, 2, 3, 4});
    auto* watcher = Quilvane::CUiSingleton<Quilvane::CWaitWatcher>::GetInstance();
    const QMetaObject::Connection escape =
        QObject::connect(watcher, &Quilvane::CWaitWatcher::signalDialogShown, [](QWidget* dialog) {
            // The delay lets the dialog enter its event loop before the key arrives. With the
            // dialog as the timer's context, nothing is sent if it has gone by then.
            QTimer::singleShot(30, dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Escape); });
        });
    EXPECT_FALSE(m_coordinator->searchAndLoadWithWaitDialog());
    // The watcher is a singleton, so without this the connection would press Escape in wait
    // dialogs shown later.
    QObject::disconnect(escape);
    bool failed = true;
    bool cancelled = false;
    int module = 0;
    int code = 0;
    m_coordinator->getSearchState(failed, cancelled, module, code);
    // Leaving the dialog by Escape counts as a cancel, just like the close button, and not as a
    // failure.
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(failed);
}

// The wait shows the loading animation with "Searching". Its close button cancels: the wait gives false
// with the cancel's notice, and the search is not reported as finished.
TEST_F(SearchManagerTest, TheWaitDialogsCloseButtonCancelsWithItsNotice) {
    InstallSite({2, 2, 2, 2}, 100000); // never complete on its own
    AddConditions({1, 2, 3, 4});
    QString animation;
    QString text;
    auto* watcher = Quilvane::CUiSingleton<Quilvane::CWaitWatcher>::GetInstance();
    const QMetaObject::Connection close =
        QObject::connect(watcher, &Quilvane::CWaitWatcher::signalDialogShown, [&](QWidget* shown) {
            auto* dialog = qobject_cast<Quilvane::CBaseDialog*>(shown);
            // The fatal check leaves this lambda only. No click would then be sent and the wait
            // would stay open.
            ASSERT_NE(dialog, nullptr);
            if (const auto* label = dialog->findChild<QLabel*>(QStringLiteral("m_pLabelAnimation"));
                label != nullptr && label->movie() != nullptr) {
                animation = label->movie()->fileName();
            }
            if (const auto* label = dialog->findChild<QLabel*>(QStringLiteral("m_pLabelText"))) {
                text = label->text();
            }
            // The click is queued so that it comes after this slot has returned and the dialog is
            // fully shown.
            QTimer::singleShot(0, dialog,
                               [dialog] { QTest::mouseClick(dialog->GetCloseBtn(), Qt::LeftButton); });
        });
    // Clears notices left by earlier actions, so the list read below holds those of this wait
    // alone.
    qDeleteAll(uitest::NoticeWindows());
    QSignalSpy finished(m_coordinator, &CSearchManager::signalSearchFinished);
    EXPECT_FALSE(m_coordinator->searchAndLoadWithWaitDialog());
    QObject::disconnect(close);
    EXPECT_EQ(animation, QStringLiteral(":/Kestrix/Dialog/Images/Public/Control/Dialog/Loading.gif"));
    EXPECT_EQ(text, QStringLiteral("Searching"));
    QStringList notices;
    for (const Glassmoor::CNoticeWindow* notice : uitest::NoticeWindows()) {
        notices << notice->Text();
    }
    qDeleteAll(uitest::NoticeWindows());
    EXPECT_EQ(notices, QStringList{QStringLiteral("CancelTheSuccess")});
    // Delivers queued signals first; otherwise a finished signal still on its way would escape the
    // count.
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 0);
    // No worker failed, so the error pair is left as the caller gave it.
    bool failed = true;
    bool cancelled = false;
    int module = -7;
    int code = -8;
    m_coordinator->getSearchState(failed, cancelled, module, code);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(failed);
    EXPECT_EQ(module, -7);
    EXPECT_EQ(code, -8);
}

// A search followed by its first page reports its end once: after the page, or at a device failure in
// either phase.
TEST_F(SearchManagerTest, ASearchWithItsFirstPageReportsItsEndOnce) {
    // Builds a test for requests whose line starts with the given prefix. The pointer is kept as
    // it is, so the text has to outlive the rows.
    const auto line = [](const char* prefix) {
        return [prefix](const DeviceRequest& request) { return request.line.starts_with(prefix); };
    };
    // The outcome is the return value of the wait. pageAsked says whether the run got as far as
    // asking for results, which separates a failure in the search from one in the page.
    struct Row {
        const char* name;
        std::function<bool(const DeviceRequest&)> fails; // none: a clean wait
        DeviceReply reply;
        bool outcome;
        bool pageAsked;
    };
    const Row rows[] = {
        {"clean", {}, {}, true, true},
        {"a device failure in the search", line(testsupport::kProgressLine),
         CommFailure(linkwright::CommError::kDeviceOffline), false, false},
        {"a device failure in the page", line(kResultLine),
         CommFailure(linkwright::CommError::kDeviceOffline), false, true},
        {"a picture failure in the page",
         [](const DeviceRequest& request) { return request.kind == linkwright::RequestKind::Download; },
         CommFailure(linkwright::CommError::kNoSuchPicture), false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        InstallSite({1, 1, 1, 1}, 0);
        AddConditions({1, 2, 3, 4});
        auto pages = std::make_shared<std::atomic<int>>(0);
        m_device->SetHook([&row, pages](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
            if (request.line.starts_with(kResultLine)) {
                // Counted before the reply is chosen, so a result request that is made to fail
                // still counts as asked.
                ++*pages;
            }
            // The clean row has an empty function, and calling that would throw, so it is tested
            // first.
            return row.fails && row.fails(request) ? std::optional<DeviceReply>(row.reply) : std::nullopt;
        });
        QSignalSpy finished(m_coordinator, &CSearchManager::signalSearchFinished);
        EXPECT_EQ(m_coordinator->searchAndLoadWithWaitDialog(), row.outcome);
        QCoreApplication::processEvents();
        // The hook refers to the current row, so it is removed before the loop moves on.
        m_device->SetHook({});
        EXPECT_EQ(finished.count(), 1);
        // A failure in the search phase must keep the page from being requested at all.
        EXPECT_EQ(*pages > 0, row.pageAsked);
    }
}

TEST_F(SearchManagerTest, APictureFailureEndsTheWaitFalseButKeepsTheRecords) {
    InstallSite({2, 2, 2, 2}, 0);
    AddConditions({1, 2, 3, 4});
    ASSERT_TRUE(m_coordinator->searchAndLoadWithWaitDialog());
    m_device->SetHook([](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (request.kind == linkwright::RequestKind::Download) {
            return DeviceReply{
                false, {}, {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kNoSuchPicture}};
        }
        return std::nullopt;
    });
    m_coordinator->setPage(0, kPageSize, Patrolvue::SearchKindAll, true);
    // The missing pictures make the outcome false, and isPictureFailure tells the caller that the
    // records themselves can still be shown.
    EXPECT_FALSE(m_coordinator->searchWithWaitDialog());
    EXPECT_TRUE(m_coordinator->isPictureFailure());
    QList<tagSearchResultInfo> page;
    m_coordinator->getResults(page, Patrolvue::SearchKindAll, kPageSize);
    // Four kinds with two events each, all within one page of 20.
    EXPECT_EQ(page.size(), 8);
}

// A picture failure does not end a page load; a cancel or a device failure that ends it afterwards is
// its outcome, and the records are not offered as those of a failure of pictures only.
TEST_F(SearchManagerTest, ACancelOrADeviceFailureAfterAPictureFailureWins) {
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancel" : "device failure");
        InstallSite({1, 1, 0, 0}, 0);
        AddConditions({1, 2});
        ASSERT_TRUE(m_coordinator->searchAndLoadWithWaitDialog());
        CSearchManager* coordinator = m_coordinator;
        auto results = std::make_shared<std::atomic<int>>(0);
        auto downloads = std::make_shared<std::atomic<int>>(0);
        // The first kind's picture fails. The other kind's result request waits until the coordinator
        // has taken that in, and then is cancelled or fails.
        m_device->SetHook([=, this](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
            // One event per kind means one picture per worker, so the first download belongs to
            // whichever worker gets there first.
            if (request.kind == linkwright::RequestKind::Download && ++*downloads == 1) {
                return DeviceReply{
                    false,
                    {},
                    {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kNoSuchPicture}};
            }
            // The first result request passes and leads to the failing picture. The second comes
            // from the other worker and is the one held back below.
            if (!request.line.starts_with(kResultLine) || ++*results != 2) {
                return std::nullopt;
            }
            bool seen = false;
            while (!seen) {
                // The state is read on the coordinator's own thread. The blocking call also keeps
                // the local variable alive until the lambda has written it. The loop ends once the
                // failure has been taken in, which fixes the order of the two events.
                QMetaObject::invokeMethod(
                    coordinator, [&] { seen = coordinator->isPictureFailure(); },
                    Qt::BlockingQueuedConnection);
            }
            if (cancel) {
                CancelFromDevice();
                return std::nullopt;
            }
            return DeviceReply{
                false, {}, {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kDeviceOffline}};
        });
        m_coordinator->setPage(0, kPageSize, Patrolvue::SearchKindAll, true);
        EXPECT_FALSE(m_coordinator->searchWithWaitDialog());
        m_device->SetHook({});
        // The later cancel or device failure replaces the picture failure, so the caller is not
        // told that the records can be used.
        EXPECT_FALSE(m_coordinator->isPictureFailure());
        // Starts with the opposite of the expected values: with a cancel, failed begins as true
        // and has to be cleared.
        bool failed = cancel;
        bool cancelled = !cancel;
        int module = 0;
        int code = 0;
        m_coordinator->getSearchState(failed, cancelled, module, code);
        EXPECT_EQ(cancelled, cancel);
        EXPECT_EQ(failed, !cancel);
        if (!cancel) {
            // The code is that of the device failure, not the kNoSuchPicture reported before it.
            EXPECT_EQ(code, linkwright::CommError::kDeviceOffline);
        }
        // The next load works.
        m_coordinator->setPage(0, kPageSize, Patrolvue::SearchKindAll, true);
        ASSERT_TRUE(m_coordinator->searchWithWaitDialog());
        ExpectFirstPage({1, 2});
    }
}

// Two workers fail for their pictures, one after the other: the notice tells of the one that reported
// last.
TEST_F(SearchManagerTest, TheNoticeOfPictureFailuresTellsOfTheLastOneReported) {
    InstallSite({1, 1, 0, 0}, 0);
    AddConditions({1, 2});
    ASSERT_TRUE(m_coordinator->searchAndLoadWithWaitDialog());
    CSearchManager* coordinator = m_coordinator;
    auto downloads = std::make_shared<std::atomic<int>>(0);
    // The first picture does not download. The second waits until the coordinator has taken in that
    // failure, and then does not decode.
    m_device->SetHook([=](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (request.kind != linkwright::RequestKind::Download) {
            return std::nullopt;
        }
        if (++*downloads == 1) {
            // Whichever worker downloads first gets this error; the order of the kinds does not
            // matter to the check.
            return CommFailure(linkwright::CommError::kNoSuchPicture);
        }
        bool seen = false;
        while (!seen) {
            QMetaObject::invokeMethod(
                coordinator, [&] { seen = coordinator->isPictureFailure(); }, Qt::BlockingQueuedConnection);
        }
        // The request succeeds, but its body is not an image, so this failure arises in decoding
        // and has a text of its own.
        return DeviceReply{true, "no picture", {}};
    });
    qDeleteAll(uitest::NoticeWindows());
    m_coordinator->setPage(0, kPageSize, Patrolvue::SearchKindAll, true);
    EXPECT_FALSE(m_coordinator->searchWithWaitDialog());
    m_device->SetHook({});
    // Makes sure that both failures took place; with a single download the notice would say
    // nothing about their order.
    EXPECT_EQ(*downloads, 2);
    QStringList notices;
    for (const Glassmoor::CNoticeWindow* notice : uitest::NoticeWindows()) {
        notices << notice->Text();
    }
    qDeleteAll(uitest::NoticeWindows());
    // The joined text also shows that there is one notice and not one per failed worker.
    EXPECT_EQ(notices.join(QLatin1Char('\n')).toStdString(), "LoadingPicturesFailed");
}

TEST_F(SearchManagerTest, ADeviceFailureEndsTheSearchAtOnceWithItsError) {
    InstallSite({2, 2, 2, 2}, 0);
    m_device->SetHook([](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        // The keyword of kind 2 in the body selects its create request; the other kinds are served
        // normally.
        if (request.body.find("cityManagement") != std::string::npos) {
            // The reply carries two errors: the communication pair says that the device refused,
            // and the body says why. The checks below expect the reason from the body.
            return DeviceReply{
                false,
                R"({"statusCode":6,"statusString":"Invalid Content"})",
                {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kDeviceRefused}};
        }
        return std::nullopt;
    });
    QSignalSpy finished(m_coordinator, &CSearchManager::signalSearchFinished);
    AddConditions({1, 2, 3, 4});
    m_coordinator->startAllThreads();
    ASSERT_TRUE(finished.wait(20000));
    bool failed = false;
    bool cancelled = true;
    int module = 0;
    int code = 0;
    m_coordinator->getSearchState(failed, cancelled, module, code);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(cancelled);
    // The error pair comes from the device's status, so the user learns of the invalid content and
    // not just of a refusal.
    EXPECT_EQ(module, Glassmoor::ErrorModule::kDeviceStatus);
    EXPECT_EQ(code, Glassmoor::DeviceStatus::kInvalidContent);
    // The other workers may end a little later; the wait shows that they do not cause another
    // report.
    QTest::qWait(100);
    EXPECT_EQ(finished.count(), 1);
}

} // namespace

namespace {

// The client may replace its devices between two searches (the site is installed again): the second
// search runs on the new devices as the first did on the old ones. Each search thread deletes its
// previous task just before it creates the next; the delete of the first search's first task is held
// until another thread has created its task on the new device, so that a device that numbered its
// tasks afresh would lose that task to the stale delete.
TEST_F(SearchManagerTest, SearchesAgainAfterTheSiteIsInstalledAnew) {
    InstallSite({2, 3, 0, 1});
    std::mutex mutex;
    std::condition_variable created;
    std::vector<std::string> firstTasks;
    bool secondSearch = false;
    bool anyCreated = false;
    const auto hook = [&](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        // A result request is a POST as well, so it has to be ruled out to leave the requests that
        // create a task.
        const bool create =
            request.line.starts_with("POST ") && request.line.find("/result") == std::string::npos;
        const bool remove =
            request.line.starts_with("PUT ") && request.line.find("/delete") != std::string::npos;
        if (create) {
            // Forwarded here so that the reply with the task id can be read. The mutex is taken
            // afterwards, so threads do not wait for one another during the device call.
            const DeviceReply reply = m_device->Forward(request);
            Gauntry::EventSearchAsyncTask task{std::string()};
            std::lock_guard lock(mutex);
            // Ids are gathered during the first search only, in the order in which the replies
            // came, so the front one is the first task created.
            if (!secondSearch && task.Parse(reply.body)) {
                firstTasks.push_back(task.taskID);
            }
            // Stays false throughout the first search and turns true with the first task created
            // in the second.
            anyCreated = secondSearch;
            created.notify_all();
            return reply;
        }
        if (remove && secondSearch) {
            Gauntry::DeleteAsyncTaskCondition condition{std::string()};
            std::unique_lock lock(mutex);
            // Holds back one delete alone, that of the first task. The other threads go on, and
            // one of them creates the task that this one waits for.
            if (condition.Parse(request.body) && !firstTasks.empty() &&
                condition.taskID == firstTasks.front()) {
                // Waiting gives up the mutex, so the creating thread can enter. After 10 seconds
                // the delete goes ahead in any case.
                created.wait_for(lock, std::chrono::seconds(10), [&] { return anyCreated; });
            }
        }
        return std::nullopt;
    };
    m_device->SetHook(hook);
    AddConditions({1, 2, 3, 4});
    ASSERT_TRUE(m_coordinator->searchWithWaitDialog());
    InstallSite({4, 0, 2, 0});
    {
        // The switch is made between the searches, after the first has returned and before the
        // hook is set for the second.
        std::lock_guard lock(mutex);
        secondSearch = true;
        // Without a recorded id no delete would be held and the test would pass without testing
        // anything.
        ASSERT_FALSE(firstTasks.empty());
    }
    // Installing the site replaces the devices, so the hook has to be set again for the new one.
    m_device->SetHook(hook);
    AddConditions({1, 2, 3, 4});
    const bool ok = m_coordinator->searchAndLoadWithWaitDialog();
    // Checked before the outcome, so that if the wait fails the log still shows whether pictures
    // were the cause.
    EXPECT_FALSE(m_coordinator->isPictureFailure());
    ASSERT_TRUE(ok);
    // 4 + 0 + 2 + 0 = 6, the new site's events; the first site also had 2 + 3 + 0 + 1 = 6, so the
    // records are compared next to tell the two apart.
    EXPECT_EQ(m_coordinator->getTotalCount(), 6);
    ExpectFirstPage({1, 2, 3, 4});
}

} // namespace
