/*
 * Plays a recording with numbered pictures through the controller and checks what the play window
 * shows, along with the signals, notices, menu states, log entries and files that result. The
 * usual path binds a camera to a time range, attaches a QSignalSpy, calls StartPlayback and waits
 * for the started signal before it pauses, steps, jumps or records. Playback runs in real time and
 * reports through the event loop, so the waits use QSignalSpy::wait, qWait or qWaitFor, which keep
 * events flowing. Expected pictures are worked out as seconds from the start times
 * kFramesPerSecond, and Shown() gives -1 when no picture is up.
 */
#include "Corlith/ErrorCode.h"
#include "PlaybackFixture.h"
#include "Reelpane/controller/Playback/Base/PlaybackLogging.h"
#include "Reelwright/MediaReader.h"
#include "Reelwright/PlaybackCamera.h"
#include "Zorvik/Zorvik.h"
#include "support/MessageCapture.h"

#include <QDateTime>
#include <QDir>
#include <QSignalSpy>
#include <QTimer>

namespace reelpanetest {

namespace {

using Reelpane::CBaseCameraPlaybackController;

// Adds nothing to PlaybackFixture. GoogleTest takes the suite name from this class, so the tests
// below are listed as ControllerPlayback.
class ControllerPlayback : public PlaybackFixture {};

// Walks one controller through its play states in a row, so each block starts from the state the
// block before it left. Reordering the blocks changes what the later ones expect.
TEST_F(ControllerPlayback, ShowsTheRightPictureThroughStartPauseStepJumpAndReversePlay) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
    // The spy is attached before the start, because a signal emitted earlier than the spy would
    // not be counted.
    QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    // The controller turns off the play window's Qt updates while it plays. The check after
    // StopPlayback below makes sure they are turned on again.
    EXPECT_FALSE(m_window->updatesEnabled());
    const int first = ShownPicture();
    EXPECT_GE(first, 0);
    // A start time of -1 begins at the start of the bound range, so the first picture seen must
    // belong to second 0.
    EXPECT_LT(first, kFramesPerSecond);

    ASSERT_TRUE(m_controller->Pause(true));
    // Pictures already on their way may still arrive just after the pause. The number is read once
    // they have settled, and it must be the same 300 ms later.
    QTest::qWait(200);
    const int paused = Shown();
    ASSERT_GE(paused, first);
    QTest::qWait(300);
    EXPECT_EQ(Shown(), paused);
    {
        // The capture lives in its own block, so it sees the messages of the refused step and
        // nothing from the calls around it.
        const testsupport::MessageCapture messages;
        EXPECT_FALSE(m_controller->SingleFrame()) << "a paused playback does not step";
        EXPECT_TRUE(messages.Messages().isEmpty());
        EXPECT_TRUE(m_controller->IsPause());
        EXPECT_FALSE(m_controller->IsFrame());
    }
    // A step is refused during a pause, so Normal() has to end the pause before SingleFrame() can
    // work.
    ASSERT_TRUE(m_controller->Normal());
    EXPECT_FALSE(m_controller->IsPause());
    ASSERT_TRUE(m_controller->SingleFrame()) << "a step from playing holds the picture";
    EXPECT_TRUE(m_controller->IsFrame());
    QTest::qWait(200);
    // The first step out of running playback stops at whatever picture is due, so its number can't
    // be known beforehand. It is read here and the next two steps are measured from it: held + 1,
    // then held + 2.
    const int held = Shown();
    ASSERT_GT(held, paused);
    ASSERT_TRUE(m_controller->SingleFrame());
    EXPECT_TRUE(Shows(held + 1));
    ASSERT_TRUE(m_controller->SingleFrame());
    EXPECT_TRUE(Shows(held + 2));
    QTest::qWait(300);
    EXPECT_EQ(Shown(), held + 2) << "a step shows one picture and holds it";
    {
        const testsupport::MessageCapture messages;
        EXPECT_FALSE(m_controller->Pause(true)) << "single steps are not paused";
        EXPECT_EQ(messages.Warnings(), QStringList{QStringLiteral("CBaseCameraPlaybackController::Pause")});
        EXPECT_TRUE(NoticeTexts().isEmpty());
    }

