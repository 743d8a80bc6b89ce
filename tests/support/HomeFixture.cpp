/*
 * Creates a window for each test and answers modal dialogs that block in nested event loops.
 * Polling timers owned by the window do this, so a test arms When() or AnswerFolderDialog() before
 * the call that opens the dialog, and the timer fires from the dialog's own loop. Teardown lets
 * held threads go before it destroys the window and the timers with it.
 */
#include "support/HomeFixture.h"

#include "Glassmoor/NoticeWindow.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Patrolvista/logical/SearchLogical/ShareDataMgr.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QTimer>

#include <chrono>

namespace hometest {

namespace {
constexpr std::chrono::seconds kGateLimit{20};
constexpr int kPollMs = 5;
constexpr int kWindowWidth = 1600;
constexpr int kWindowHeight = 1000;
} // namespace

void Gate::Wait() {
    std::unique_lock lock(m_mutex);
    // The predicate lets a Wait() that comes after Open() return at once; when the 20 seconds run
    // out, the caller goes on as if the gate were open.
    m_condition.wait_for(lock, kGateLimit, [this] { return m_open; });
}

void Gate::Open() {
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
    }
    m_condition.notify_all();
}

ScopedVolume::ScopedVolume(const QString& path, int kilobytes, bool readOnly) : m_path(path) {
    QDir().mkpath(path);
    QString options = QStringLiteral("size=%1k").arg(kilobytes);
    if (readOnly) {
        options += QStringLiteral(",ro");
    }
    // Any exit code but 0, or a mount program that cannot start, leaves m_bMounted false, and the
    // destructor then skips umount. With 64 kilobytes and readOnly the options read "size=64k,ro".
    m_bMounted = QProcess::execute(QStringLiteral("mount"),
                                   {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                    options, QStringLiteral("tmpfs"), path}) == 0;
}

ScopedVolume::~ScopedVolume() {
    if (m_bMounted) {
        QProcess::execute(QStringLiteral("umount"), {m_path});
    }
}

void HomeUiTest::SetUp() {
    EngineTest::SetUp();
    m_window = std::make_unique<QWidget>();
    m_window->resize(kWindowWidth, kWindowHeight);
    m_coordinator = Patrolvue::CSearchManager::Instance(m_window.get());
    Patrolvue::CShareDataMgr::Instance(m_window.get());
}

void HomeUiTest::TearDown() {
    // Opened first, so that a thread held in Wait() goes on now and not after its time limit.
    m_gate->Open();
    if (m_device) {
        m_device->SetHook({});
    }
    m_window.reset();
    qDeleteAll(uitest::NoticeWindows());
    EngineTest::TearDown();
}

QStringList HomeUiTest::Notices() const {
    QStringList texts;
    for (const Glassmoor::CNoticeWindow* notice : uitest::NoticeWindows()) {
        texts << notice->Text();
    }
    return texts;
}

int HomeUiTest::NoticeCount(const QString& text) const {
    return static_cast<int>(Notices().count(text));
}

void HomeUiTest::When(std::function<bool()> condition, std::function<void()> action) {
    auto* timer = new QTimer(m_window.get());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, condition, action] {
        if (!condition()) {
            return;
        }
        // Stopped before the action runs: an action that enters another event loop would otherwise
        // let the timer fire again and run it twice. Deletion is deferred because this lambda
        // belongs to the timer's connection.
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start(kPollMs);
}

void HomeUiTest::AnswerFolderDialog(const QString& folder, std::function<void()> whileOpen) {
    // Both lambdas are copied into std::function objects, so they share one pointer on the heap:
    // the condition stores the dialog it found and the action reads it.
    auto dialog = std::make_shared<QPointer<QFileDialog>>();
    When(
        [dialog] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* found = qobject_cast<QFileDialog*>(widget);
                if (found != nullptr && found->isVisible()) {
                    *dialog = found;
                    return true;
                }
            }
            return false;
        },
        [dialog, folder, whileOpen] {
            if (whileOpen) {
                whileOpen();
            }
            if (folder.isEmpty()) {
                (*dialog)->reject();
                return;
            }
            (*dialog)->setDirectory(folder);
            // accept() is protected; the dialog's slot is what its own button calls.
            QMetaObject::invokeMethod(dialog->data(), "accept");
        });
}

QStringList HomeUiTest::Workbooks(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
}

} // namespace hometest
