/*
 * Drives a playback controller in two ways and checks what comes out of it. A report goes in
 * through OnPlaybackObserverMessage and takes effect once the event loop has run, while an event
 * handed straight to SignalPlaybackEvent is handled during the emit. The outcome is read from
 * signal spies, the delegate's list of kinds, the notices, the menu texts and the operation log.
 * The ControllerEvents fixture binds a recording before each of its tests and afterwards resets
 * the shared registry and ability answers, which would otherwise reach the next test. Tests of
 * fresh, second or deleted controllers build their own.
 */
#include "Dravik/Dravik.h"
#include "Gauntry/PlaybackAbilities.h"
#include "Glassmoor/ErrorInfoMgr.h"
#include "PlaybackFixture.h"
#include "Reelpane/controller/Playback/Base/AbstractCameraPlaybackDelegate.h"
#include "Reelpane/controller/Playback/Base/CameraPlaybackDelegate.h"
#include "Reelpane/controller/Playback/Base/PlaybackAbilityManager.h"
#include "Reelpane/controller/Playback/Base/PlaybackServiceRegistry.h"
#include "Reelpane/controller/Playback/Base/PlaybackThermometricData.h"
#include "Reelpane/controller/Playback/BaseCameraWithSearchController.h"
#include "Reelwright/PlaybackCamera.h"

#include <QDateTime>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTimer>

#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace reelpanetest {

namespace {

using Reelpane::CBaseCameraPlaybackController;
using Reelpane::CPlaybackRemoteEvent;
using Param = Reelwright::CPlaybackObserver::Param;

// Keeps the kind of each event in order of arrival. A test can thus see that an event came through
// and also which kind a report code was turned into: code 99, for instance, arrives as kind 0.
class RecordingDelegate : public Reelpane::CAbstractCameraPlaybackDelegate {
public:
    using CAbstractCameraPlaybackDelegate::CAbstractCameraPlaybackDelegate;
    void HandlePlaybackEvent(const CPlaybackRemoteEvent& event) override {
        kinds.push_back(event.GetEventType());
    }
    std::vector<int> kinds;
};

// Every argument of each report but the time of the report, which goes to its own list.
class Recorder : public Reelpane::IFileRecorder {
public:
    // The returned text matters as well: the controller puts "clip-listed" into the first text of
    // both log entries of a saved clip, types 807 and 808.
    std::string RecordClip(const std::string& guid, const std::string& device, const std::string& name,
                           const std::string& path, const std::string& text, std::int64_t now,
                           std::int64_t start, std::int64_t stop) override {
        // One joined string lets a single comparison cover seven arguments and their order. An
        // empty text leaves two bars side by side, as in "...mp4||" before the start time.
        clips.push_back(guid + "|" + device + "|" + name + "|" + path + "|" + text + "|" +
                        std::to_string(start) + "|" + std::to_string(stop));
        times.push_back(now);
        return "clip-listed";
    }
    // The returned "picture-listed" comes back as the second text of the log entry of type 806, so
    // a clip's result and a picture's can be told apart in the log.
    std::string RecordPicture(const std::string& guid, const std::string& device, const std::string& name,
                              const std::string& path, std::int64_t now) override {
        pictures.push_back(guid + "|" + device + "|" + name + "|" + path);
        times.push_back(now);
        return "picture-listed";
    }
    std::vector<std::string> clips;
    std::vector<std::string> pictures;
    // Clips and pictures share this list in the order of the calls. The values come from the
    // clock, so tests compare them with a range and not with a fixed number.
    std::vector<std::int64_t> times;
};

// The registry is handed a pointer to this object, which the tests create as a local variable. It
// has to live through the reports of its test, and TearDown takes the pointer out of the registry
// again.
class SavedFiles : public Reelpane::ISavedFileService {
public:
    Reelpane::IFileRecorder* GetFileRecorder() override { return &recorder; }
    Reelpane::ICaptureSettings* GetCaptureSettings() override { return nullptr; }
    std::string GetSaveFolder() const override { return {}; }
    Recorder recorder;
};

// Engine reports handed to the controller as the engine's thread would.
class ControllerEvents : public PlaybackFixture {
protected:
    QList<Reelpane::PlaybackMenuId> MenuItems() const override {
        // The record, audio and temperature items have to stay in this list: the tests read their
        // texts straight through GetAction.
        return {Reelpane::PlaybackMenuPlay, Reelpane::PlaybackMenuStop, Reelpane::PlaybackMenuRecord,
                Reelpane::PlaybackMenuAudio, Reelpane::PlaybackMenuTemperature};
    }

    // The base goes first because it provides the controller. The delegate is set before the
    // binding, so its list would also show an event caused by the binding;
    // SomeKindsReachOnlyTheDelegate compares the whole list and so relies on there being none.
    void SetUp() override {
        PlaybackFixture::SetUp();
        m_delegate = new RecordingDelegate(m_controller);
        m_controller->SetDelegate(m_delegate);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // controller without files.
        ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
    }

    // The registry and the ability answers are shared by the whole process. They are reset while
    // the fixture still stands, before the base takes it down.
    void TearDown() override {
        Reelpane::PlaybackServiceRegistry::Instance().SetSavedFileService(nullptr);
        Gauntry::ClearAbilityAnswers();
        PlaybackFixture::TearDown();
    }

    // Builds a report for the fixture's camera and then runs the event loop, so that whatever the
    // controller has queued is handled before the caller checks anything. The defaults describe a
    // report without error, as error 0 shows.
    void Report(int code, int module = 4, int error = 0, bool reverse = false) {
        Param param;
        param.iCode = code;
        param.iErrorModule = module;
        param.iErrorCode = error;
        param.bReversePlayback = reverse;
        param.struCameraInfo = m_camera.camera;
        m_controller->OnPlaybackObserverMessage(param);
        QCoreApplication::processEvents();
    }

    // The filter matches part of a text, so a notice such as "PlaybackFailed | Gate 1: ..." counts
    // while one titled "ClippingFailed" does not.
    int FailureNotices() const { return NoticeTexts().filter(QStringLiteral("PlaybackFailed")).size(); }

    // TearDown does not delete it here; it is built with the controller as its constructor
    // argument. One test deletes it by hand and must not read its list after that.
    RecordingDelegate* m_delegate = nullptr;
};

// Every signal that the controller declares, spied on by name.
class SignalLog {
public:
    // Starting at methodOffset leaves out the signals inherited from QObject, such as destroyed.
    // The list comes from the class's own meta object, so a signal added to the controller is
    // watched without any change here.
    explicit SignalLog(QObject* controller) {
        const QMetaObject& meta = CBaseCameraPlaybackController::staticMetaObject;
        for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
            const QMetaMethod method = meta.method(index);
            if (method.methodType() == QMetaMethod::Signal) {
                // name() leaves out the parameters, so the expected rows can use bare names. The
                // spies sit behind unique_ptr because a QSignalSpy cannot be copied when the
                // vector grows.
                m_spies.emplace_back(QString::fromLatin1(method.name()),
                                     std::make_unique<QSignalSpy>(controller, method));
            }
        }
    }

