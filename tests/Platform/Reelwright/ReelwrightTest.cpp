/*
 * Plays generated recordings through the engine and judges it from outside: by the messages an
 * observer receives, by the picture number read back from the play window and by the last error.
 * The fixture prepares the video, the window and the observer; a test then binds a span of clock
 * time, starts playback and waits with the event loop running. The four-second recording repeats
 * along the clock, so a clock second is taken modulo four to find the position in the file.
 */
#include "Corlith/ErrorCode.h"
#include "Glassmoor/ErrorInfoMgr.h"
#include "Glassmoor/ErrorTexts.h"
#include "Reelwright/EngineErrors.h"
#include "Reelwright/MediaReader.h"
#include "Reelwright/PlaybackCamera.h"
#include "Reelwright/SmartSearchPlaybackFile.h"
#include "support/TestCamera.h"
#include "support/TestVideo.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using Reelwright::CPlaybackObserver;

// 2026-03-14 08:30:00 UTC, a multiple of the recording's four seconds: position 0 of the recording.
constexpr std::int64_t kRecordingStart = 1773477000;
// Turns positions into picture numbers: the picture at second p of the recording is number p * 25,
// so the second from 1 to 2 holds 25 to 49.
constexpr int kFramesPerSecond = 25;

// Keeps each message in order of arrival. The mutex lets the engine append from its own thread
// while a test polls from another.
class Recorder : public CPlaybackObserver {
public:
    void OnPlaybackObserverMessage(Param& param) override {
        std::lock_guard lock(m_mutex);
        m_params.push_back(param);
    }
    // Hands out a copy made under the lock, so the other methods can walk through it while new
    // messages arrive.
    std::vector<Param> Params() const {
        std::lock_guard lock(m_mutex);
        return m_params;
    }
    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const Param& param : Params()) {
            codes.push_back(param.iCode);
        }
        return codes;
    }
    bool Has(int code) const {
        for (const Param& param : Params()) {
            if (param.iCode == code) {
                return true;
            }
        }
        return false;
    }
    // Runs the event loop between looks. The list is never emptied, so a message from an earlier
    // start in the same test ends the wait at once.
    bool WaitFor(int code, int timeoutMs = 5000) const {
        return QTest::qWaitFor([&] { return Has(code); }, timeoutMs);
    }
    // Returns a default Param when the code never came, so wait for the code before relying on its
    // fields.
    Param Last(int code) const {
        Param found;
        for (const Param& param : Params()) {
            if (param.iCode == code) {
                found = param;
            }
        }
        return found;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Param> m_params;
};

class EngineTest : public testing::Test {
protected:
    // The ASSERT macros return from a void function, which is why this is SetUp and not a
    // constructor. After a fatal failure here the test body is skipped, but TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_camera.recording = m_folder.filePath(QStringLiteral("gate.mp4")).toStdString();
        ASSERT_TRUE(testsupport::WriteTestVideo(QString::fromStdString(m_camera.recording), {}));
        Reelwright::CBasePlayback::SetSaveFolder(m_folder.filePath(QStringLiteral("saved")));
        m_window.resize(320, 180);
        m_window.show();
        // Picture numbers are read off this window, so it has to be on the screen before playback
        // starts.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        m_engine.RegisterObserver(&m_recorder);
    }

    void TearDown() override {
        m_engine.StopPlayback(false, 4, 0, false);
        // The recorder is declared after the engine and so destroyed before it; the engine must
        // have let go of it by then.
        m_engine.AsyncUnregisterObserver(&m_recorder);
    }

    // Ties the window and one file covering start to stop to the engine. A test that changes
    // m_camera.recording binds again before it starts.
    bool Bind(std::int64_t start, std::int64_t stop) {
        Reelwright::CPlaybackFile* file = m_files.CreatePlaybackFile(&m_camera, start, stop);
        return m_engine.SetParams(m_window.winId(), &m_camera, {file});
    }

    // A start of -1 means the beginning of the bound span; any other value is a clock time in
    // seconds.
    Reelwright::PlaybackParam From(std::int64_t start) const {
        Reelwright::PlaybackParam param;
        param.tmStart = start;
        return param;
    }

    // The number that the play window shows now.
    int Shown() const { return testsupport::ReadShownNumber(m_window); }

    // Waits until the window shows `number`.
    bool Shows(int number) const {
        return QTest::qWaitFor([&] { return Shown() == number; }, 3000);
    }

    QTemporaryDir m_folder;
    testsupport::TestCamera m_camera;
    QWidget m_window;
    Reelwright::CSmartSearchPlaybackFile m_files;
    // Declared after the camera, the window and the files, so that it is destroyed before all
    // three.
    Reelwright::CPlaybackCamera m_engine{true};
    Recorder m_recorder;
};

