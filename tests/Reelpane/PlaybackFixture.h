#pragma once

#include "Glassmoor/LocalLogManager.h"
#include "Glassmoor/NoticeWindow.h"
#include "Glassmoor/PermissionManager.h"
#include "Glassmoor/SystemStatusMonitor.h"
#include "Reelpane/controller/Playback/BaseCameraPlaybackController.h"
#include "Reelpane/ui/PlaybackMenuManager.h"
#include "Reelwright/BasePlayback.h"
#include "Reelwright/SmartSearchPlaybackFile.h"
#include "support/TestCamera.h"
#include "support/TestVideo.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWidget>

#include <memory>

namespace reelpanetest {

// 2026-03-14 08:30:00 UTC, a multiple of the recording's four seconds: position 0 of the recording.
inline constexpr std::int64_t kRecordingStart = 1773477000;
inline constexpr int kFramesPerSecond = 25;

// The texts (title, then text) of the notices on screen.
inline QStringList NoticeTexts() {
    QStringList texts;
    for (const Glassmoor::CNoticeWindow* notice : uitest::NoticeWindows()) {
        texts << notice->Title() + QStringLiteral(" | ") + notice->Text();
    }
    return texts;
}

inline bool HasNotice(const QString& part) {
    return NoticeTexts().filter(part).size() > 0;
}

inline void CloseNotices() {
    for (Glassmoor::CNoticeWindow* notice : uitest::NoticeWindows()) {
        notice->close();
    }
    QCoreApplication::processEvents();
}

// Answers every text with the context it is looked up in and its source text, "context/source", so that a
// test sees where each text is translated from.
class ContextTranslator : public QTranslator {
public:
    ContextTranslator() { QCoreApplication::installTranslator(this); }
    ~ContextTranslator() override { QCoreApplication::removeTranslator(this); }
    ContextTranslator(const ContextTranslator&) = delete;
    ContextTranslator& operator=(const ContextTranslator&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        return QString::fromUtf8(context) + QLatin1Char('/') + QString::fromUtf8(source);
    }
};

// Every item that the context menu can hold.
inline QList<Reelpane::PlaybackMenuId> AllMenuItems() {
    QList<Reelpane::PlaybackMenuId> all;
    for (int id = Reelpane::PlaybackMenuBackPlay; id <= Reelpane::PlaybackMenuVCAConfig; ++id) {
        all << static_cast<Reelpane::PlaybackMenuId>(id);
    }
    return all;
}

// A play window with its controller and context menu over a four-second recording whose pictures show
// their numbers.
class PlaybackFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_camera.recording = m_folder.filePath(QStringLiteral("gate.mp4")).toStdString();
        ASSERT_TRUE(testsupport::WriteTestVideo(QString::fromStdString(m_camera.recording), {}));
        Reelwright::CBasePlayback::SetSaveFolder(m_folder.filePath(QStringLiteral("saved")));
        Glassmoor::CLocalLogManager::ClearEntries();
        Glassmoor::CPermissionManager::Get()->GrantAll();
        Glassmoor::CSystemStatusMonitor::SetRecordSpaceAnswer(true);
        Glassmoor::CSystemStatusMonitor::SetSnapshotSpaceAnswer(true);
        m_host = new QWidget;
        m_host->setGeometry(0, 0, 320, 180);
        m_window = new QWidget(m_host);
        m_window->setGeometry(0, 0, 320, 180);
        m_host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host));
        m_controller = new Reelpane::CBaseCameraPlaybackController(m_host, true);
        m_menu = new Reelpane::CPlaybackMenuManager(m_host);
        m_menu->InitMenu(MenuItems());
        m_controller->SetPlayWindow(m_window);
        m_controller->SetPlaybackMenu(m_menu);
    }

    void TearDown() override {
        delete m_host.data();
        Glassmoor::CSystemStatusMonitor::SetRecordSpaceAnswer(std::nullopt);
        Glassmoor::CSystemStatusMonitor::SetSnapshotSpaceAnswer(std::nullopt);
        CloseNotices();
    }

    virtual QList<Reelpane::PlaybackMenuId> MenuItems() const {
        return {Reelpane::PlaybackMenuPlay,        Reelpane::PlaybackMenuPause,
                Reelpane::PlaybackMenuStop,        Reelpane::PlaybackMenuSlowForward,
                Reelpane::PlaybackMenuFastForward, Reelpane::PlaybackMenuSingleFrame};
    }

    bool Bind(std::int64_t start, std::int64_t stop) {
        Reelwright::CPlaybackFile* file = m_files.CreatePlaybackFile(&m_camera, start, stop);
        return m_controller->SetParams(&m_camera, {file}, false, true);
    }

    // A second window's controller over the same camera, bound to four seconds of its recording.
    bool BindOther(Reelpane::CBaseCameraPlaybackController& other, QWidget& window) {
        window.resize(160, 90);
        other.SetPlayWindow(&window);
        return other.SetParams(&m_camera,
                               {m_files.CreatePlaybackFile(&m_camera, kRecordingStart, kRecordingStart + 4)},
                               false, false);
    }

    // The number that the play window shows now; -1 when it shows no picture of the recording.
    int Shown() const { return testsupport::ReadShownNumber(*m_window); }

    bool Shows(int number) const {
        return QTest::qWaitFor([&] { return Shown() == number; }, 3000);
    }

    // Waits until the window shows a picture and returns its number.
    int ShownPicture() const {
        int number = -1;
        (void)QTest::qWaitFor([&] { return (number = Shown()) >= 0; }, 3000);
        return number;
    }

    QTemporaryDir m_folder;
    testsupport::TestCamera m_camera;
    Reelwright::CSmartSearchPlaybackFile m_files;
    QPointer<QWidget> m_host;
    QPointer<QWidget> m_window;
    QPointer<Reelpane::CBaseCameraPlaybackController> m_controller;
    QPointer<Reelpane::CPlaybackMenuManager> m_menu;
};

} // namespace reelpanetest
