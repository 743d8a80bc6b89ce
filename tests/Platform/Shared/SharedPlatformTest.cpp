#include "Corlith/ErrorCode.h"
#include "Dravik/Dravik.h"
#include "Glassmoor/ErrorInfoMgr.h"
#include "Glassmoor/ErrorTexts.h"
#include "Glassmoor/InformationMgr.h"
#include "Glassmoor/NoticeWindow.h"
#include "Linkwright/CommError.h"
#include "Quilvane/BaseDialog.h"
#include "Quilvane/ObjectSingleton.h"
#include "Quilvane/WaitWatcher.h"
#include "Quilvane/WidgetUtil.h"
#include "Reelwright/EngineErrors.h"
#include "Win32/Win32.h"
#include "Zorvik/Zorvik.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

// Names itself as the template argument, so Instance() returns a Holder. The parent goes to both
// bases: QObject deletes the holder with it, and the singleton remembers it for Parent().
class Holder : public QObject, public Quilvane::CObjectSingleton<Holder> {
public:
    explicit Holder(QObject* parent) : QObject(parent), Quilvane::CObjectSingleton<Holder>(parent) {}
    QObject* Parent() const { return GetParentObject(); }
};

TEST(ObjectSingleton, CreatesOnlyWithAParentAndFollowsItsDeletion) {
    EXPECT_EQ(Holder::Instance(), nullptr);
    auto* owner = new QObject;
    Holder* first = Holder::Instance(owner);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), owner);
    EXPECT_EQ(Holder::Instance(), first);
    // Once the instance exists, another parent is ignored. The extra object is a child of owner
    // and goes with it.
    EXPECT_EQ(Holder::Instance(new QObject(owner)), first);
    delete owner;
    // The deletion must also clear the stored pointer; otherwise this would return a dangling one
    // and the next Instance(&second) would create nothing.
    EXPECT_EQ(Holder::Instance(), nullptr);
    QObject second;
    EXPECT_NE(Holder::Instance(&second), nullptr);
}