    ASSERT_TRUE(m_controller->SetPlaybackTime(kRecordingStart + 3));
    EXPECT_TRUE(Shows(3 * kFramesPerSecond));
    ASSERT_TRUE(m_controller->SetPlaybackTime(kRecordingStart + 6));
    // The bound range is 8 seconds long but the recording repeats after 4, so second 6 shows
    // picture (6 - 4) * kFramesPerSecond.
    EXPECT_TRUE(Shows(2 * kFramesPerSecond)) << "second 6 of the clock is second 2 of the looping recording";

    m_controller->StopPlayback();
    EXPECT_TRUE(m_window->updatesEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown() == -1; }, 2000)) << "the pictures go away on stop";

    ASSERT_TRUE(m_controller->StartReversePlayback(kRecordingStart + 2, false));
    // The wait condition also does the collecting: qWaitFor calls it again and again, and each
    // changed picture number is appended until there are five. Pictures that pass between two
    // calls are missed, so the checks below ask for the right order and not for neighbouring
    // numbers.
    std::vector<int> seen;
    (void)QTest::qWaitFor(
        [&] {
            const int number = Shown();
            if (number >= 0 && (seen.empty() || seen.back() != number)) {
                seen.push_back(number);
            }
            return seen.size() >= 5;
        },
        4000);
    ASSERT_GE(seen.size(), 5U);
    // Read from back to front the numbers must rise, which means they fell while playing. For
    // example 50, 49, 47 is read as 47, 49, 50 and passes.
    EXPECT_TRUE(std::is_sorted(seen.rbegin(), seen.rend())) << testing::PrintToString(seen);
    EXPECT_LE(seen.front(), 2 * kFramesPerSecond);

    ASSERT_TRUE(m_controller->SingleFrame());
    QTest::qWait(200);
    const int reverseHeld = Shown();
    // The held picture must be above 0, otherwise there would be no earlier picture for the next
    // step to go back to.
    ASSERT_GT(reverseHeld, 0);
    ASSERT_TRUE(m_controller->SingleFrame());
    EXPECT_TRUE(Shows(reverseHeld - 1)) << "a step of a reverse playback goes one picture back";
}

// Lets a one-second range run out without calling StopPlayback, then checks what the natural end
// leaves behind: signals, notice, two log entries and the menu.
TEST_F(ControllerPlayback, AClipEndsByItselfWithItsNotice) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 1));
    QSignalSpy stopped(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStopped);
    QSignalSpy osd(m_controller, &CBaseCameraPlaybackController::SignalUpdateOSDTime);
    QSignalSpy playTime(m_controller, &CBaseCameraPlaybackController::SignalSetPlayTime);
    const testsupport::MessageCapture messages;
    // The time of each tick is a debugging line of the library's own category, off unless asked for.
    ASSERT_FALSE(Reelpane::lcPlayback().isDebugEnabled());
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(osd.wait(3000));
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(QLatin1Char('\n')).toStdString();
    // Turned on after the first tick has passed without a message, so the same playback covers
    // both cases: silent by default, and a line for each later tick once asked for.
    QLoggingCategory::setFilterRules(QStringLiteral("reelpane.playback.debug=true"));
    ASSERT_TRUE(stopped.wait(5000));
    // Filter rules hold for the whole process. They are taken back at once, before any ASSERT
    // below can return early and leave them on for other tests.
    QLoggingCategory::setFilterRules(QString());
    // osd.last() holds the arguments of the last tick, and first() is its time in seconds. It is
    // formatted as local time to match the text in the debug line.
    const QString tick = QDateTime::fromSecsSinceEpoch(osd.last().first().value<time_t>())
                             .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    EXPECT_TRUE(messages.Contains(tick)) << messages.Messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages.Warnings().isEmpty());
    EXPECT_FALSE(m_controller->IsPlaybacking());
    // The notice may appear a little after the stopped signal, so it is given up to a second.
    EXPECT_TRUE(QTest::qWaitFor([] { return HasNotice(QStringLiteral("Gate 1 PlaybackCompleted")); }, 1000))
        << NoticeTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(playTime.size(), 1);
    ASSERT_GE(osd.size(), 1);
    EXPECT_EQ(osd.first().first().value<time_t>(), kRecordingStart);
    const auto logs = Glassmoor::CLocalLogManager::GetEntries();
    // The entries are compared by position, so their order matters as well as their numbers: 802
    // from the start, then 803 from the end.
    ASSERT_EQ(logs.size(), 2U);
    EXPECT_EQ(logs[0].iType, 802);
    EXPECT_EQ(logs[1].iType, 803);
    EXPECT_EQ(logs[1].szCameraName, "Gate 1");
    EXPECT_EQ(logs[1].szDeviceID, "dev-1");
    EXPECT_TRUE(m_menu->IsActionEnabled(Reelpane::PlaybackMenuPlay));
    EXPECT_FALSE(m_menu->IsActionEnabled(Reelpane::PlaybackMenuStop));
}