    // The signals emitted since the last call, in name order; the event that a test hands in is left out.
    std::string Take() {
        QStringList emitted;
        for (auto& [name, spy] : m_spies) {
            // A signal is listed once however often it was emitted. Tests that care about the
            // number of emissions use a QSignalSpy of their own.
            if (!spy->isEmpty() && name != QLatin1String("SignalPlaybackEvent")) {
                emitted << name;
            }
            // The event's own spy is emptied too, although its name is never returned, so no spy
            // carries anything into the next call.
            spy->clear();
        }
        // The sort is case sensitive, which puts "Signal..." before "signal...". Expected lists
        // have to be sorted by the same function or written in that order.
        emitted.sort();
        return emitted.join(QStringLiteral(", ")).toStdString();
    }

private:
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> m_spies;
};

// The controller's mirror routines, open to a test that compares an event's effect with its routine's.
class RoutineProbe : public CBaseCameraPlaybackController {
public:
    using CBaseCameraPlaybackController::CBaseCameraPlaybackController;
    using CBaseCameraPlaybackController::RefreshSpeedState;
    using CBaseCameraPlaybackController::SetFrameState;
    using CBaseCameraPlaybackController::SetPauseState;
    using CBaseCameraPlaybackController::SetPlayingState;
    using CBaseCameraPlaybackController::SetRunningState;
    using CBaseCameraPlaybackController::SetStopState;
    using CBaseCameraPlaybackController::SetSyncPauseState;
    using CBaseCameraPlaybackController::SetWaitPlayState;
};

// The signals and slots as the controller declares them, in order, by the signatures that connections
// name.
TEST(ControllerDeclarations, DeclaresItsSignalsAndSlotsInTheirOrder) {
    // The signatures are in Qt's normalised form: no argument names, no blanks, and a constant
    // reference written as the plain type. Connections made by string are resolved at run time, so
    // a changed parameter would break them without a compile error; this list makes such a change
    // visible.
    const QStringList signalsInOrder = {
        "SignalInitPlayState()",
        "SignalReadyPlayState()",
        "SignalPlaybackStarted()",
        "SignalSwitchFile()",
        "SignalPlaybackStopped()",
        "SignalUpdateOSDTime(time_t)",
        "SignalSetPlayTime(time_t)",
        "SignalPlaySpeedChanged(int)",
        "SignalSyncPause()",
        "SignalCancelPause()",
        "SignalRecordChanged(bool)",
        "SignalPictureSizeChanged()",
        "SignalPlayStateChanged()",
        "SignalAboutToClear(std::string)",
        "SignalSkyglintStateChanged(bool)",
        "signalSkyglintStateFromDev(bool)",
        "SignalPelorixPlayException(int,int)",
        "SignalPelorixStreamKeyInput()",
        "signalNeedInputStreamKey()",
        "signalInputStreamKey(std::string,bool)",
        "signalFishEyeTriggered()",
        "signalCloseFisheye()",
        "signalRefreshFisheye()",
        "signalPlaybackException(int,int)",
        "signalStateAnalyzeResult(QByteArray)",
        "SignalParamChanged()",
        "SignalPlaybackEvent(Reelpane::CPlaybackRemoteEvent)",
    };
    const QStringList slotsInOrder = {
        "public OnDrawDigitalZoom(QVector<Vorlux::Sharp>)",
        "private OnPlaybackEvent(Reelpane::CPlaybackRemoteEvent)",
        "private OnTimerout()",
        "public OnRealRects(QMap<int,QPolygon>)",
    };
    const QMetaObject& meta = CBaseCameraPlaybackController::staticMetaObject;
    QStringList declaredSignals;
    QStringList declaredSlots;
    // The own methods come in the order of their declaration, and the two kinds are collected
    // apart. The order is therefore checked among the signals and among the slots, but not between
    // them.
    for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
        const QMetaMethod method = meta.method(index);
        const QString signature = QString::fromLatin1(method.methodSignature());
        if (method.methodType() == QMetaMethod::Signal) {
            declaredSignals << signature;
        } else if (method.methodType() == QMetaMethod::Slot) {
            // Whatever is not public is written as "private", so a protected slot would read the
            // same as a private one.
            declaredSlots << (method.access() == QMetaMethod::Public ? QStringLiteral("public ")
                                                                     : QStringLiteral("private ")) +
                                 signature;
        }
    }
    EXPECT_EQ(declaredSignals, signalsInOrder);
    EXPECT_EQ(declaredSlots, slotsInOrder);
}

// A controller as constructed, member by member, before anything is bound to it.
TEST(ControllerDeclarations, ANewControllerStartsFromTheInitialValueOfEveryMember) {
    CBaseCameraPlaybackController controller(nullptr, true);
    // The controller makes this delegate itself and is its parent, so it is deleted along with the
    // controller. SetDelegate later puts another in its place.
    QObject* delegate = controller.GetDelegate();
    ASSERT_NE(delegate, nullptr);
    EXPECT_NE(dynamic_cast<Reelpane::CCameraPlaybackDelegate*>(delegate), nullptr);
    EXPECT_EQ(delegate->parent(), &controller);
    ASSERT_NE(controller.GetPlayback(), nullptr);
    EXPECT_TRUE(controller.GetPlayback()->HasObserver(&controller));
    EXPECT_EQ(controller.GetPlayWindow(), nullptr);
    EXPECT_EQ(controller.GetPlaybackMenu(), nullptr);
    EXPECT_EQ(controller.GetCamera(), nullptr);
    EXPECT_EQ(controller.GetCameraInfo().szCameraGUID, "");
    EXPECT_EQ(controller.GetCameraInfo().szDisplayName, "");
    // The search stops at direct children, so a timer deeper inside a child object would not upset
    // the count of one.
    const QList<QTimer*> timers = controller.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(timers.size(), 1);
    EXPECT_FALSE(timers.first()->isActive());
    EXPECT_FALSE(controller.IsSync());
    EXPECT_FALSE(controller.IsTemperatureShown());
    EXPECT_FALSE(controller.GetSkyglintState());
    EXPECT_FALSE(controller.GetParamsFlag());
    EXPECT_EQ(controller.GetPelorixSession(), "");
    // The map goes in with one entry, so a call that emptied or replaced it would show. An empty
    // map could not tell "left alone" from "cleared".
    QMap<int, QPolygon> shapes = {{1, QPolygon({QPoint(1, 1)})}};
    controller.GetThermometricShapes(shapes);
    EXPECT_EQ(shapes.size(), 1) << "no shapes kept, so none are given";
    ASSERT_NE(controller.GetThermometricData(), nullptr);
    // Without a parent this object lies outside Qt's ownership tree, so deleting the controller
    // does not delete it by way of its children.
    EXPECT_EQ(controller.GetThermometricData()->parent(), nullptr);
    for (const unsigned int id : {19U, 25U, 30U}) {
        // Checked first because an invalid QVariant also reads as false: the next line alone could
        // not tell a missing mapping from one that holds false.
        EXPECT_TRUE(controller.HasMapping(id)) << id;
        EXPECT_FALSE(controller.GetMappedValue(id).toBool()) << id;
    }
    // A status at its defaults: no window, nothing playing, no time, normal speed, the sound closed.
    const Reelpane::PlaybackStatusInfo status;
    // The tuple covers thirteen fields in one comparison. A field added to the status has to be
    // added on both sides, in the same place, to be covered.
    EXPECT_EQ(std::make_tuple(status.iWindowIndex, status.bPlaying, status.bReverse, status.bPaused,
                              status.bSingleFrame, status.bSync, status.bClipping, status.tmOSD,
                              status.iSpeedLevel, status.iReserved, status.bSoundOpen, status.usVolume,
                              status.szCameraGUID),
              std::make_tuple(-1, false, false, false, false, false, false, std::int64_t{-1}, 0, 0, false,
                              static_cast<unsigned short>(0), std::string()));
}