TEST_F(EngineTest, PlaysItsSpanAtTheClockTimeAndReportsTheEnd) {
    // The span leaves out the recording's first second, so a player that ignored it would show a
    // number below 25.
    ASSERT_TRUE(Bind(kRecordingStart + 1, kRecordingStart + 2));
    ASSERT_TRUE(m_engine.StartSequencePlayback(From(-1), true));
    EXPECT_TRUE(m_engine.IsPlaybacking());
    ASSERT_TRUE(m_recorder.WaitFor(Reelwright::NotifyStarted));
    EXPECT_EQ(m_engine.GetOSDTime(), kRecordingStart + 1);
    int shown = -1;
    // Keeps the very number that ended the wait. Reading the window again could give a later
    // picture.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (shown = Shown()) >= 0; }, 1000));
    EXPECT_GE(shown, kFramesPerSecond);
    EXPECT_LT(shown, 2 * kFramesPerSecond);

    ASSERT_TRUE(m_recorder.WaitFor(Reelwright::NotifyCompleted));
    EXPECT_TRUE(m_recorder.Last(Reelwright::NotifyCompleted).bCompleted);
    EXPECT_FALSE(m_engine.IsPlaybacking());
    // No time is left to show once playback has ended, and -1 says so.
    EXPECT_EQ(m_engine.GetOSDTime(), -1);
    const std::vector<int> codes = m_recorder.Codes();
    ASSERT_GE(codes.size(), 3U);
    EXPECT_EQ(codes.front(), Reelwright::NotifyOpening);
    EXPECT_EQ(m_recorder.Last(Reelwright::NotifyStarted).struCameraInfo.szDisplayName, "Gate 1");
}

TEST_F(EngineTest, TakesAChangeOfPaceBeforeItsFirstPicture) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 2));
    ASSERT_TRUE(m_engine.StartSequencePlayback(From(-1), true));
    // Nothing waits between the start and this call, so the change can reach the engine before a
    // picture is out. Playback still has to run to its end.
    ASSERT_TRUE(m_engine.SetSpeedTo(3));
    EXPECT_TRUE(m_recorder.WaitFor(Reelwright::NotifyCompleted, 5000));
    EXPECT_TRUE(m_recorder.Has(Reelwright::NotifySpeedChanged));
}

TEST_F(EngineTest, PausesStepsAndJumpsToTheRightPicture) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
    ASSERT_TRUE(m_engine.StartSequencePlayback(From(kRecordingStart + 2), true));
    ASSERT_TRUE(m_recorder.WaitFor(Reelwright::NotifyStarted));
    ASSERT_TRUE(m_engine.Pause(true));
    EXPECT_TRUE(m_engine.IsPause());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_recorder.Has(Reelwright::NotifyPaused); }));
    // Lets a picture already on its way reach the window, so that the number read next is the one
    // that stays.
    QTest::qWait(100);
    const int paused = Shown();
    ASSERT_GE(paused, 2 * kFramesPerSecond);
    // At 25 pictures a second, 300 ms of running playback would move on by about seven.
    QTest::qWait(300);
    EXPECT_EQ(Shown(), paused);

    ASSERT_TRUE(m_engine.Pause(false));
    ASSERT_TRUE(m_engine.Frame());
    EXPECT_TRUE(m_engine.IsFrame());
    const int stepped = Shown() >= 0 ? paused + 1 : -1;
    ASSERT_TRUE(Shows(stepped));
    // A step can be refused, so it is asked for again until one is taken. The wait ends at the
    // first success, which makes exactly one further step.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_engine.Frame(); }));
    EXPECT_TRUE(Shows(stepped + 1));

    // Second 4 of the clock shows position 0 of the four-second recording again.
    ASSERT_TRUE(m_engine.SetPlaybackTime(kRecordingStart + 4, false, false));
    EXPECT_TRUE(Shows(0));
    ASSERT_TRUE(m_engine.SetPlaybackTime(kRecordingStart + 3, false, false));
    // Second 3 lies within the first pass of the recording: 3 * 25 = picture 75.
    EXPECT_TRUE(Shows(3 * kFramesPerSecond));
    EXPECT_TRUE(m_recorder.WaitFor(Reelwright::NotifySwitchFile));
    EXPECT_EQ(m_engine.GetOSDTime(), kRecordingStart + 3);
}