// Takes a snapshot and records a clip from one playback, then opens both files again, so success
// means readable pictures and not just a file on disk.
TEST_F(ControllerPlayback, SnapshotsAndRecordedClipsAreFilesThatDecode) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 20));
    QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    ASSERT_TRUE(m_controller->CapturePicture(true, nullptr));
    const std::string snapshot = m_controller->GetLastSnapshotPath();

    QSignalSpy recording(m_controller, &CBaseCameraPlaybackController::SignalRecordChanged);
    ASSERT_TRUE(m_controller->StartClip());
    EXPECT_FALSE(m_controller->StartClip()) << "one clip at a time";
    ASSERT_TRUE(recording.wait(2000));
    // Lets the displayed time get 2 seconds into the range, so that the clip has pictures in it
    // before it is stopped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_controller->GetOSDTime() >= kRecordingStart + 2; }, 4000));
    m_controller->StopClips();
    // StopClips() is followed by a wait for log entry 808 instead of an immediate look at the
    // folder. The file is listed and opened only after that entry has appeared.
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            for (const auto& entry : Glassmoor::CLocalLogManager::GetEntries()) {
                if (entry.iType == 808) {
                    return true;
                }
            }
            return false;
        },
        3000));
    const QStringList clips =
        QDir(Reelwright::CBasePlayback::SaveFolder()).entryList({QStringLiteral("*.mp4")});
    // Exactly one file also shows that the refused second StartClip() left nothing behind.
    ASSERT_EQ(clips.size(), 1);
    std::vector<int> types;
    for (const auto& entry : Glassmoor::CLocalLogManager::GetEntries()) {
        types.push_back(entry.iType);
    }
    // The order follows the steps above: 802 for the start, 806 for the snapshot, 807 and 808 for
    // the clip. The refused clip adds no entry.
    EXPECT_EQ(types, (std::vector<int>{802, 806, 807, 808}));

    const std::string clip =
        (Reelwright::CBasePlayback::SaveFolder() + QLatin1Char('/') + clips.first()).toStdString();
    // The same reader opens the still picture and the clip. A frame is read before the size is
    // asked for, and both must give 320 by 180.
    for (const std::string& path : {snapshot, clip}) {
        Corlith::Error::ErrorCode error;
        const auto reader = Reelwright::CMediaReader::Open(path, error);
        ASSERT_NE(reader, nullptr) << path;
        EXPECT_EQ(reader->NextFrame(), Reelwright::CMediaReader::Read::Frame);
        EXPECT_EQ(reader->PictureSize(), QSize(320, 180));
    }
}

// Destroys the controller while a clip is being recorded, without calling StopClips(), and expects
// a complete file.
TEST_F(ControllerPlayback, AClipUnderWayIsKeptWhenItsWindowGoesAway) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 20));
    QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    ASSERT_TRUE(m_controller->StartClip());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_controller->GetOSDTime() >= kRecordingStart + 2; }, 4000));
    // Nothing waits between this deletion and the folder listing, so the destructor must have
    // finished the clip file by the time it returns.
    delete m_controller.data();
    const QStringList clips =
        QDir(Reelwright::CBasePlayback::SaveFolder()).entryList({QStringLiteral("*.mp4")});
    ASSERT_EQ(clips.size(), 1);
    Corlith::Error::ErrorCode error;
    const auto reader = Reelwright::CMediaReader::Open(
        (Reelwright::CBasePlayback::SaveFolder() + QLatin1Char('/') + clips.first()).toStdString(), error);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->NextFrame(), Reelwright::CMediaReader::Read::Frame);
}