// The routine column of the event table: while the engine plays, is paused and steps, each kind leaves the
// mirror and the menu as the routine of its row does from the same start, and the kinds without a routine
// leave them as they were. A start or a switch of files finds the engine held or playing and keeps to it.
TEST_F(ControllerEvents, EachKindRunsTheMirrorRoutineOfItsRow) {
    // Events and routines run on this one object, so both start from the same engine state and a
    // difference can only come from the handling of the event.
    RoutineProbe probe(nullptr, true);
    enum class Routine { None, Wait, Running, Playing, Pause, SyncPause, Frame, Stop, Speed };
    // An empty function stands for a kind without a routine, so the same comparison serves there
    // too: the event has to leave the mirror exactly as the preset made it.
    const std::map<Routine, std::function<void()>> routines = {
        {Routine::None, [] {}},
        {Routine::Wait, [&] { probe.SetWaitPlayState(); }},
        {Routine::Running, [&] { probe.SetRunningState(); }},
        {Routine::Playing, [&] { probe.SetPlayingState(); }},
        {Routine::Pause, [&] { probe.SetPauseState(); }},
        {Routine::SyncPause, [&] { probe.SetSyncPauseState(); }},
        {Routine::Frame, [&] { probe.SetFrameState(); }},
        {Routine::Stop, [&] { probe.SetStopState(); }},
        {Routine::Speed, [&] { probe.RefreshSpeedState(); }},
    };
    std::map<int, Routine> rows;
    // Each kind starts without a routine and the loops below fill in the exceptions. What stays at
    // None is 0, 14 to 28 and 30 to 34, so those kinds are proved to change nothing and not merely
    // left out.
    for (int kind = 0; kind <= 34; ++kind) {
        rows[kind] = Routine::None;
    }
    for (const int kind : {1, 3}) {
        rows[kind] = Routine::Wait;
    }
    for (const int kind : {2, 4}) {
        rows[kind] = Routine::Running;
    }
    for (const int kind : {10, 13}) {
        rows[kind] = Routine::Playing;
    }
    for (const int kind : {5, 6, 7, 29}) {
        rows[kind] = Routine::Stop;
    }
    rows[8] = Routine::Pause;
    rows[9] = Routine::SyncPause;
    rows[11] = Routine::Speed;
    rows[12] = Routine::Frame;

    Reelpane::CPlaybackMenuManager menu(nullptr);
    menu.InitMenu(AllMenuItems());
    probe.SetPlaybackMenu(&menu);
    QWidget window;
    ASSERT_TRUE(BindOther(probe, window));
    // The spy is created before the start so that it cannot miss the signal. The rows need an
    // engine that really plays, hence the wait of up to three seconds.
    QSignalSpy started(&probe, &CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(probe.StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    // Every value and item on, so that whatever a routine turns off shows.
    const auto preset = [&] {
        for (unsigned int id = 1; id <= 50; ++id) {
            // An id without a mapping is passed over, so the preset touches only values that the
            // controller already keeps.
            if (probe.GetMappedValue(id).isValid()) {
                probe.SetMappedValue(id, true);
            }
        }
        // The loop counts from the first enumerator to the last and relies on the items between
        // them being numbered without gaps. An item placed outside this range would not be
        // compared.
        for (int item = Reelpane::PlaybackMenuBackPlay; item <= Reelpane::PlaybackMenuVCAConfig; ++item) {
            menu.SetActionVisible(item, true);
            menu.SetActionEnabled(item, true);
        }
    };
    // Writes the state as text: fifty digits for the values, a blank, then two characters per
    // item. An item that is shown but disabled gives "V-". An id without a mapping reads as 0, the
    // same as false.
    const auto mirror = [&] {
        std::string state;
        for (unsigned int id = 1; id <= 50; ++id) {
            state += probe.GetMappedValue(id).toBool() ? '1' : '0';
        }
        state += ' ';
        for (int item = Reelpane::PlaybackMenuBackPlay; item <= Reelpane::PlaybackMenuVCAConfig; ++item) {
            state += menu.IsActionVisible(item) ? 'V' : '-';
            // Qt disables an action when it is hidden, so the item is shown before its enabled
            // state is read; otherwise a hidden item would lose its own enabled state. Reading
            // thus changes the menu, which is why preset has to run before each use of mirror.
            menu.SetActionVisible(item, true);
            state += menu.IsActionEnabled(item) ? 'E' : '-';
        }
        return state;
    };
    // For each kind the event and its routine both start from the same preset, and the two
    // resulting texts have to match. With 35 kinds and three engine states this makes 105
    // comparisons, and the trace names the engine state and the kind of a failing one.
    const auto runRows = [&](const char* engine) {
        for (const auto& [kind, routine] : rows) {
            SCOPED_TRACE(std::string(engine) + ", kind " + std::to_string(kind));
            preset();
            emit probe.SignalPlaybackEvent(CPlaybackRemoteEvent(kind));
            // Read straight after the emit, with no turn of the event loop: the slot runs within
            // the emit.
            const std::string byEvent = mirror();
            preset();
            routines.at(routine)();
            EXPECT_EQ(byEvent, mirror());
        }
    };
    runRows("playing");
    ASSERT_TRUE(probe.Pause(true));
    runRows("paused");
    // The pause is ended before the step, so the third round starts from a playing engine and not
    // from a paused one.
    ASSERT_TRUE(probe.Pause(false));
    ASSERT_TRUE(probe.SingleFrame());
    runRows("stepping");
    EXPECT_TRUE(probe.IsFrame()) << "the events were the controller's alone, the engine kept its state";
}

// Each event kind while nothing plays: its signals, operation-log entries, notices and menu text, and
// every kind reaches the delegate at the end.
TEST_F(ControllerEvents, HandlesEveryKindAsItsTableSays) {
    // The names in emitted may stand in any order, since the test sorts them, while logs has to
    // follow the order of the entries. An item of 0 means that the kind sets no menu text.
    struct Row {
        int kind;
        QStringList emitted;
        std::vector<int> logs;
        int notices = 0;
        int item = 0; // the menu item whose text the kind sets, with that text
        const char* text = "";
    };
    const QStringList stopped = {"SignalPlayStateChanged", "SignalPlaybackStopped"};
    // The order of some rows counts. Kinds 15 and 16, 20 and 21, and 32 and 31 set opposite texts
    // on one item, so the second of each pair has to change what the first left there and cannot
    // pass on a text that was there from the start.
    const std::vector<Row> rows = {
        {0, {}, {}},
        {1, {}, {802}},
        {2, {"SignalPlayStateChanged", "SignalPlaybackStarted", "signalRefreshFisheye"}, {}},
        {3, {}, {}},
        {4, {"SignalPlayStateChanged", "SignalSwitchFile", "signalRefreshFisheye"}, {}},
        {5, stopped, {803}},
        {6, stopped, {803}},
        {7, stopped + QStringList{"signalCloseFisheye", "signalPlaybackException"}, {803}, 1},
        {8, {"SignalPlayStateChanged"}, {}},
        {9, {"SignalPlayStateChanged"}, {}},
        {10, {"SignalCancelPause", "SignalPlayStateChanged"}, {}},
        {11, {"SignalPlaySpeedChanged"}, {}},
        {12, {"SignalPlayStateChanged"}, {}},
        {13, {"SignalPlayStateChanged"}, {}},
        {14, {}, {}},
        {15, {"SignalRecordChanged"}, {}, 0, Reelpane::PlaybackMenuRecord, "StopRecording"},
        {16, {"SignalRecordChanged"}, {}, 0, Reelpane::PlaybackMenuRecord, "StartRecording"},
        {17, {}, {807, 808}, 1},
        {18, {}, {}, 1},
        {19, {}, {}, 1},
        {20, {}, {}, 0, Reelpane::PlaybackMenuAudio, "CloseVoice"},
        {21, {}, {}, 0, Reelpane::PlaybackMenuAudio, "AudioOn"},
        {22, {}, {}},
        {23, {}, {}},
        {24, {"SignalPictureSizeChanged"}, {}},
        {25, {}, {806}},
        {26, {}, {}},
        {27, {}, {}},
        {28, {"SignalPelorixPlayException", "signalInputStreamKey"}, {}},
        {29, stopped, {803}},
        {30, {"SignalPelorixStreamKeyInput", "signalInputStreamKey"}, {}},
        {32, {}, {}, 0, Reelpane::PlaybackMenuTemperature, "HideTemperatureInformation"},
        {31, {}, {}, 0, Reelpane::PlaybackMenuTemperature, "ShowTemperatureInformation"},
        {33, {"signalStateAnalyzeResult"}, {}},
        {34, {}, {}},
    };
    SignalLog log(m_controller);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        // Notices and log entries are compared as whole lists, so those of the row before have to
        // go first. The Take below likewise drops signals left over from before this event.
        CloseNotices();
        Glassmoor::CLocalLogManager::ClearEntries();
        (void)log.Take();
        emit m_controller->SignalPlaybackEvent(CPlaybackRemoteEvent(row.kind));
        QStringList expected = row.emitted;
        expected.sort();
        EXPECT_EQ(log.Take(), expected.join(QStringLiteral(", ")).toStdString());
        std::vector<int> logs;
        for (const auto& entry : Glassmoor::CLocalLogManager::GetEntries()) {
            logs.push_back(entry.iType);
        }
        EXPECT_EQ(logs, row.logs);
        EXPECT_EQ(NoticeTexts().size(), row.notices) << NoticeTexts().join(QLatin1Char('\n')).toStdString();
        if (row.item != 0) {
            EXPECT_EQ(m_menu->GetAction(row.item)->text(), QLatin1String(row.text));
        }
        // The delegate's list is not emptied between rows. The check of the last entry still holds
        // because no kind occurs twice in the table, so an old entry can never equal the expected
        // one.
        ASSERT_FALSE(m_delegate->kinds.empty());
        EXPECT_EQ(m_delegate->kinds.back(), row.kind);
    }
    // A synchronous pause is told only while the playback is synchronous.
    m_controller->SetSync(true);
    (void)log.Take();
    // The row for kind 9 above has SignalPlayStateChanged alone, because the controller was not
    // synchronous then. The same kind now brings SignalSyncPause as well.
    emit m_controller->SignalPlaybackEvent(CPlaybackRemoteEvent(Reelpane::PlaybackEventSyncPaused));
    EXPECT_EQ(log.Take(), "SignalPlayStateChanged, SignalSyncPause");
}

// The operations' rows of the signal table: binding, stopping, clearing and going away.
TEST_F(ControllerEvents, OperationsEmitTheSignalsOfTheirRows) {
    using C = CBaseCameraPlaybackController;
    // Each call makes fresh spies with counts of zero. Assigning the result to the old variable
    // drops the earlier spies and what they counted.
    const auto spies = [](C* controller) {
        std::map<std::string, std::unique_ptr<QSignalSpy>> spy;
        spy["params"] = std::make_unique<QSignalSpy>(controller, &C::SignalParamChanged);
        spy["clear"] = std::make_unique<QSignalSpy>(controller, &C::SignalAboutToClear);
        spy["fisheye"] = std::make_unique<QSignalSpy>(controller, &C::signalCloseFisheye);
        spy["state"] = std::make_unique<QSignalSpy>(controller, &C::SignalPlayStateChanged);
        return spy;
    };
    auto spy = spies(m_controller);
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
    EXPECT_EQ(spy["params"]->size(), 2) << "a successful bind tells of its parameters twice";
    QSignalSpy started(m_controller, &C::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    // Counting starts again here, so the parameter signals of the binding above do not enter the
    // check after Clear: the single one expected there covers both stops and the Clear.
    spy = spies(m_controller);
    m_controller->StopPlayback();
    EXPECT_EQ(spy["fisheye"]->size(), 1);
    EXPECT_EQ(spy["state"]->size(), 1);
    m_controller->StopPlayback();
    EXPECT_EQ(spy["fisheye"]->size(), 1) << "nothing plays, so nothing stops";
    m_controller->Clear();
    ASSERT_EQ(spy["clear"]->size(), 1);
    // The first index picks the emission and the second its argument.
    EXPECT_EQ((*spy["clear"])[0][0].value<std::string>(), m_camera.camera.szCameraGUID);
    EXPECT_EQ(spy["params"]->size(), 1);

    // Created on the heap so that it can be deleted while its spies live on. A QSignalSpy keeps
    // what it recorded after the sender is gone, which lets the test read the signals sent during
    // destruction.
    auto* other = new C(nullptr, true);
    QWidget otherWindow;
    ASSERT_TRUE(BindOther(*other, otherWindow));
    auto gone = spies(other);
    delete other;
    EXPECT_EQ(gone["clear"]->size(), 1);
    EXPECT_EQ(gone["params"]->size(), 1);
}

TEST_F(ControllerEvents, ShowsEachEngineErrorOnceExceptThoseThatALostSessionSilences) {
    // The field shown counts notices and exceptions counts signalPlaybackException. A silenced
    // error loses its notice but still sends the signal: {50, 2206} followed by {50, 1} gives one
    // notice and two signals.
    struct Case {
        std::vector<std::pair<int, int>> reports; // {0, code} stands for a report of that code without error
        int shown;
        int exceptions;
    };
    // A lost session (50, 2206) is shown and silences the (50, 1) and (50, 2) that follow it, until a start,
    // a plain stop or any other error; errors of module 62 are never shown.
    const std::vector<Case> cases = {
        {{{50, 2206}, {50, 1}}, 1, 2},
        {{{50, 2206}, {50, 3}, {50, 1}}, 3, 3},
        {{{62, 5}}, 0, 1},
        {{{50, 2206}, {50, 2}, {0, Reelwright::NotifyStopped}, {50, 1}}, 2, 3},
        {{{50, 2206}, {0, Reelwright::NotifyCompleted}, {50, 1}}, 2, 2},
        {{{50, 2206}, {0, Reelwright::NotifyVCACompleted}, {50, 2}}, 2, 2},
        {{{50, 2206}, {0, Reelwright::NotifyStarted}, {50, 1}}, 2, 2},
        {{{50, 2206}, {62, 5}, {50, 1}}, 2, 3},
        {{{50, 2206}, {50, 2206}, {50, 2}, {50, 1}}, 2, 4},
    };
    // The same controller serves all cases, so a silence may carry over from one to the next. That
    // cannot change a result, because each case opens with (50, 2206), which is shown in any
    // state, or with module 62, which is not shown in any.
    for (const Case& test : cases) {
        CloseNotices();
        QSignalSpy exceptions(m_controller, &CBaseCameraPlaybackController::signalPlaybackException);
        QSignalSpy stopped(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStopped);
        int stops = 0;
        for (const auto& [module, code] : test.reports) {
            if (module == 0) {
                Report(code);
            } else {
                Report(Reelwright::NotifyException, module, code);
            }
            // The condition as a whole is tested before the choice of 1 or 0, so every report but
            // a start counts as a stop. A lost session, a start and another error make two stops
            // out of three reports.
            stops += module != 0 || code != Reelwright::NotifyStarted ? 1 : 0;
        }
        // In the last case both lost sessions are shown while (50, 2) and (50, 1) are silent.
        // Silencing one error therefore does not use up the silence.
        EXPECT_EQ(FailureNotices(), test.shown) << NoticeTexts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(exceptions.size(), test.exceptions);
        EXPECT_EQ(stopped.size(), stops);
    }
}

// The standard failure message: the client's text for the error, after the name of the camera it concerns,
// under the operation's own text. A failed command names the bound camera and the engine's last error; a
// reported failure names the camera of its report and the report's own error pair.
TEST_F(ControllerEvents, EachFailureShowsItsErrorUnderItsOperationForItsCamera) {
    // Unlike the fixture's Report, this names a camera of its own, so a notice shows whether the
    // name came from the report or from the bound camera. The returned text is looked up by the
    // report's error pair and not written out here.
    const auto report = [this](int code, int module, int error) {
        Param param;
        param.iCode = code;
        param.iErrorModule = module;
        param.iErrorCode = error;
        param.struCameraInfo = m_camera.camera;
        param.struCameraInfo.szDisplayName = "Reported camera";
        m_controller->OnPlaybackObserverMessage(param);
        QCoreApplication::processEvents();
        return Glassmoor::CErrorInfoMgr::GetInstance()->GetErrorInfoByCode(module, error);
    };
    // This reads the engine's latest error, so it has to be called after the command that fails.
    // The rows do so by choosing between the two results only once the command has returned.
    const auto lastError = [] { return Glassmoor::CErrorInfoMgr::GetInstance()->GetErrorInfo(); };
    struct Row {
        const char* what;
        // A command that succeeds against expectation gives an empty text, which the assertion in
        // the loop catches before the notices are compared.
        std::function<QString()> fail; // fails and gives the error text to be shown
        const char* title;
        const char* camera;
    };
    const std::vector<Row> rows = {
        {"sound of a recording without", [&] { return m_controller->OpenSound() ? QString() : lastError(); },
         "OpeningSoundFailed", "Gate 1"},
        {"a file that is not bound",
         [&] { return m_controller->SetPlaybackByFile(9) ? QString() : lastError(); }, "PlaybackFailed",
         "Gate 1"},
        {"an engine error", [&] { return report(Reelwright::NotifyException, 50, 3); }, "PlaybackFailed",
         "Reported camera"},
        {"a failed clip", [&] { return report(Reelwright::NotifyClipFailed, 54, 9); }, "ClippingFailed",
         "Reported camera"},
        {"a clip that could not be written", [&] { return report(Reelwright::NotifyClipWriteFailed, 54, 7); },
         "ClippingFailed", "Reported camera"},
    };
    QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CloseNotices();
        const QString error = row.fail();
        ASSERT_FALSE(error.isEmpty());
        // The whole list is compared, so a second notice for the same failure would fail the test
        // as well.
        EXPECT_EQ(NoticeTexts(),
                  QStringList{QString::fromLatin1(row.title) + " | " + row.camera + ": " + error});
    }
}

TEST_F(ControllerEvents, SomeKindsReachOnlyTheDelegate) {
    QSignalSpy changed(m_controller, &CBaseCameraPlaybackController::SignalPlayStateChanged);
    for (const int code : std::initializer_list<int>{0, Reelwright::NotifyStreamLocated,
                                                     Reelwright::NotifyBufferChanged, 99}) {
        Report(code);
    }
    // Code 99 has no kind of its own and arrives as 0, the same as code 0. The other two become 14
    // and 22.
    EXPECT_EQ(m_delegate->kinds, (std::vector<int>{0, 14, 22, 0}));
    EXPECT_EQ(changed.size(), 0);
    EXPECT_TRUE(NoticeTexts().isEmpty());
}

TEST_F(ControllerEvents, ADelegateThatIsGoneIsSkippedAndTheFirstOneGoesWithTheController) {
    QSignalSpy stopped(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStopped);
    // The controller is not told of the deletion. It has to notice by itself, still handle the
    // report and then give null as its delegate.
    delete m_delegate;
    Report(Reelwright::NotifyStopped);
    EXPECT_EQ(stopped.size(), 1);
    EXPECT_EQ(m_controller->GetDelegate(), nullptr);

    auto* controller = new CBaseCameraPlaybackController(nullptr, false);
    // A QPointer turns null when its object is destroyed, so the last check can prove the deletion
    // without touching freed memory.
    const QPointer<QObject> first = controller->GetDelegate();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), controller);
    delete controller;
    EXPECT_EQ(first, nullptr);
}

