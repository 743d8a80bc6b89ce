#include "PlaybackFixture.h"
#include "Reelpane/controller/Playback/Base/PlaybackAbilityManager.h"
#include "Reelpane/controller/Playback/Base/PlaybackMirrorId.h"
#include "Reelwright/PlaybackCamera.h"
#include "Zorvik/Zorvik.h"

#include <QSignalSpy>
#include <QTimer>

// One mode of playback following another: each leaves the engine, the reverse-playback list and the
// menu as the next one needs them.

namespace reelpanetest {

namespace {

using Reelpane::CBaseCameraPlaybackController;
using Reelpane::CPlaybackAbilityManager;

class ControllerModes : public PlaybackFixture {
protected:
    void TearDown() override {
        zorvik::SetSleepHandler(m_previousSleep);
        PlaybackFixture::TearDown();
    }

    bool Start() {
        QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
        return m_controller->StartPlayback(-1, true) && started.wait(3000);
    }

    // The engine's start report, handed over as the engine's thread would.
    void ReportStarted() {
        Reelwright::CPlaybackObserver::Param param;
        param.iCode = Reelwright::NotifyStarted;
        param.struCameraInfo = m_camera.camera;
        m_controller->OnPlaybackObserverMessage(param);
        QCoreApplication::processEvents();
    }

    // The controller's fixed waits pass at once.
    void SkipWaits() {
        m_previousSleep = zorvik::SetSleepHandler([](unsigned int) {});
    }

    zorvik::SleepHandler m_previousSleep = zorvik::CurrentSleepHandler();
};

TEST_F(ControllerModes, AReversePlaybackTurnedForwardLeavesTheReverseList) {
    CBaseCameraPlaybackController other(nullptr, true);
    QWidget otherWindow;
    ASSERT_TRUE(BindOther(other, otherWindow));
    // The playback turned forward either ends by itself or is stopped.
    for (const bool endsByItself : {true, false}) {
        SCOPED_TRACE(endsByItself ? "ends by itself" : "stopped");
        ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 2));
        QSignalSpy stopped(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStopped);
        QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
        ASSERT_TRUE(m_controller->StartReversePlayback(kRecordingStart + 1, false));
        ASSERT_TRUE(started.wait(3000));
        ASSERT_TRUE(m_controller->Normal());
        EXPECT_TRUE(m_controller->IsSequencePlaybacking());
        if (endsByItself) {
            ASSERT_TRUE(stopped.wait(5000));
        } else {
            m_controller->StopPlayback();
        }
        EXPECT_FALSE(CPlaybackAbilityManager::Instance()->HasPlayback());
        ASSERT_TRUE(other.StartReversePlayback(-1, false)) << "another window may play backwards now";
        other.StopPlayback();
    }
}

TEST_F(ControllerModes, StepsCutShortByNormalDoNotBlockTheNextStep) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 20));
    ASSERT_TRUE(Start());
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(m_controller->SingleFrame()) << "round " << round;
        ASSERT_TRUE(m_controller->Normal());
    }
    ASSERT_TRUE(m_controller->SingleFrame());
    QTest::qWait(200);
    const int held = Shown();
    ASSERT_GE(held, 0);
    EXPECT_TRUE(m_controller->SingleFrame());
    EXPECT_TRUE(Shows(held + 1));
    EXPECT_TRUE(NoticeTexts().isEmpty()) << NoticeTexts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ControllerModes, AStartReportedAfterTheEndKeepsItsSignalsButNotTheTimer) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
    auto* timer = m_controller->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
    ReportStarted();
    EXPECT_FALSE(timer->isActive()) << "nothing plays, so nothing ticks";
    EXPECT_EQ(started.size(), 1);
}

TEST_F(ControllerModes, ARestoreWhoseStartCameAfterTheEndDoesNotPauseTheNextStart) {
    SkipWaits();
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
    Reelpane::PlaybackStatusInfo status;
    status.bPlaying = true;
    status.bPaused = true;
    status.tmOSD = kRecordingStart + 1;
    ASSERT_TRUE(m_controller->RestorePlaybackStatus(status));
    // The clip ends at the engine before the controller has seen its start.
    QSignalSpy stopped(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStopped);
    m_controller->GetPlayback()->StopPlayback(false, 4, 0, false);
    ASSERT_TRUE(stopped.wait(3000));
    ReportStarted();
    ASSERT_FALSE(m_controller->IsPlaybacking());

    ASSERT_TRUE(Start());
    QTest::qWait(100);
    EXPECT_FALSE(m_controller->IsPause()) << "the restore was used up by the start that came late";
}