// Covers lifetimes: many starts that are stopped at once, then the menu, window and controller
// destroyed one after another during a playback.
TEST_F(ControllerPlayback, SurvivesQuickStartsAndStopsAndGoingAwayMidPlayback) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
    for (int round = 0; round < 200; ++round) {
        // The start time cycles through seconds 0 to 3 of the range. Events run every third round,
        // so over 12 rounds every start second is stopped both with and without events handled in
        // between.
        ASSERT_TRUE(m_controller->StartPlayback(kRecordingStart + round % 4, true));
        if (round % 3 == 0) {
            QCoreApplication::processEvents();
        }
        m_controller->StopPlayback();
    }
    // Made after the loop, so it holds none of the start signals emitted during the rounds.
    QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    // The menu, then the play window, then the controller go while the engine plays.
    delete m_menu.data();
    // The menu is gone by now, and pausing and resuming must still work without it.
    EXPECT_TRUE(m_controller->Pause(true));
    EXPECT_TRUE(m_controller->Pause(false));
    delete m_window.data();
    QTest::qWait(100);
    EXPECT_TRUE(m_controller->IsPlaybacking());
    delete m_controller.data();
    // Events keep running after the controller is destroyed, so a late delivery from the engine
    // would happen here, inside the test.
    QTest::qWait(200);
    EXPECT_TRUE(m_controller.isNull());
}

// The first half makes a restore fail, the second starts normally and checks that nothing of the
// failed status is applied later.
TEST_F(ControllerPlayback, RestoringAPlaybackThatCannotStartFailsAndForgetsTheRestore) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
    const std::string recording = m_camera.recording;
    // Moving the file away makes the start fail while the camera still names the old path. Moving
    // it back below lets the same binding play.
    ASSERT_TRUE(
        QFile::rename(QString::fromStdString(recording), QString::fromStdString(recording + ".away")));
    Reelpane::PlaybackStatusInfo status;
    status.bPlaying = true;
    status.bPaused = true;
    status.tmOSD = kRecordingStart + 1;
    EXPECT_FALSE(m_controller->RestorePlaybackStatus(status));
    EXPECT_TRUE(HasNotice(QStringLiteral("PlaybackFailed")));

    ASSERT_TRUE(
        QFile::rename(QString::fromStdString(recording + ".away"), QString::fromStdString(recording)));
    QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    // A restore is applied after the started signal, so a leftover pause gets a moment to take
    // effect before the check.
    QTest::qWait(50);
    EXPECT_FALSE(m_controller->IsPause()) << "the failed restore must not pause the next playback";
}

TEST_F(ControllerPlayback, RestoresAStatusOntoAPlaybackThatRunsAlready) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
    QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    Reelpane::PlaybackStatusInfo status;
    // The status asks for a pause at second 2 while the playback has just begun at second 0, so
    // both the jump and the pause are visible when they are applied.
    status.bPlaying = true;
    status.bPaused = true;
    status.tmOSD = kRecordingStart + 2;
    // The running playback refuses a second start; the jump and the switch it reports apply the status.
    EXPECT_TRUE(m_controller->RestorePlaybackStatus(status));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_controller->IsPause(); }, 3000));
    EXPECT_TRUE(Shows(2 * kFramesPerSecond));
    EXPECT_TRUE(NoticeTexts().isEmpty()) << NoticeTexts().join(QLatin1Char('\n')).toStdString();

    // The switch would turn a backward playback forward, so a backward status onto one is refused.
    m_controller->StopPlayback();
    ASSERT_TRUE(m_controller->StartReversePlayback(-1, false));
    // wait() needs a new emission and does not count the one from the first start, so the same spy
    // can be used again.
    ASSERT_TRUE(started.wait(3000));
    // The status still carries the pause and second 2 from above. If the refused restore were
    // applied anyway, the pause or a change of direction would show in the last checks.
    status.bReverse = true;
    EXPECT_FALSE(m_controller->RestorePlaybackStatus(status));
    // A jump of its own, once reported, comes after anything the restore could have set off.
    QSignalSpy switched(m_controller, &CBaseCameraPlaybackController::SignalSwitchFile);
    ASSERT_TRUE(m_controller->SetPlaybackTime(kRecordingStart + 3));
    ASSERT_TRUE(switched.wait(3000));
    EXPECT_TRUE(m_controller->IsReversePlaybacking());
    EXPECT_FALSE(m_controller->IsPause());
    m_controller->StopPlayback();
}