TEST_F(ControllerEvents, ReportsRecordingSoundSpeedAndStateAnalysis) {
    QSignalSpy record(m_controller, &CBaseCameraPlaybackController::SignalRecordChanged);
    Report(Reelwright::NotifyClipStarted);
    EXPECT_EQ(m_menu->GetAction(Reelpane::PlaybackMenuRecord)->text(), QStringLiteral("StopRecording"));
    Report(Reelwright::NotifyClipStopped);
    EXPECT_EQ(m_menu->GetAction(Reelpane::PlaybackMenuRecord)->text(), QStringLiteral("StartRecording"));
    // One signal for each report: the first argument is true when the clip starts and false when
    // it stops.
    ASSERT_EQ(record.size(), 2);
    EXPECT_TRUE(record[0][0].toBool());
    EXPECT_FALSE(record[1][0].toBool());

    Report(Reelwright::NotifySoundOpened);
    EXPECT_EQ(m_menu->GetAction(Reelpane::PlaybackMenuAudio)->text(), QStringLiteral("CloseVoice"));
    Report(Reelwright::NotifySoundClosed);
    EXPECT_EQ(m_menu->GetAction(Reelpane::PlaybackMenuAudio)->text(), QStringLiteral("AudioOn"));

    QSignalSpy speed(m_controller, &CBaseCameraPlaybackController::SignalPlaySpeedChanged);
    Report(Reelwright::NotifySpeedChanged);
    EXPECT_EQ(speed.size(), 1);

    QSignalSpy analysis(m_controller, &CBaseCameraPlaybackController::signalStateAnalyzeResult);
    Param param;
    param.iCode = Reelwright::NotifyStateAnalysis;
    param.aiStateAnalysis = {1, 2, 3, 4, 5};
    m_controller->OnPlaybackObserverMessage(param);
    QCoreApplication::processEvents();
    ASSERT_EQ(analysis.size(), 1);
    const QByteArray bytes = analysis[0][0].toByteArray();
    // Five values of four bytes each make 20. They are copied out in the machine's own byte order,
    // and the last one is checked because it would be wrong if the size or the position of any
    // value before it were off.
    ASSERT_EQ(bytes.size(), 20);
    std::int32_t values[5];
    std::memcpy(values, bytes.constData(), sizeof(values));
    EXPECT_EQ(values[4], 5);

    QSignalSpy keyInput(m_controller, &CBaseCameraPlaybackController::SignalPelorixStreamKeyInput);
    QSignalSpy inputKey(m_controller, &CBaseCameraPlaybackController::signalInputStreamKey);
    Report(Reelwright::NotifyStreamKeyInput);
    EXPECT_EQ(keyInput.size(), 1);
    ASSERT_EQ(inputKey.size(), 1);
    // The second argument tells the two uses of this signal apart: it is false here and true when
    // a key is missing or rejected.
    EXPECT_FALSE(inputKey[0][1].toBool());
}

