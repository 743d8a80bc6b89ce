#include "Patrolvista/logical/SearchLogical/SearchThread.h"

#include "EngineFixture.h"
#include "Glassmoor/ErrorTexts.h"
#include "Linkwright/CommError.h"

#include <QSignalSpy>

namespace {

using namespace enginetest;
using linkwright::DeviceReply;
using linkwright::DeviceRequest;

class SearchThreadTest : public EngineTest {};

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

} // namespace