// Binds two files with a gap, seconds 0 to 1 and 3 to 4, to show that a jump by file goes to that
// file's own start time.
TEST_F(ControllerPlayback, GoesToTheStartOfABoundFileAndSaysWhenThereIsNone) {
    Reelwright::CPlaybackFile* first =
        m_files.CreatePlaybackFile(&m_camera, kRecordingStart, kRecordingStart + 1);
    Reelwright::CPlaybackFile* second =
        m_files.CreatePlaybackFile(&m_camera, kRecordingStart + 3, kRecordingStart + 4);
    ASSERT_TRUE(m_controller->SetParams(&m_camera, {first, second}, false, true));
    QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    ASSERT_TRUE(m_controller->Pause(true));
    QSignalSpy changed(m_controller, &CBaseCameraPlaybackController::SignalPlayStateChanged);
    // File indexes count from 0, so 1 is the second file and 2, further down, is past the end.
    EXPECT_TRUE(m_controller->SetPlaybackByFile(1));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(Shows(3 * kFramesPerSecond)) << "the second file begins at second 3 of the recording";
    EXPECT_TRUE(NoticeTexts().isEmpty());
    // Emptied so that the refused jump is judged on its own: it must report no state change.
    changed.clear();
    EXPECT_FALSE(m_controller->SetPlaybackByFile(2));
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(HasNotice(QStringLiteral("PlaybackFailed")));
}

// The status leaves bPlaying at its default and sets one ability flag. Restoring it counts as a
// success although it ends the playback.
TEST_F(ControllerPlayback, RestoringAStatusThatDoesNotPlayStopsThePlayback) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
    QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    Reelpane::PlaybackStatusInfo status;
    status.struAbility.bTag = true;
    QSignalSpy changed(m_controller, &CBaseCameraPlaybackController::SignalPlayStateChanged);
    EXPECT_TRUE(m_controller->RestorePlaybackStatus(status));
    EXPECT_FALSE(m_controller->IsPlaybacking());
    EXPECT_GE(changed.size(), 1);
    EXPECT_FALSE(m_menu->IsActionEnabled(Reelpane::PlaybackMenuStop));
    EXPECT_TRUE(m_controller->GetAbilitySnapshot().bTag) << "the status's abilities are taken";
}

// Restores onto a controller that is not playing yet, so the restore has to start the playback,
// reach second 2 and then pause.
TEST_F(ControllerPlayback, RestoresAPausedPlaybackAtItsTime) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
    Reelpane::PlaybackStatusInfo status;
    status.bPlaying = true;
    status.bPaused = true;
    status.tmOSD = kRecordingStart + 2;
    std::vector<unsigned int> sleeps;
    // The handler lambda captures nothing, so it reaches the local vector through this static
    // pointer.
    static std::vector<unsigned int>* recorded = nullptr;
    recorded = &sleeps;
    const zorvik::SleepHandler previous =
        zorvik::SetSleepHandler([](unsigned int ms) { recorded->push_back(ms); });
    ASSERT_TRUE(m_controller->RestorePlaybackStatus(status));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_controller->IsPause(); }, 3000));
    // The old handler goes back before the pointer is cleared, because the recording handler would
    // otherwise write through a null pointer.
    zorvik::SetSleepHandler(previous);
    recorded = nullptr;
    // The restore asks for a 200 ms sleep before it pauses. The handler only notes the request, so
    // no time is spent here.
    EXPECT_NE(std::find(sleeps.begin(), sleeps.end(), 200U), sleeps.end());
    EXPECT_TRUE(Shows(2 * kFramesPerSecond));
}