TEST_F(EngineTest, PlaysBackwardsToTheStartOfItsSpan) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 1));
    ASSERT_TRUE(m_engine.StartReversePlayback(From(-1)));
    EXPECT_TRUE(m_engine.IsReversePlaybacking());
    ASSERT_TRUE(m_recorder.WaitFor(Reelwright::NotifyStarted));
    std::vector<int> seen;
    (void)QTest::qWaitFor(
        [&] {
            const int number = Shown();
            // Drops moments without a readable number and repeats of the same picture. Polling may
            // miss pictures, so the test checks their order and not that they are complete.
            if (number >= 0 && (seen.empty() || seen.back() != number)) {
                seen.push_back(number);
            }
            return m_recorder.Has(Reelwright::NotifyCompleted);
        },
        5000);
    // The result of the wait was dropped; this line decides whether the end was reached.
    ASSERT_TRUE(m_recorder.Has(Reelwright::NotifyCompleted));
    EXPECT_TRUE(m_recorder.Last(Reelwright::NotifyStarted).bReversePlayback);
    ASSERT_GE(seen.size(), 3U);
    // Read from the back the numbers must rise: 20, 12, 3 becomes 3, 12, 20.
    EXPECT_TRUE(std::is_sorted(seen.rbegin(), seen.rend())) << testing::PrintToString(seen);
    EXPECT_LT(seen.front(), kFramesPerSecond);
}

TEST_F(EngineTest, RefusesAMissingOrDamagedRecordingWithItsReason) {
    struct Case {
        // Null stands for no file at all, as opposed to a file with the wrong content.
        const char* content;
        int code;
    };
    for (const Case& test : {Case{nullptr, Reelwright::EngineError::kRecordingMissing},
                             Case{"not a recording at all", Reelwright::EngineError::kRecordingDamaged}}) {
        m_camera.recording = m_folder.filePath(QStringLiteral("broken.mp4")).toStdString();
        // Both rounds use one path, so a file left there would spoil the missing case.
        QFile::remove(QString::fromStdString(m_camera.recording));
        if (test.content != nullptr) {
            // Local to this block, so the file is closed and its text written out before the
            // engine opens it.
            QFile file(QString::fromStdString(m_camera.recording));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(test.content);
        }
        ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
        // Ensures that the error read below was set by this start and not by the round before.
        Corlith::Error::ClearLastError();
        EXPECT_FALSE(m_engine.StartSequencePlayback(From(-1), true));
        const Corlith::Error::ErrorCode error = Corlith::Error::GetLastError();
        EXPECT_EQ(error, (Corlith::Error::ErrorCode{Glassmoor::ErrorModule::kPlaybackEngine, test.code}));
        // Texts for unknown pairs speak of an unexpected error, so this shows that the code has a
        // sentence of its own.
        EXPECT_FALSE(
            Glassmoor::CErrorInfoMgr::GetInstance()->GetErrorInfo().contains(QStringLiteral("unexpected")));
        EXPECT_FALSE(m_engine.IsPlaybacking());
    }
}

TEST_F(EngineTest, WritesSnapshotsAndClipsThatDecode) {
    // Twenty seconds of clock over a four-second recording, so playback cannot end while the clip
    // is being made.
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 20));
    ASSERT_TRUE(m_engine.StartSequencePlayback(From(-1), true));
    ASSERT_TRUE(m_recorder.WaitFor(Reelwright::NotifyStarted));
    ASSERT_TRUE(m_engine.StartClips());
    EXPECT_TRUE(m_engine.IsClips());
    ASSERT_TRUE(m_engine.Snapshot());
    const std::string snapshot = m_engine.GetLastSnapshotPath();
    ASSERT_TRUE(m_recorder.WaitFor(Reelwright::NotifyClipStarted));
    // Two seconds of clock must pass, so that the clip's stop time lies at least one second after
    // its start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_engine.GetOSDTime() >= kRecordingStart + 2; }, 5000));
    ASSERT_TRUE(m_engine.StopClips());
    ASSERT_TRUE(m_recorder.WaitFor(Reelwright::NotifyClipSaved));
    EXPECT_TRUE(m_recorder.Has(Reelwright::NotifyClipStopped));
    const Vorlux::VideoFileInfo clip = m_recorder.Last(Reelwright::NotifyClipSaved).struFileInfo;
    EXPECT_EQ(clip.tmStartTime, kRecordingStart);
    EXPECT_GE(clip.tmStopTime, kRecordingStart + 1);

    // The snapshot goes through the same reader as the clip: a still picture counts as a file with
    // a frame to read.
    for (const std::string& path : {snapshot, clip.szFilePath}) {
        Corlith::Error::ErrorCode error;
        const std::unique_ptr<Reelwright::CMediaReader> reader = Reelwright::CMediaReader::Open(path, error);
        ASSERT_NE(reader, nullptr) << path;
        EXPECT_EQ(reader->NextFrame(), Reelwright::CMediaReader::Read::Frame) << path;
        EXPECT_EQ(reader->PictureSize(), QSize(320, 180)) << path;
    }
}

