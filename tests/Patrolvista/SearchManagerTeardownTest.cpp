#include "EngineFixture.h"
#include "NotifyWindow.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"

#include <QCoreApplication>

#include <memory>

namespace {

using namespace enginetest;
using Patrolvue::CSearchManager;

struct Wait {
    const char* name;
    bool (CSearchManager::*run)();
};

void PrintTo(const Wait& wait, std::ostream* out) {
    *out << wait.name;
}

class CoordinatorTeardown : public EngineTest, public ::testing::WithParamInterface<Wait> {
protected:
    void TearDown() override {
        notifywindow::Disarm();
        m_owner.reset();
        EngineTest::TearDown();
    }

    std::unique_ptr<QObject> m_owner = std::make_unique<QObject>();
};

// The coordinator is deleted on the GUI thread, inside its wait dialog, just as the wait's pool task
// ends: the task has seen the run end and cleared its running flag, and is about to notify the
// destructor that waits for that flag. The notify has to come while the task still holds the lock, so
// that the destructor cannot return, and free the condition, before the notify is done with it.
TEST_P(CoordinatorTeardown, DeletedAsItsWaitTaskEndsTheTaskNotifiesBeforeTheConditionIsFreed) {
    InstallSite({2, 2, 2, 2}, 0);
    CSearchManager* coordinator = CSearchManager::Instance(m_owner.get());
    for (int kind = Patrolvue::kFirstSearchKind; kind <= Patrolvue::kLastSearchKind; ++kind) {
        coordinator->addSearchCondition(Condition(kind));
    }
    notifywindow::Arm(coordinator, sizeof(CSearchManager), [coordinator] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [coordinator] {
                delete coordinator;
                notifywindow::Destroyed();
            },
            Qt::QueuedConnection);
    });

    // The run ends on its own; the wait gives false, its coordinator gone.
    EXPECT_FALSE((coordinator->*GetParam().run)());
    const notifywindow::Seen seen = notifywindow::Disarm();

    ASSERT_TRUE(seen.destroyRequested) << "the wait task never notified";
    EXPECT_EQ(CSearchManager::Instance(), nullptr);
    EXPECT_TRUE(m_owner->children().isEmpty());
    EXPECT_FALSE(seen.notifiedAfterDestroy) << "the destructor returned before the wait task's notify";
}

INSTANTIATE_TEST_SUITE_P(
    BothWaits, CoordinatorTeardown,
    ::testing::Values(Wait{"Search", &CSearchManager::searchWithWaitDialog},
                      Wait{"SearchAndLoad", &CSearchManager::searchAndLoadWithWaitDialog}),
    [](const ::testing::TestParamInfo<Wait>& each) { return std::string(each.param.name); });

} // namespace