// Runs two statuses because a single-stepping playback is not paused, so bPaused and bSingleFrame
// cannot be checked in one.
TEST_F(ControllerPlayback, RestoresEveryPartOfAPlayingStatusOnceItStarts) {
    testsupport::VideoSpec withSound;
    withSound.withSound = true;
    // The recording is replaced before Bind(), so the playback below opens the file that has a
    // sound track.
    m_camera.recording = m_folder.filePath(QStringLiteral("sound.mp4")).toStdString();
    ASSERT_TRUE(testsupport::WriteTestVideo(QString::fromStdString(m_camera.recording), withSound));
    // The restore's fixed wait before pausing passes at once.
    struct NoWaits {
        zorvik::SleepHandler previous = zorvik::SetSleepHandler([](unsigned int) {});
        // The destructor puts the handler back on every way out, including a failed ASSERT and the
        // skip below.
        ~NoWaits() { zorvik::SetSleepHandler(previous); }
    } noWaits;
    Reelpane::PlaybackStatusInfo held;
    held.iSpeedLevel = 2;
    held.bPaused = true;
    held.bSync = true;
    held.bClipping = true;
    held.bSoundOpen = true;
    held.usVolume = 0x2000;
    Reelpane::PlaybackStatusInfo stepping;
    stepping.bSingleFrame = true;
    // The status is copied for each round, because the fields common to both are filled in on the
    // copy.
    for (Reelpane::PlaybackStatusInfo want : {held, stepping}) {
        SCOPED_TRACE(want.bSingleFrame ? "single frame" : "speed, pause, sync, clip and sound");
        want.bPlaying = true;
        want.tmOSD = kRecordingStart + 1;
        ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
        // Sync is turned off first, so that the first status can get its bSync only from the
        // restore.
        m_controller->SetSync(false);
        CloseNotices();
        ASSERT_TRUE(m_controller->RestorePlaybackStatus(want));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return m_controller->IsPause() == want.bPaused &&
                       m_controller->IsFrame() == want.bSingleFrame;
            },
            3000));
        EXPECT_EQ(m_controller->GetPlaybackSpeed(), want.iSpeedLevel);
        EXPECT_EQ(m_controller->IsSync(), want.bSync);
        EXPECT_EQ(m_controller->IsClips(), want.bClipping);
        // Sound that fails to open is excused only when the matching notice appeared. Without that
        // notice the test goes on and fails on the check below.
        if (want.bSoundOpen && !m_controller->IsOpenSound() &&
            HasNotice(QStringLiteral("OpeningSoundFailed"))) {
            GTEST_SKIP() << "this machine has no sound device";
        }
        EXPECT_EQ(m_controller->IsOpenSound(), want.bSoundOpen);
        if (want.bSoundOpen) {
            EXPECT_EQ(m_controller->GetVolume(), want.usVolume);
        }
        m_controller->StopPlayback();
    }
}

// Shows that a window the engine refused is forgotten, by asking for the same window again.
TEST_F(ControllerPlayback, AFailedExtraWindowIsNotListed) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
    QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    QWidget extra(m_host);
    extra.setGeometry(0, 0, 100, 60);
    // Id 0 is the play window's own, so the engine refuses another window under it.
    EXPECT_FALSE(m_controller->DisplayOnAnotherWindow(0, &extra));
    EXPECT_FALSE(m_controller->DisplayOnAnotherWindow(0, &extra)) << "a failed window must not stay listed";
    EXPECT_TRUE(m_controller->DisplayOnAnotherWindow(1, &extra));
    EXPECT_FALSE(extra.updatesEnabled());
    // Asking again for a window that is already listed succeeds. That is why the second refusal
    // under id 0 above proves that the failed window was not kept.
    EXPECT_TRUE(m_controller->DisplayOnAnotherWindow(1, &extra));
    m_controller->StopPlayback();
    EXPECT_TRUE(extra.updatesEnabled());
}

} // namespace

} // namespace reelpanetest