// The program is told to quit while a task runs behind the wait dialog. The dialog's loop ends at once,
// and so would any loop started after it; the runner cancels, and returns only once the task has ended.
// Here the cancel lets the task end only from the event loop, as the coordinator's end of a run does.
TEST(WaitWatcher, ReturnsOnlyOnceTheTaskHasEndedWhenTheProgramQuits) {
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    // Atomic because the task sets it on its own thread; released is guarded by the mutex instead.
    std::atomic<bool> ended{false};
    QTimer release;
    release.setSingleShot(true);
    // Even with no delay a timer fires only from a running event loop, so the cancel takes effect
    // only if the runner keeps handling events while it waits.
    release.setInterval(0);
    QObject::connect(&release, &QTimer::timeout, [&] {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    });
    auto* watcher = Quilvane::CUiSingleton<Quilvane::CWaitWatcher>::GetInstance();
    // Quits the moment the dialog is up, which is sure to be while the task is still waiting.
    const QMetaObject::Connection quit = QObject::connect(watcher, &Quilvane::CWaitWatcher::signalDialogShown,
                                                          [](QWidget*) { QCoreApplication::exit(0); });
    // The cancel is the slot start() of the timer: it starts the timer, whose timeout sets
    // released and wakes the task.
    watcher->RunTask(
        &release,
        [&] {
            std::unique_lock lock(mutex);
            // Bounded, so that a cancel that never arrives cannot hang the whole test program.
            changed.wait_for(lock, std::chrono::seconds(20), [&] { return released; });
            ended = true;
        },
        SLOT(start()), nullptr, QString(), QStringLiteral("Waiting"));
    // The watcher outlives this test, and a handler left on it would quit the program at the next
    // wait dialog.
    QObject::disconnect(quit);
    EXPECT_TRUE(ended);
    {
        std::lock_guard lock(mutex);
        // Wakes the task even if the cancel never came, so that the wait for the pool below is
        // short.
        released = true;
        changed.notify_all();
    }
    // The task holds references to this function's locals, so it has to be over before they go out
    // of scope.
    QThreadPool::globalInstance()->waitForDone();
    // The quit is spent, so that later loops of this program run again.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

// The handler is a plain function, which cannot capture anything, so its record lives outside the
// test.
std::vector<unsigned int> recordedSleeps;
void recordSleep(unsigned int milliseconds) {
    recordedSleeps.push_back(milliseconds);
}

TEST(SleepSeam, CarriesEveryFixedWaitWhenATestInstallsIt) {
    recordedSleeps.clear();
    // From here a wait is noted down and returns at once; the three below would otherwise take
    // 14.2 seconds.
    const zorvik::SleepHandler previous = zorvik::SetSleepHandler(&recordSleep);
    Sleep(2000);
    Zorvik_Sleep(200);
    Quilvane::qWait(12000);
    // Put back before the check, so that later tests really sleep again.
    zorvik::SetSleepHandler(previous);
    EXPECT_EQ(recordedSleeps, (std::vector<unsigned int>{2000, 200, 12000}));
}

TEST(DiskFreeSpace, AnswersForFoldersAndRefusesWhatIsNoFolder) {
    QTemporaryDir folder;
    std::uint64_t available = 0;
    std::uint64_t total = 0;
    EXPECT_TRUE(GetDiskFreeSpaceExW(folder.path().toStdWString().c_str(), &available, &total, nullptr));
    EXPECT_GT(total, 0U);
    EXPECT_LE(available, total);
    EXPECT_FALSE(GetDiskFreeSpaceExW(L"/no/such/folder", &available, nullptr, nullptr));
    // The first call had filled this, so the zero was written by the failing call.
    EXPECT_EQ(available, 0U);
}

// A code has a meaning only within its module, so the two always travel together. A new pair
// belongs in the list below, which makes the test ask for a sentence for it.
struct Pair {
    int module;
    int code;
};

// Every pair that a library of the platform leaves as its last error.
const Pair kPlatformPairs[] = {
    {Glassmoor::ErrorModule::kPlaybackEngine, Reelwright::EngineError::kNoPlayWindow},
    {Glassmoor::ErrorModule::kPlaybackEngine, Reelwright::EngineError::kNoRecording},
    {Glassmoor::ErrorModule::kPlaybackEngine, Reelwright::EngineError::kRecordingMissing},
    {Glassmoor::ErrorModule::kPlaybackEngine, Reelwright::EngineError::kRecordingDamaged},
    {Glassmoor::ErrorModule::kPlaybackEngine, Reelwright::EngineError::kNotPlaying},
    {Glassmoor::ErrorModule::kPlaybackEngine, Reelwright::EngineError::kNoSoundDevice},
    {Glassmoor::ErrorModule::kPlaybackEngine, Reelwright::EngineError::kNoSoundTrack},
    {Glassmoor::ErrorModule::kPlaybackEngine, Reelwright::EngineError::kSnapshotFailed},
    {Glassmoor::ErrorModule::kPlaybackEngine, Reelwright::EngineError::kClipFailed},
    {Glassmoor::ErrorModule::kPlaybackEngine, Reelwright::EngineError::kAlreadyPlaying},
    {Glassmoor::ErrorModule::kPlaybackEngine, Reelwright::EngineError::kNotAvailable},
    {Glassmoor::ErrorModule::kPlaybackEngine, Reelwright::EngineError::kFrameBusy},
    {Glassmoor::ErrorModule::kDeviceSdk, static_cast<int>(dravik::kNotSupported)},
    {Glassmoor::ErrorModule::kDeviceSdk, static_cast<int>(dravik::kBufferTooSmall)},
    {Glassmoor::ErrorModule::kDeviceSdk, static_cast<int>(dravik::kStreamKeyRejected)},
    {Glassmoor::ErrorModule::kDeviceSdk, linkwright::SdkError::kInvalidChannel},
    {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kNoSuchDevice},
    {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kDeviceOffline},
    {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kTimedOut},
    {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kDeviceRefused},
    {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kNoSuchPicture},
    {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kBadReply},
    {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kBusy},
    {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kUnknownCommand},
    {Glassmoor::ErrorModule::kDeviceStatus, Glassmoor::DeviceStatus::kInvalidOperation},
    {Glassmoor::ErrorModule::kDeviceStatus, Glassmoor::DeviceStatus::kInvalidContent},
};

// Each pair has a sentence of its own that says what went wrong, with no code in it; only pairs from
// outside the platform fall back on a description with their numbers.
TEST(ErrorInfo, GivesASentenceForEveryPairOfThePlatform) {
    auto* errors = Glassmoor::CErrorInfoMgr::GetInstance();
    // Collects the sentences seen so far, so that two pairs with the same text are caught and the
    // later one is named.
    QSet<QString> sentences;
    for (const Pair& pair : kPlatformPairs) {
        const QString text = errors->GetErrorInfoByCode(pair.module, pair.code);
        const std::string where = std::to_string(pair.module) + "-" + std::to_string(pair.code) + ": ";
        EXPECT_TRUE(text.front().isUpper() && text.endsWith(QLatin1Char('.'))) << where << text.toStdString();
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d")))) << where << text.toStdString();
        EXPECT_FALSE(sentences.contains(text)) << where << "shares its text: " << text.toStdString();
        sentences.insert(text);
        // The other way to the same text: through the thread's last error instead of the numbers
        // directly.
        Corlith::Error::SetLastError({pair.module, pair.code});
        EXPECT_EQ(errors->GetErrorInfo(), text) << where;
    }
    Corlith::Error::ClearLastError();
    // A status without a sentence keeps its number, so the operator has something to report.
    // Device model codes appear in hexadecimal, and an unknown module gives both numbers.
    EXPECT_EQ(errors->GetErrorInfoByCode(Glassmoor::ErrorModule::kDeviceStatus, 9),
              QStringLiteral("The device refused the request (status 9)."));
    EXPECT_EQ(errors->GetErrorInfoByCode(Glassmoor::ErrorModule::kDeviceModel, 0x10002),
              QStringLiteral("The device reported a fault of its own (code 0x10002)."));
    EXPECT_EQ(errors->GetErrorInfoByCode(9, 9), QStringLiteral("An unexpected error occurred (9-9)."));
}

TEST(Notices, StackAtTheBottomRightAndCloseOneByOne) {
    auto* notices = Glassmoor::CInformationMgr::GetInstance();
    notices->ShowInformationAtScreenRightBottom(QStringLiteral("first <b>plain</b>"), nullptr, false, false,
                                                false);
    notices->ShowLastErrorInfo(QStringLiteral("disk full"), QStringLiteral("Gate 1"),
                               QStringLiteral("Snapshot failed"), nullptr);
    auto shown = uitest::NoticeWindows();
    ASSERT_EQ(shown.size(), 2);
    // The available area leaves out task bars and docks, so a notice inside it is not covered by
    // them.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (auto* notice : shown) {
        EXPECT_TRUE(area.contains(notice->frameGeometry())) << notice->Text().toStdString();
        EXPECT_GT(notice->geometry().center().x(), area.center().x());
    }
    // The windows come in no promised order, so the older one is found by its text.
    auto* older = shown[0]->Text().startsWith(QStringLiteral("first")) ? shown[0] : shown[1];
    auto* newer = older == shown[0] ? shown[1] : shown[0];
    // Screen coordinates grow downwards, so the older notice stands above the newer one without
    // touching it.
    EXPECT_LT(older->geometry().bottom(), newer->geometry().top());
    EXPECT_EQ(newer->Title(), QStringLiteral("Snapshot failed"));
    EXPECT_EQ(newer->Text(), QStringLiteral("Gate 1: disk full"));

    newer->close();
    // Tries again with the event loop running, since a closed notice need not be gone at once.
    QTRY_COMPARE(uitest::NoticeWindows().size(), 1);
    older->close();
    QTRY_COMPARE(uitest::NoticeWindows().size(), 0);
}