TEST_F(EngineTest, AClipAskedForJustBeforeAStopLeavesNothingRecording) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 20));
    // The stop mostly reaches the engine's thread before the clip has begun; each round is one more chance
    // for that.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(m_engine.StartSequencePlayback(From(-1), true));
        // The time is -1 while nothing plays, so reaching the start of the span shows that
        // playback is under way.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_engine.GetOSDTime() >= kRecordingStart; }, 3000));
        ASSERT_TRUE(m_engine.StartClips());
        // Follows the request without running the event loop, to catch the clip before it has
        // begun.
        ASSERT_TRUE(m_engine.StopPlayback(false, 4, 0, false));
        ASSERT_FALSE(m_engine.IsClips());
    }
    const auto clipsStarted = [&] {
        const std::vector<int> codes = m_recorder.Codes();
        return std::count(codes.begin(), codes.end(), Reelwright::NotifyClipStarted);
    };
    // Some rounds may have begun their clip before the stop, and the recorder keeps those
    // messages. Only the increase after this point counts.
    const auto before = clipsStarted();
    ASSERT_TRUE(m_engine.StartSequencePlayback(From(-1), true));
    EXPECT_TRUE(m_engine.StartClips()) << "the next clip is no second one";
    EXPECT_TRUE(QTest::qWaitFor([&] { return clipsStarted() == before + 1; }, 3000));
}

TEST_F(EngineTest, PlaysTheSoundOfARecordingOrNamesWhatIsMissing) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
    ASSERT_TRUE(m_engine.StartSequencePlayback(From(-1), true));
    // The default test video carries no sound track, which must be told apart from a machine
    // without a sound device.
    EXPECT_FALSE(m_engine.OpenSound());
    EXPECT_EQ(Corlith::Error::GetLastError(),
              (Corlith::Error::ErrorCode{Glassmoor::ErrorModule::kPlaybackEngine,
                                         Reelwright::EngineError::kNoSoundTrack}));
    m_engine.StopPlayback(false, 4, 0, false);

    testsupport::VideoSpec withSound;
    withSound.withSound = true;
    m_camera.recording = m_folder.filePath(QStringLiteral("sound.mp4")).toStdString();
    ASSERT_TRUE(testsupport::WriteTestVideo(QString::fromStdString(m_camera.recording), withSound));
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
    ASSERT_TRUE(m_engine.StartSequencePlayback(From(-1), true));
    // Set before the sound is opened; the value must still read back at the end, with or without a
    // device.
    ASSERT_TRUE(m_engine.SetVolume(0x8000));
    const bool opened = m_engine.OpenSound();
    // Notes in the test report which of the two branches this machine took.
    RecordProperty("soundDevice", opened ? "yes" : "no");
    if (opened) {
        EXPECT_TRUE(m_engine.IsOpenSound());
        EXPECT_TRUE(m_recorder.WaitFor(Reelwright::NotifySoundOpened));
        EXPECT_TRUE(m_engine.CloseSound());
        EXPECT_FALSE(m_engine.IsOpenSound());
    } else {
        // A machine without a sound device says so.
        EXPECT_EQ(Corlith::Error::GetLastError(),
                  (Corlith::Error::ErrorCode{Glassmoor::ErrorModule::kPlaybackEngine,
                                             Reelwright::EngineError::kNoSoundDevice}));
    }
    EXPECT_EQ(m_engine.GetVolume(), 0x8000);
    EXPECT_TRUE(m_recorder.WaitFor(Reelwright::NotifyStarted)) << "the pictures play beside the sound";
}

TEST_F(EngineTest, SurvivesQuickStartsAndStops) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
    for (int round = 0; round < 200; ++round) {
        // Rounds 0, 3, 6 and so on play backwards, and even rounds also let events run. Six rounds
        // thus cover both directions with and without events handled before the stop.
        const bool reverse = round % 3 == 0;
        ASSERT_TRUE(reverse ? m_engine.StartReversePlayback(From(kRecordingStart + 2))
                            : m_engine.StartSequencePlayback(From(kRecordingStart + 2), true));
        if (round % 2 == 0) {
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(m_engine.StopPlayback(false, 4, 0, false));
        EXPECT_FALSE(m_engine.IsPlaybacking());
    }
    // TearDown unregisters the recorder once more, so taking out an observer that is already gone
    // must do no harm.
    m_engine.AsyncUnregisterObserver(&m_recorder);
    const std::size_t reports = m_recorder.Params().size();
    ASSERT_TRUE(m_engine.StartSequencePlayback(From(-1), true));
    QTest::qWait(200);
    // Playback has run for 200 ms, yet an observer taken out receives nothing more.
    EXPECT_EQ(m_recorder.Params().size(), reports);
}

} // namespace