TEST_F(ControllerModes, AJumpKeepsThePausedOrSteppingPlaybackAndItsMenu) {
    for (const bool stepping : {false, true}) {
        SCOPED_TRACE(stepping ? "single frame" : "paused");
        ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
        ASSERT_TRUE(Start());
        ASSERT_TRUE(stepping ? m_controller->SingleFrame() : m_controller->Pause(true));
        QSignalSpy switched(m_controller, &CBaseCameraPlaybackController::SignalSwitchFile);
        ASSERT_TRUE(m_controller->SetPlaybackTime(kRecordingStart + 2));
        ASSERT_TRUE(switched.wait(3000));
        EXPECT_EQ(m_controller->IsPause(), !stepping);
        EXPECT_EQ(m_controller->IsFrame(), stepping);
        EXPECT_TRUE(m_menu->IsActionEnabled(Reelpane::PlaybackMenuPlay)) << "play goes on from the picture";
        EXPECT_TRUE(m_menu->IsActionVisible(Reelpane::PlaybackMenuPlay));
        EXPECT_FALSE(m_menu->IsActionVisible(Reelpane::PlaybackMenuPause));
        EXPECT_FALSE(m_controller->GetMappedValue(Reelpane::MirrorPauseEnabled).toBool());
        EXPECT_EQ(m_menu->IsActionEnabled(Reelpane::PlaybackMenuSingleFrame), stepping);
        EXPECT_TRUE(m_controller->Normal());
        m_controller->StopPlayback();
    }
}

TEST_F(ControllerModes, ADestroyedExtraWindowFreesItsIdForANewWindow) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 20));
    ASSERT_TRUE(Start());
    auto* first = new QWidget(m_host);
    first->setGeometry(0, 0, 100, 60);
    first->show();
    ASSERT_TRUE(m_controller->DisplayOnAnotherWindow(1, first));
    delete first;
    QWidget second(m_host);
    second.setGeometry(160, 90, 160, 90);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    EXPECT_TRUE(m_controller->DisplayOnAnotherWindow(1, &second));
    EXPECT_FALSE(second.updatesEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return testsupport::ReadShownNumber(second) >= 0; }, 3000))
        << "the new window shows the playback";
}

TEST_F(ControllerModes, TheSoundSavedByATurnIsAppliedOnceByTheStartThatFollows) {
    testsupport::VideoSpec withSound;
    withSound.withSound = true;
    m_camera.recording = m_folder.filePath(QStringLiteral("sound.mp4")).toStdString();
    ASSERT_TRUE(testsupport::WriteTestVideo(QString::fromStdString(m_camera.recording), withSound));
    // Turning forward saves the open sound. A plain start opens it again at its volume; a restored status
    // brings its own sound, closed here. Either way a later jump keeps the sound as it is by then.
    for (const bool restore : {false, true}) {
        SCOPED_TRACE(restore ? "restored status" : "plain start");
        ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 20));
        QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
        ASSERT_TRUE(m_controller->StartReversePlayback(kRecordingStart + 10, false));
        ASSERT_TRUE(started.wait(3000));
        if (!m_controller->GetPlayback()->OpenSound()) {
            GTEST_SKIP() << "this machine has no sound device";
        }
        ASSERT_TRUE(m_controller->SetVolume(0x4000));
        if (restore) {
            Reelpane::PlaybackStatusInfo status;
            status.bPlaying = true;
            status.tmOSD = kRecordingStart + 2;
            ASSERT_TRUE(m_controller->RestorePlaybackStatus(status));
        } else {
            ASSERT_TRUE(m_controller->StartPlayback(-1, true));
        }
        ASSERT_TRUE(started.wait(3000));
        EXPECT_EQ(m_controller->IsOpenSound(), !restore);
        if (!restore) {
            EXPECT_EQ(m_controller->GetVolume(), 0x4000);
            // The operator closes the sound.
            m_controller->CloseSound();
        }
        QSignalSpy switched(m_controller, &CBaseCameraPlaybackController::SignalSwitchFile);
        ASSERT_TRUE(m_controller->SetPlaybackTime(kRecordingStart + 5));
        ASSERT_TRUE(switched.wait(3000));
        EXPECT_FALSE(m_controller->IsOpenSound());
        m_controller->StopPlayback();
    }
}

} // namespace

} // namespace reelpanetest