TEST_F(ControllerEvents, ASavedClipOrPictureIsShownListedAndLogged) {
    SavedFiles saved;
    // Set before the first report, since the controller passes saved files to the recorder of the
    // registered service.
    Reelpane::PlaybackServiceRegistry::Instance().SetSavedFileService(&saved);
    Param param;
    param.iCode = Reelwright::NotifyClipSaved;
    param.struCameraInfo = m_camera.camera;
    param.struFileInfo.szFilePath = "/clips/Gate 1_1.mp4";
    param.struFileInfo.tmStartTime = kRecordingStart;
    m_controller->OnPlaybackObserverMessage(param);
    QCoreApplication::processEvents();
    EXPECT_TRUE(HasNotice(QStringLiteral("/clips/Gate 1_1.mp4")));
    ASSERT_EQ(saved.recorder.clips.size(), 1U);
    // The name is the last part of the path. No text and no stop time were set, so the text is
    // empty and the stop time appears as its default of -1.
    EXPECT_EQ(saved.recorder.clips[0], m_camera.camera.szCameraGUID +
                                           "|dev-1|Gate 1_1.mp4|/clips/Gate 1_1.mp4||" +
                                           std::to_string(kRecordingStart) + "|-1");

    param.iCode = Reelwright::NotifyPictureSaved;
    // A path with backslashes is cut at the last one, so "shot.jpg" is the name here too. The
    // start time left in the reused report has no effect, as a picture is recorded without one.
    param.struFileInfo.szFilePath = "C:\\pictures\\shot.jpg";
    m_controller->OnPlaybackObserverMessage(param);
    QCoreApplication::processEvents();
    ASSERT_EQ(saved.recorder.pictures.size(), 1U);
    EXPECT_EQ(saved.recorder.pictures[0],
              m_camera.camera.szCameraGUID + "|dev-1|shot.jpg|C:\\pictures\\shot.jpg");

    const auto logs = Glassmoor::CLocalLogManager::GetEntries();
    // Two reports make three entries, because a saved clip writes two, 807 and 808, and a picture
    // writes one.
    ASSERT_EQ(logs.size(), 3U);
    EXPECT_EQ(logs[0].iType, 807);
    EXPECT_EQ(logs[0].szFirstText, "clip-listed");
    EXPECT_EQ(logs[1].iType, 808);
    EXPECT_EQ(logs[2].iType, 806);
    EXPECT_EQ(logs[2].szSecondText, "picture-listed");
    EXPECT_EQ(logs[2].szDeviceID, "dev-1");

    Report(Reelwright::NotifyClipFailed, 54, 9);
    EXPECT_TRUE(HasNotice(QStringLiteral("ClippingFailed")));
}