// The operator looks at the client's window, which is often smaller than the screen and off its corner.
TEST(Notices, StandAtTheCornerOfTheMainWindowAndFollowIt) {
    QWidget window;
    window.setGeometry(300, 200, 900, 600);
    // The notices are given a page within the window and a dialog on that page. Both must lead to
    // the main window, although the dialog is a window of its own.
    auto* page = new QWidget(&window);
    auto* dialog = new QDialog(page);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    dialog->show();
    auto* notices = Glassmoor::CInformationMgr::GetInstance();
    notices->ShowInformationAtScreenRightBottom(QStringLiteral("from the page"), page, false, false, false);
    notices->ShowExportInfoAtScreenRightBottom(QStringLiteral("/tmp/ExportInfo.xlsx"), dialog, 2);
    // Works out the window's place anew at each call, so the same check serves before and after
    // the move.
    const auto inWindow = [&window] {
        const QRect client(window.mapToGlobal(QPoint(0, 0)), window.size());
        const auto shown = uitest::NoticeWindows();
        return shown.size() == 2 && std::all_of(shown.begin(), shown.end(), [&client](auto* notice) {
                   // Three heights are allowed below because the notices are stacked and the upper
                   // one stands a whole notice further from the bottom edge.
                   const QRect place = notice->frameGeometry();
                   // In the window, and at its bottom right: nearer its corner than a notice is wide.
                   return client.contains(place) && client.right() - place.right() < place.width() / 4 &&
                          client.bottom() - place.bottom() < place.height() * 3;
               });
    };
    EXPECT_TRUE(inWindow());
    window.setGeometry(100, 50, 700, 500);
    // The notices may follow only after the move has gone through the event loop, so the check is
    // repeated.
    QTRY_VERIFY(inWindow());
    for (auto* notice : uitest::NoticeWindows()) {
        notice->close();
    }
    QTRY_COMPARE(uitest::NoticeWindows().size(), 0);
}