// Each entry in the client's order: a stopped or opened playback names the kept device and the event's
// camera; a saved clip or picture names a fresh device record and the controller's own camera.
TEST_F(ControllerEvents, EachOperationLogEntryNamesWhatItsTypeSays) {
    SavedFiles saved;
    Reelpane::PlaybackServiceRegistry::Instance().SetSavedFileService(&saved);
    // Changed after the binding, at which the controller kept "dev-1" with category 3. An entry
    // with "dev-fresh" and 9 therefore proves a new lookup, and one with the old values proves the
    // kept device.
    m_camera.device.szDeviceID = "dev-fresh";
    m_camera.device.iDeviceCategory = 9;
    Param param;
    // Each field differs from the bound camera's, so every entry shows which of the two it was
    // filled from.
    param.struCameraInfo.szCameraID = "event-cam";
    param.struCameraInfo.szDisplayName = "Event camera";
    param.struCameraInfo.szCameraGUID = "event-guid";
    param.struCameraInfo.szDeviceID = "event-dev";
    param.struFileInfo.szFilePath = "/saved/file";
    param.struFileInfo.szFileText = "listed as file";
    param.struFileInfo.tmStartTime = 42;
    param.struFileInfo.tmStopTime = 44;
    const std::int64_t before = QDateTime::currentSecsSinceEpoch();
    // The start of a clip writes no entry itself but sets the time from which the saved clip is
    // dated. It has to come before the save, or logs[2] would carry a time from before this test's
    // range.
    for (const int code :
         {Reelwright::NotifyOpening, Reelwright::NotifyStopped, Reelwright::NotifyClipStarted,
          Reelwright::NotifyClipSaved, Reelwright::NotifyPictureSaved}) {
        param.iCode = code;
        m_controller->OnPlaybackObserverMessage(param);
        QCoreApplication::processEvents();
    }
    const std::int64_t after = QDateTime::currentSecsSinceEpoch();
    using Entry = Glassmoor::CLocalLogManager::Entry;
    const std::string& guid = m_camera.camera.szCameraGUID;
    // The second value, the time, is left at 0 and is not compared in the loop. The one entry
    // whose time matters is checked afterwards against the clock.
    const std::vector<Entry> expected = {
        {802, 0, "dev-1", 3, "event-cam", "Event camera", 0, "event-guid", "", "", ""},
        {803, 0, "dev-1", 3, "event-cam", "Event camera", 0, "event-guid", "", "", ""},
        {807, 0, "dev-fresh", 9, "cam-1", "Gate 1", 0, guid, "clip-listed", "", ""},
        {808, 0, "dev-fresh", 9, "cam-1", "Gate 1", 0, guid, "clip-listed", "", ""},
        {806, 0, "dev-fresh", 9, "cam-1", "Gate 1", 0, guid, "", "picture-listed", ""},
    };
    const std::vector<Entry> logs = Glassmoor::CLocalLogManager::GetEntries();
    ASSERT_EQ(logs.size(), expected.size());
    for (std::size_t index = 0; index < logs.size(); ++index) {
        const Entry& log = logs[index];
        const Entry& want = expected[index];
        SCOPED_TRACE(want.iType);
        EXPECT_EQ(log.iType, want.iType);
        EXPECT_EQ(log.szDeviceID, want.szDeviceID);
        EXPECT_EQ(log.iDeviceCategory, want.iDeviceCategory);
        EXPECT_EQ(log.szCameraID, want.szCameraID);
        EXPECT_EQ(log.szCameraName, want.szCameraName);
        EXPECT_EQ(log.iElementType, want.iElementType);
        EXPECT_EQ(log.szCameraGUID, want.szCameraGUID);
        EXPECT_EQ(log.szFirstText, want.szFirstText);
        EXPECT_EQ(log.szSecondText, want.szSecondText);
        EXPECT_EQ(log.szThirdText, want.szThirdText);
    }
    // The clip's entry with a time is dated from the start of its recording.
    EXPECT_GE(logs[2].tmTime, before);
    EXPECT_LE(logs[2].tmTime, after);
    ASSERT_EQ(saved.recorder.clips.size(), 1U);
    EXPECT_EQ(saved.recorder.clips[0], "event-guid|event-dev|file|/saved/file|listed as file|42|44")
        << "the recorder hears of the event's camera";
    ASSERT_EQ(saved.recorder.pictures.size(), 1U);
    // The device is "dev-1" and not "dev-fresh": the recorder gets the device named by the camera,
    // while the log entry of the same picture names the one looked up anew.
    EXPECT_EQ(saved.recorder.pictures[0], guid + "|dev-1|file|/saved/file")
        << "and of the controller's camera for a picture";
    for (const std::int64_t time : saved.recorder.times) {
        EXPECT_GE(time, before);
        EXPECT_LE(time, after);
    }
}

// A saved clip's entry is dated from the start of its recording: the controller's construction at first,
// then the recording's start, and after a saved clip the moment it was logged.
TEST_F(ControllerEvents, ASavedClipIsDatedFromTheStartOfItsRecording) {
    using Clock = QDateTime;
    // The seconds around a step: the controller read its time somewhere between the two.
    struct Span {
        std::int64_t from = 0;
        std::int64_t to = 0;
        // Both ends belong to the span. The clock counts whole seconds, so a quick step often
        // begins and ends in the same one, and an open end would then hold nothing.
        bool holds(std::int64_t time) const { return from <= time && time <= to; }
    };
    const auto around = [](const auto& step) {
        Span span;
        span.from = Clock::currentSecsSinceEpoch();
        step();
        span.to = Clock::currentSecsSinceEpoch();
        return span;
    };
    // Lets the clock pass the end of a span, so that a time read after it is told apart from it.
    const auto pass = [](const Span& span) {
        // Two steps within one second would have the same time, and a wrong source could pass for
        // the right one. Since the clock moves in seconds, the wait normally ends within one.
        return QTest::qWaitFor([&span] { return Clock::currentSecsSinceEpoch() > span.to; }, 3000);
    };
    // An optional lets the construction happen inside the measured step while the controller
    // itself outlives it.
    std::optional<CBaseCameraPlaybackController> controller;
    const Span built = around([&controller] { controller.emplace(nullptr, true); });
    QWidget window;
    ASSERT_TRUE(BindOther(*controller, window));
    const auto report = [&controller, this](int code) {
        Param param;
        param.iCode = code;
        param.struCameraInfo = m_camera.camera;
        controller->OnPlaybackObserverMessage(param);
        QCoreApplication::processEvents();
    };
    // The time of the dated entry of a clip saved now, and the span it was saved in.
    const auto saveClip = [&] {
        // The log is emptied so that the first entry is the one of this clip.
        Glassmoor::CLocalLogManager::ClearEntries();
        const Span saved = around([&report] { report(Reelwright::NotifyClipSaved); });
        const auto logs = Glassmoor::CLocalLogManager::GetEntries();
        // The dated entry, type 807, has to come first. If it does not, or if there is no entry,
        // the time is -1, which lies in no span and so fails the caller's check.
        return std::pair{logs.empty() || logs.front().iType != 807 ? std::int64_t{-1} : logs.front().tmTime,
                         saved};
    };
    ASSERT_TRUE(pass(built));
    auto [since, saved] = saveClip();
    EXPECT_TRUE(built.holds(since)) << "dated from the construction, not " << since;
    ASSERT_TRUE(pass(saved));
    // With made-up seconds: built at 100, first clip saved at 101 and dated 100; recording started
    // at 102, clip saved at 103 and dated 102. The next clip, saved at 104 with no new recording,
    // is dated 103, the moment of the save before it.
    const Span recorded = around([&report] { report(Reelwright::NotifyClipStarted); });
    ASSERT_TRUE(pass(recorded));
    std::tie(since, saved) = saveClip();
    EXPECT_TRUE(recorded.holds(since)) << "dated from the start of the recording, not " << since;
    ASSERT_TRUE(pass(saved));
    // Copied because the next line overwrites the span with that of the new clip.
    const Span before = saved;
    std::tie(since, saved) = saveClip();
    EXPECT_TRUE(before.holds(since)) << "dated from the clip saved before, not " << since;
    CloseNotices();
}