TEST(BaseDialog, ReConnectReplacesTheHandlersOfAButton) {
    Quilvane::CBaseDialogWithBottom dialog;
    // Watches both outcomes: a button whose old handler was still connected could close the dialog
    // by the wrong one.
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // An object without a parent has no window above it, for which GetParentWindow returns null.
    const QObject unparented;
    EXPECT_TRUE(Quilvane::CBaseDialogWithBottom::ReConnect(dialog.GetCloseBtn(), SIGNAL(clicked()), &dialog,
                                                           SLOT(accept())));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    dialog.GetCloseBtn()->click();
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(rejected.count(), 0);
    EXPECT_EQ(Quilvane::GetParentWindow(dialog.GetCloseBtn()), &dialog);
    EXPECT_EQ(Quilvane::GetParentWindow(&unparented), nullptr);
}

TEST(BaseDialog, TakesItsDesignedSizeWhereTheScreenHoldsItAndTheScreenOtherwise) {
    Quilvane::CBaseDialog dialog;
    // The expected sizes come from the actual screen, but the first case needs one with at least
    // 960 x 736 free.
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    const struct {
        QSize designed;
        QSize fitted;
    } cases[] = {
        {{960, 736}, {960, 736}},
        {available + QSize(400, 0), available},
        {{300, available.height() + 1}, {300, available.height()}},
    };
    // Width and height are limited separately: one pixel too high costs the last case only that
    // pixel and leaves its width at 300. Reusing one dialog also shows that a new size replaces
    // the limits set before.
    for (const auto& c : cases) {
        dialog.SetFittedFixedSize(c.designed);
        // Equal minimum and maximum sizes are what keeps the operator from resizing the dialog.
        EXPECT_EQ(dialog.minimumSize(), c.fitted);
        EXPECT_EQ(dialog.maximumSize(), c.fitted);
    }
}

TEST(CodePage, ConvertsBetweenUnicodeAndTheLocalForm) {
    // The same four bytes that Corlith::UTF8ToLocal gives for this text, so both libraries agree
    // on the local form.
    EXPECT_EQ(Quilvane::ConvertFromUnicode(QStringLiteral("北门")), "\xB1\xB1\xC3\xC5");
    EXPECT_EQ(Quilvane::ConvertToUnicode("\xB1\xB1\xC3\xC5"), QStringLiteral("北门"));
}

} // namespace