TEST_F(ControllerEvents, AStreamKeyIsAskedForOnlyWhenMissingOrRejected) {
    QSignalSpy exception(m_controller, &CBaseCameraPlaybackController::SignalPelorixPlayException);
    QSignalSpy inputKey(m_controller, &CBaseCameraPlaybackController::signalInputStreamKey);
    Report(Reelwright::NotifyStreamKeyNeeded);
    ASSERT_EQ(exception.size(), 1) << "a channel without a key needs one, the device is not asked";
    EXPECT_EQ(exception[0][0].toInt(), 65);
    EXPECT_EQ(exception[0][1].toInt(), 104);
    ASSERT_EQ(inputKey.size(), 1);
    EXPECT_TRUE(inputKey[0][1].toBool());

    // The channel's key only has to be present. The key that gets checked is the device's, which
    // is why this one may differ from it and still be accepted below.
    m_camera.channel.szStreamKey = "protected";
    m_camera.firstLogin = 7;
    Gauntry::NetworkCap capability;
    capability.bCheckInfo = true;
    // The answers are stored under login 7, the same number as in firstLogin, because they are
    // looked up by login.
    Gauntry::ConfigCapXML::SetNetworkAnswer(7, capability);
    Gauntry::ConfigCapXML::SetDeviceStreamKey(7, "the device's key");
    m_camera.device.szStreamKey = "the device's key";
    Report(Reelwright::NotifyStreamKeyNeeded);
    EXPECT_EQ(exception.size(), 1) << "the right key is accepted";
    m_camera.device.szStreamKey = "an old key";
    Report(Reelwright::NotifyStreamKeyNeeded);
    EXPECT_EQ(exception.size(), 2) << "a rejected key is asked for again";

    // Only a device that checks keys and rejects this one asks for it; any other failure asks nothing.
    Gauntry::ConfigCapXML::SetDeviceStreamKey(7, std::nullopt);
    Report(Reelwright::NotifyStreamKeyNeeded);
    EXPECT_EQ(exception.size(), 2) << "a check that fails for another reason";
    Gauntry::ConfigCapXML::SetDeviceStreamKey(7, "the device's key");
    capability.bCheckInfo = false;
    Gauntry::ConfigCapXML::SetNetworkAnswer(7, capability);
    Report(Reelwright::NotifyStreamKeyNeeded);
    EXPECT_EQ(exception.size(), 2) << "a device that checks no keys";
    Gauntry::ConfigCapXML::SetNetworkAnswer(7, std::nullopt);
    Report(Reelwright::NotifyStreamKeyNeeded);
    EXPECT_EQ(exception.size(), 2) << "a device that does not answer";
    // Still in step with the exceptions: one for the missing key and one for the rejected key.
    EXPECT_EQ(inputKey.size(), 2);
}

TEST_F(ControllerEvents, AnOpeningReversePlaybackHoldsTheReverseListUntilItStops) {
    Reelpane::CBaseCameraPlaybackController other(nullptr, true);
    QWidget otherWindow;
    ASSERT_TRUE(BindOther(other, otherWindow));
    // A reverse playback leaves the list when it stops, and when it fails.
    for (const int end : {Reelwright::NotifyStopped, Reelwright::NotifyException}) {
        SCOPED_TRACE(end);
        QSignalSpy exception(m_controller, &CBaseCameraPlaybackController::signalPlaybackException);
        // The reverse flag of the report is what enters this playback in the shared list. That
        // list then makes the other controller's start fail, although the other controller plays
        // nothing.
        Report(Reelwright::NotifyOpening, 4, 0, true);
        EXPECT_TRUE(Reelpane::CPlaybackAbilityManager::Instance()->HasPlayback());
        EXPECT_FALSE(other.StartReversePlayback(-1, false));
        EXPECT_TRUE(HasNotice(QStringLiteral("NoMoreCameraCanBeAllowedForReversePlayback")));
        // The refusal's notice is closed so that the count of failure notices below sees only the
        // one from the error.
        CloseNotices();
        if (end == Reelwright::NotifyException) {
            Report(end, 50, 3, true);
            EXPECT_EQ(exception.size(), 1);
            EXPECT_EQ(FailureNotices(), 1);
        } else {
            Report(end, 4, 0, true);
        }
        EXPECT_FALSE(Reelpane::CPlaybackAbilityManager::Instance()->HasPlayback());
        EXPECT_TRUE(other.StartReversePlayback(-1, false));
        // The other controller now holds the place and has to give it back, or the second round
        // would not begin with an empty list.
        other.StopPlayback();
        EXPECT_FALSE(Reelpane::CPlaybackAbilityManager::Instance()->HasPlayback());
        CloseNotices();
    }
}

TEST_F(ControllerEvents, ClearKeepsTheEngineAndItsObserverForNewFiles) {
    QSignalSpy aboutToClear(m_controller, &CBaseCameraPlaybackController::SignalAboutToClear);
    m_controller->Clear();
    // The second call finds the camera already dropped, yet its signal still carries the GUID. The
    // controller therefore keeps the GUID through a Clear.
    m_controller->Clear();
    ASSERT_EQ(aboutToClear.size(), 2);
    EXPECT_EQ(aboutToClear[1][0].value<std::string>(), m_camera.camera.szCameraGUID);
    EXPECT_EQ(m_controller->GetCamera(), nullptr);
    EXPECT_TRUE(m_controller->GetPlayback()->HasObserver(m_controller));
    // Nothing registers the observer again, so the started signal below shows that the one kept
    // from before still brings the engine's reports.
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
    QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    EXPECT_TRUE(started.wait(3000));
}

// A QObject base lets a holder find out that the object is gone, which the last step of the test
// relies on.
class Related : public QObject, public Reelpane::IPlaybackRelated {
public:
    // Both objects write into the test's one list, and this shows the order in which they were
    // cleared. The list has to outlive them.
    explicit Related(std::vector<std::string>& cleared, std::string name)
        : m_cleared(cleared), m_name(std::move(name)) {}
    void ClearRelated() override { m_cleared.push_back(m_name); }

private:
    std::vector<std::string>& m_cleared;
    std::string m_name;
};

TEST(SearchController, ClearsItsRelatedObjectsWhenAskedSecondFirst) {
    Reelpane::CBaseCameraWithSearchController controller(nullptr, false);
    for (const char* name : {"Reelpane::CBaseCameraPlaybackController", "Reelwright::CPlaybackObserver",
                             "CPlaybackAbility", "CPlaybackPermission", "CPlaybackString",
                             "Quilvane::CDataObjectMapper", "Reelpane::CAbstractPlaybackController"}) {
        // The cast goes by the name as text and gives null for a name the class does not declare,
        // so a renamed class or a dropped base is found only at run time, here.
        EXPECT_NE(controller.qt_metacast(name), nullptr) << name;
    }
    std::vector<std::string> cleared;
    auto first = std::make_unique<Related>(cleared, "first");
    auto second = std::make_unique<Related>(cleared, "second");
    controller.SetFirstRelated(first.get());
    controller.SetSecondRelated(second.get());
    // With false the related objects are left alone, so the list has to stay empty.
    controller.Clear(false);
    EXPECT_TRUE(cleared.empty());
    controller.Clear(true);
    EXPECT_EQ(cleared, (std::vector<std::string>{"second", "first"}));
    // The object is deleted while the controller still has it set. The next Clear has to pass over
    // it and go on to the first one.
    second.reset();
    controller.Clear(true);
    EXPECT_EQ(cleared.back(), "first") << "a related object that is gone is skipped";
}

} // namespace

} // namespace reelpanetest
