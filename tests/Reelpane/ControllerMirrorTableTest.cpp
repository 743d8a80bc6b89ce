/*
 * Runs a controller's refresh routines one at a time and compares the mapped ids, the menu items
 * and the emitted signals with a second statement of the rules, held in Model. RunTable builds a
 * new MirrorController for a combination of case, ability set and menu, and ReachState drives it
 * by starting, pausing, stepping or stopping playback until the case's state holds. Preset then
 * writes one value everywhere, Read gathers the state into Flags, and a Model built from both runs
 * beside the real routine. The order counts: sync is set before the preset, the preset before the
 * spies, and the items are checked last because checking one also shows it.
 */
#include "PlaybackFixture.h"
#include "Reelpane/controller/Playback/Base/PlaybackMirrorId.h"

#include <QSignalSpy>

#include <array>
#include <functional>
#include <map>

// The state mirror whole: every refresh routine in every engine state it serves, with the abilities all
// on, all off and in sets that tell each ability from every other, with and without a bound menu, starting
// from every value false and from every value true. The expected values are the routines' rules written out
// on their own, not taken from the code.

namespace reelpanetest {

namespace {

using namespace Reelpane;

// Items are numbered from 1, so the arrays in Model have kItems + 1 slots and slot 0 stays unused.
constexpr int kItems = 33;
// Only ids listed here are preset and checked, so an id that a routine starts to write has to be
// added. No routine in Model writes 41 or 42, so both are expected to keep their preset value.
constexpr std::array<unsigned int, 26> kIds = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                               15, 16, 17, 18, 19, 20, 25, 26, 30, 31, 40, 41, 42};

// The item that an id is bound to, and whether it drives "enabled" (else "visible"); 0 for none.
std::pair<int, bool> BoundItem(unsigned int id) {
    static const std::map<unsigned int, int> kPairs = {{1, 1},  {3, 2},  {5, 3},  {7, 4},  {9, 8},
                                                       {11, 7}, {15, 5}, {17, 6}, {41, 15}};
    // Id 40 stands apart from the pairs: it drives the enabled state of item 24, and no id drives
    // that item's visibility.
    if (id == 40) {
        return {24, true};
    }
    // Ids come in pairs, the odd one for enabled and the even one after it for visible. Id 15
    // finds key 15 and gives item 5, enabled; id 16 is looked up as 15 and gives item 5, visible.
    // Id 13 has no key and gives item 0, so it changes no item.
    const unsigned int odd = id % 2 == 1 ? id : id - 1;
    const auto pair = kPairs.find(odd);
    return pair == kPairs.end() ? std::pair<int, bool>{0, false}
                                : std::pair<int, bool>{pair->second, id == odd};
}

// What the routines read: the sync flag, the abilities, and the engine's state.
struct Flags {
    bool S = false;
    bool R = false, T = false, X = false, M = false, L = false, I = false, C = false;
    bool playing = false, rev = false, seq = false, conv = false, paused = false, frame = false;
    bool enabled = false;
    int speed = 0;
    bool menu = true;
    bool src8 = false; // the stream's source is a narrow one
    bool sky = false;  // the Skyglint flag of the start
    bool P = false;    // the cloud session flag
};

// The mirror and the menu as the rules leave them.
class Model {
public:
    // Starts from the same preset that the real controller and menu were given, so a cell that a
    // rule leaves alone is expected to keep that preset.
    Model(bool preset, const Flags& flags) : f(flags) {
        for (const unsigned int id : kIds) {
            ids[id] = preset;
        }
        E.fill(preset);
        V.fill(preset);
    }

    // The id changes whether or not a menu is bound; its item follows only with a menu. One call
    // can thus change two cells, and a later En or Vi on the same item overrides the item but not
    // the id.
    void Id(unsigned int id, bool value) {
        ids[id] = value;
        const auto [item, enabled] = BoundItem(id);
        if (item != 0 && f.menu) {
            (enabled ? E : V)[static_cast<std::size_t>(item)] = value;
        }
    }
    // Without a menu this does nothing, so routines may call it and Vi before they test for a menu
    // themselves.
    void En(std::initializer_list<int> items, bool value) {
        for (const int item : items) {
            if (f.menu) {
                E[static_cast<std::size_t>(item)] = value;
            }
        }
    }
    void Vi(std::initializer_list<int> items, bool value) {
        for (const int item : items) {
            if (f.menu) {
                V[static_cast<std::size_t>(item)] = value;
            }
        }
    }

    void Speed() {
        // With nothing playing, the speed controls are switched off but ids 16 and 18 and the
        // visibility of items 5 and 6 are not touched; callers that need those set do it
        // themselves.
        if (!f.playing) {
            Id(13, false), Id(15, false), Id(17, false);
            En({5, 6}, false);
            return;
        }
        const bool shown = !(f.S || f.C);
        Id(16, shown), Id(18, shown);
        Vi({5, 6}, shown);
        // Still pictures keep the visibility just set and lose the use of the controls, whatever
        // the speed is.
        if (f.paused || f.frame) {
            Id(13, false), Id(15, false), Id(17, false);
            En({5, 6}, false);
            return;
        }
        // A cloud session leaves the speed controls that would be usable as they were.
        if (!f.P) {
            Id(13, true);
        }
        // The limits depend on the source. At speed 3 a narrow source is at its top, so id 15 goes
        // off and 17 on; any other source at speed 3 is between -4 and 4, so both go on.
        const int top = f.src8 ? 3 : 4;
        const int bottom = f.src8 ? 0 : -4;
        if (f.speed == top) {
            Id(15, false), En({5}, false);
            // At a limit, the control that can go no further is switched off even in a cloud
            // session; only switching the other one on is skipped, which leaves it at its preset.
            if (!f.P) {
                Id(17, true), En({6}, true);
            }
        } else if (f.speed == bottom) {
            if (!f.P) {
                Id(15, true), En({5}, true);
            }
            Id(17, false), En({6}, false);
        } else if (!f.P) {
            Id(15, true), Id(17, true);
            En({5, 6}, true);
        }
    }
    void Tag() {
        Vi({10}, f.T);
        En({10, 13}, true);
        En({11, 12}, f.playing);
    }
    void Stop() {
        // Does nothing during playback, so when Init calls it then, only Init's own writes take
        // effect.
        if (f.playing) {
            return;
        }
        Id(1, f.enabled), Id(2, !f.S && f.R), Id(3, f.enabled), Id(4, true);
        for (const unsigned int id : {5, 6, 7, 9, 10, 11, 12, 19, 25, 30}) {
            Id(id, false);
        }
        Id(16, !(f.S || f.C)), Id(18, !(f.S || f.C));
        // Without a menu the routine ends before Speed and id 40, so ids 13, 15, 17 and 40 keep
        // their earlier values.
        if (!f.menu) {
            return;
        }
        Vi({1}, !f.S && f.R), En({1}, f.enabled), Vi({2}, true), En({2}, f.enabled);
        En({7, 8}, false), Vi({5, 6}, !(f.S || f.C)), Vi({3}, false), En({3, 4}, false);
        En({30, 31, 32}, false), Vi({14}, f.X), En({14}, f.enabled && !f.S);
        // Playing is false by this point, so this takes the first branch of Speed and clears ids
        // 13, 15 and 17 with items 5 and 6.
        Speed();
        En({9, 15, 11, 12, 16, 17, 18, 21, 19, 20, 22}, false);
        Id(40, false);
        En({25, 26, 27, 29}, false);
    }
    void Init() {
        // Stop goes first because the lines below override part of it: ids 1 and 3 follow the
        // enabled flag there and are false here.
        Stop();
        Id(1, false), Id(2, !f.S && f.R), Id(3, false), Id(4, true);
        // Item 1's visibility is written twice, first through id 2 and then here from R alone; the
        // later write counts. These calls do nothing without a menu, so no early return is needed.
        Vi({1}, f.R), En({1}, false), Vi({2}, true), En({2}, false), Vi({14}, f.X), En({14, 23}, false);
        Vi({10}, true), En({10}, false), Vi({26}, true), En({26}, false), Vi({27}, f.sky), En({27}, false);
        Vi({22}, !f.src8), Vi({23}, !f.C), En({29}, false);
        ++initSignals, ++changedSignals;
    }
    void Ready() {
        // Counted before the test for a menu, since the signals are expected with or without one.
        ++readySignals, ++changedSignals;
        Id(1, true), Id(2, !f.S && f.R), Id(3, true), Id(4, true), Id(6, false), Id(8, true);
        Id(10, !f.S), Id(12, false), Id(16, !(f.S || f.C)), Id(18, !(f.S || f.C));
        Id(19, false), Id(20, f.M), Id(25, false), Id(26, f.L), Id(30, false), Id(31, f.I);
        if (!f.menu) {
            return;
        }
        Vi({1}, !f.S && f.R), En({1, 2}, true), Vi({2}, true);
        // Tag sets item 10 by T and enables items 11 and 12 only during playback, so in a ready
        // state that is not playing they end up disabled.
        Tag();
        Vi({3, 7}, false), Vi({4}, true), Vi({8}, !f.S), Vi({5, 6}, !(f.S || f.C));
        Vi({30}, f.M), Vi({31}, f.L), Vi({32}, f.I), En({30, 31, 32}, false);
        Vi({14}, f.X), En({14}, true);
        Vi({9, 15, 16, 17, 18, 21, 19, 20, 24, 28}, true);
        Vi({10}, f.T), En({10, 23}, true), Vi({26}, true), En({26}, false), Vi({27}, f.sky), En({27}, false);
        Vi({22}, !f.src8), Vi({23}, !f.C), En({29}, true);
    }
    // Reads no flag except the menu one, so its result is the same in any engine state and with
    // any abilities.
    void Wait() {
        Id(1, false), Id(3, false), Id(5, false), Id(7, true), Id(9, false), Id(11, false);
        Id(13, false), Id(15, false), Id(17, false), Id(40, false);
        En({1, 14}, false), En({4}, true), En({8, 7, 5, 6, 2, 3}, false), En({23}, true);
        // Id 40 was set false above, which disabled item 24. This enables the item again, so id
        // and item are meant to differ here; moving this line before the id would lose that.
        En({10, 26, 27}, false), En({24}, true);
    }
    void Playing() {
        if (!f.playing) {
            return;
        }
        // The speed is reported ahead of the menu test, so one report is expected per run during
        // playback, even without a menu.
        speeds.push_back(f.speed);
        const bool S = f.S;
        // Under sync, ids 1, 3, 9 and 11 are left as they were, while the even ids below are
        // written false. In plain forward playback without sync, id 1 is true and id 3 false; a
        // transcoded one has id 3 true as well.
        if (!S) {
            Id(1, f.seq), Id(3, !f.seq || f.conv), Id(9, f.seq), Id(11, f.rev);
        }
        Id(2, !S && f.seq && f.R && !f.conv), Id(4, !S && (!f.seq || f.conv));
        Id(5, true), Id(6, !S), Id(7, true), Id(10, !S && f.seq), Id(12, !S && f.rev);
        Id(19, f.M), Id(25, f.L), Id(30, f.I);
        if (!S) {
            Vi({1}, f.seq && f.R && !f.conv), En({1}, f.seq);
            Vi({2}, !f.seq || f.conv), En({2}, !f.seq || f.conv);
            Vi({7}, f.rev), En({7}, f.rev), Vi({8}, f.seq), En({8}, f.seq);
        } else {
            Vi({1, 2, 7, 8}, false);
        }
        Vi({14}, !f.conv && f.X), En({14}, !f.conv);
        Vi({3}, !S), En({3}, true);
        // Without a menu, Speed and id 40 are skipped, so ids 13, 15 to 18 and 40 keep their
        // earlier values.
        if (!f.menu) {
            return;
        }
        En({4}, true), En({30}, f.M), En({31}, f.L), En({32}, f.I);
        Speed();
        En({9, 15, 11, 12, 16, 17, 18, 21, 19, 20}, true);
        Vi({22}, !f.src8), En({22}, true);
        Id(40, !f.rev);
        En({25}, false), Vi({26}, true), En({26}, true), Vi({27}, f.sky), En({27}, true);
        En({29}, f.M || f.L || f.I);
        Tag();
    }
    // The ids shared by Pause and Frame. The two arguments go to ids 9 and 11, and through them to
    // items 8 and 7 if a menu is bound.
    void Still(bool frameEnabled, bool reverseEnabled) {
        Id(1, true), Id(2, !f.S && f.R), Id(3, true), Id(4, true), Id(5, false), Id(6, false), Id(7, true);
        Id(9, frameEnabled), Id(11, reverseEnabled);
    }
    void StillMenu(bool frameEnabled, bool reverseEnabled) {
        Vi({1}, !f.S && f.R), En({1, 2}, true), Vi({2}, true), Vi({3}, false), En({3}, false), En({4}, true);
        En({8}, frameEnabled), En({7}, reverseEnabled);
        En({9, 15, 16, 17, 18, 21, 19, 20}, true), Vi({22}, !f.src8), En({22}, true);
    }
    void Pause() {
        if (!f.paused) {
            return;
        }
        // A pause turns both directions off, whichever way the playback ran; Frame below leaves
        // one of them on.
        Still(false, false);
        // Returning here skips Speed, so ids 13, 15 and 17 keep their values in a pause without a
        // menu. Frame has no such return and clears them in either case.
        if (!f.menu) {
            return;
        }
        StillMenu(false, false);
        Vi({14}, f.X), En({14}, !f.S);
        Speed();
    }
    void Frame() {
        if (!f.frame) {
            return;
        }
        // One direction stays usable, the one being played: a forward frame gives id 9 true and id
        // 11 false, a reverse frame the opposite.
        Still(!f.rev, f.rev);
        Speed();
        StillMenu(!f.rev, f.rev);
    }
    void SyncPause() {
        // Acts only under sync, which is why RunTable switches sync on before it runs this
        // routine.
        if (!f.S) {
            return;
        }
        Id(2, false), Id(4, false), Id(6, false), Id(7, true);
        Vi({1, 2, 3}, false), En({4}, true), Vi({14}, false);
    }
    // S already holds the new value, true, so Speed hides items 5 and 6 during playback. Without a
    // menu Speed is not reached, and ids 16 and 18 stay as they were.
    void SyncOn() {
        ++changedSignals;
        Id(2, false), Id(4, !f.playing), Id(6, false), Id(12, false), Id(10, false);
        if (!f.menu) {
            return;
        }
        Vi({1}, false), Vi({2}, !f.playing), Vi({8, 7, 3}, false);
        Speed();
        En({26, 27}, false);
    }
    void SyncOff() {
        ++changedSignals;
        // The narrower states are tested first, since Speed allows a paused or single frame state
        // while playing is also true. Testing playing first would then pick Playing for a paused
        // stream.
        if (f.frame) {
            Frame();
        } else if (f.paused) {
            Pause();
        } else if (f.playing) {
            Playing();
        } else if (f.enabled) {
            // Ready and Init count a change signal of their own, so switching sync off through
            // either of them expects two, while the other branches expect one.
            Ready();
        } else {
            Init();
        }
        // These come after the chosen routine because they override it. Without files, Init leaves
        // ids 10 false and items 26 and 27 disabled, and the lines from here on turn them on.
        Id(2, f.R), Id(10, true);
        if (!f.menu) {
            return;
        }
        Vi({8}, true), Vi({1}, f.R);
        Speed();
        En({26, 27}, true);
    }

    Flags f;
    // The signals that the routines end with, and the speed levels that they report.
    int initSignals = 0;
    int readySignals = 0;
    int changedSignals = 0;
    std::vector<int> speeds;
    std::map<unsigned int, bool> ids;
    // The enabled state as it was given, also for an item that is hidden; the check combines it
    // with V to get what the menu reports.
    std::array<bool, kItems + 1> E{};
    std::array<bool, kItems + 1> V{};
};

// The controller with its refresh routines within reach.
class MirrorController : public CBaseCameraPlaybackController {
public:
    using CBaseCameraPlaybackController::CBaseCameraPlaybackController;
    using CBaseCameraPlaybackController::SetFrameState;
    using CBaseCameraPlaybackController::SetInitPlayState;
    using CBaseCameraPlaybackController::SetPauseState;
    using CBaseCameraPlaybackController::SetPlayingState;
    using CBaseCameraPlaybackController::SetReadyPlayState;
    using CBaseCameraPlaybackController::SetStopState;
    using CBaseCameraPlaybackController::SetSyncPauseState;
    using CBaseCameraPlaybackController::SetWaitPlayState;
};

// The first eight call a routine of the same kind directly; SyncOn and SyncOff go through SetSync.
enum class Routine { Init, Ready, Wait, Playing, Pause, Frame, Stop, SyncPause, SyncOn, SyncOff };

// How a case brings the engine into its state.
enum class Reach { Nothing, Bound, Forward, Reverse, Transcoded, Fastest, Slowest, Stopped };

// Pause and step are applied after the playback has started and any speed has been set, so they
// have no effect with Nothing or Bound.
struct Case {
    const char* name;
    Reach reach;
    bool pause;
    bool step;
    Routine routine;
};

// The abilities that a case gives the controller, one bit each.
enum Ability : unsigned {
    AbilityR = 1U << 0, // reverse playback
    AbilityT = 1U << 1, // tags
    AbilityX = 1U << 2, // transcoding
    AbilityM = 1U << 3, // motion detection
    AbilityL = 1U << 4, // traversing plane
    AbilityI = 1U << 5, // intrusion
    AbilityC = 1U << 6, // a cloud device
};
constexpr unsigned kNoAbility = 0;
// Seven bits, 0 to 6. An ability added above needs a wider value here and a place in the sets
// below.
constexpr unsigned kEveryAbility = 0x7F;
// Numbering the abilities 1 to 7 in the order above, each set holds those whose number has one bit: no
// two abilities are in the same sets, so an item that follows the wrong ability differs in one of them.
constexpr std::array<unsigned, 3> kTellingAbilities = {AbilityR | AbilityX | AbilityL | AbilityC,
                                                       AbilityT | AbilityX | AbilityI | AbilityC,
                                                       AbilityM | AbilityL | AbilityI | AbilityC};

// The camera's device and stream, which the routines read besides the abilities.
struct Device {
    const char* name;
    bool narrowPanoramic; // a panoramic device whose stream comes from a narrow source
    bool cloud;           // a cloud device, played through a session of its own
};

class ControllerMirrorTable : public PlaybackFixture {
protected:
    // Asks the fixture for AllMenuItems, since the table writes and reads items 1 to kItems
    // directly.
    QList<PlaybackMenuId> MenuItems() const override { return AllMenuItems(); }

    void SetUp() override {
        PlaybackFixture::SetUp();
        // Drops the fixture's own controller; RunTable builds the ones that the table drives.
        delete m_controller.data();
    }

    void TearDown() override {
        // The controller goes before the fixture's host, window, menu and camera, which it was
        // given. If none was built the pointer is null, and deleting null does nothing.
        delete m_mirror.data();
        PlaybackFixture::TearDown();
    }

    bool ReachState(const Case& test, const Device& device) {
        // The camera is shared by the cases, so the fields are written for each one, zeros
        // included; otherwise a cloud run would keep the panoramic settings of the run before it.
        m_camera.device.iDeviceType = device.narrowPanoramic ? PlaybackDevice::Skyglint : 0;
        m_camera.stream.iSourceCode = device.narrowPanoramic ? 8 : 0;
        m_camera.device.iDeviceKind = device.cloud ? PlaybackDevice::Pelorix : 0;
        if (test.reach == Reach::Nothing) {
            return true;
        }
        // The recording runs 60 past its start, which lets the reverse case begin at 30, in the
        // middle.
        Reelwright::CPlaybackFile* file =
            m_files.CreatePlaybackFile(&m_camera, kRecordingStart, kRecordingStart + 60);
        if (!m_mirror->SetParams(&m_camera, {file}, false, false)) {
            return false;
        }
        // The spy is connected before the start, but its wait counts only signals that arrive
        // while it waits. The start therefore has to report through the event loop; otherwise the
        // wait runs for 3000 ms and the case fails.
        QSignalSpy started(m_mirror, &CBaseCameraPlaybackController::SignalPlaybackStarted);
        bool ok = true;
        switch (test.reach) {
        case Reach::Nothing:
        case Reach::Bound:
            return true;
        case Reach::Forward:
        case Reach::Fastest:
        case Reach::Slowest:
        case Reach::Stopped:
            ok = m_mirror->StartPlayback(-1, true);
            break;
        case Reach::Reverse:
            ok = m_mirror->StartReversePlayback(kRecordingStart + 30, false);
            break;
        case Reach::Transcoded:
            ok = m_mirror->StartConvertPlayback(19, 23, 0, -1);
            break;
        }
        if (!ok || !started.wait(3000)) {
            return false;
        }
        // The speed has to land exactly on a limit, because Model::Speed compares for equality
        // with limits that it writes out for itself.
        if (test.reach == Reach::Fastest || test.reach == Reach::Slowest) {
            // A narrow source plays from normal speed up to 8 times.
            const int top = device.narrowPanoramic ? 3 : Reelwright::CBasePlayback::kFastestSpeed;
            const int bottom = device.narrowPanoramic ? 0 : Reelwright::CBasePlayback::kSlowestSpeed;
            ok = m_mirror->SetSpeedTo(test.reach == Reach::Fastest ? top : bottom);
        }
        if (test.pause) {
            ok = ok && m_mirror->Pause(true);
        }
        if (test.step) {
            ok = ok && m_mirror->SingleFrame();
        }
        // After a stop the files are still bound and a forward start has taken place, so Read
        // still sets src8, sky and P for this case.
        if (test.reach == Reach::Stopped) {
            m_mirror->StopPlayback();
        }
        // Let the engine's reports of the change pass before the routine is run alone.
        QTest::qWait(100);
        return ok;
    }

    // Device and ability flags come from the case, while the engine's state is asked from the
    // controller. The model thus judges the state that was really reached, not the one that the
    // case is named after.
    Flags Read(const Case& test, const Device& device, unsigned abilities, bool menu) const {
        Flags flags;
        // The stream is known once files are bound; the Skyglint and cloud session flags once a playback
        // was started forwards.
        const bool started = test.reach == Reach::Forward || test.reach == Reach::Fastest ||
                             test.reach == Reach::Slowest || test.reach == Reach::Stopped;
        // A reverse case on the narrow device has src8 true but sky false, because files were
        // bound without a forward start.
        flags.src8 = device.narrowPanoramic && test.reach != Reach::Nothing;
        flags.sky = device.narrowPanoramic && started;
        flags.P = device.cloud && started;
        flags.R = (abilities & AbilityR) != 0;
        flags.T = (abilities & AbilityT) != 0;
        flags.X = (abilities & AbilityX) != 0;
        flags.M = (abilities & AbilityM) != 0;
        flags.L = (abilities & AbilityL) != 0;
        flags.I = (abilities & AbilityI) != 0;
        flags.C = (abilities & AbilityC) != 0;
        flags.S = m_mirror->IsSync();
        flags.playing = m_mirror->IsPlaybacking();
        flags.rev = m_mirror->IsReversePlaybacking();
        flags.seq = m_mirror->IsSequencePlaybacking();
        flags.conv = m_mirror->IsConvertPlaybacking();
        flags.paused = m_mirror->IsPause();
        flags.frame = m_mirror->IsFrame();
        flags.enabled = m_mirror->IsEnable();
        flags.speed = m_mirror->GetPlaybackSpeed();
        flags.menu = menu;
        return flags;
    }

    // Writes straight to the menu even when the controller has none bound, so a routine that
    // touched an item then would show up as a difference. Ids and items get the same value, so the
    // bindings between them cannot disturb the preset.
    void Preset(bool value) {
        for (int item = 1; item <= kItems; ++item) {
            m_menu->SetActionEnabled(item, value);
            m_menu->SetActionVisible(item, value);
        }
        for (const unsigned int id : kIds) {
            m_mirror->SetMappedValue(id, value);
        }
    }

    void RunTable(const Device& device, const std::vector<unsigned>& abilitySets);

    // Clears itself when the controller is deleted, so deleting through it again is harmless.
    QPointer<MirrorController> m_mirror;
};

// Runs 20 cases for each ability set, with and without a menu and from both presets. Five sets
// give 200 controllers and 400 routine runs.
void ControllerMirrorTable::RunTable(const Device& device, const std::vector<unsigned>& abilitySets) {
    const std::vector<Case> cases = {
        {"no files", Reach::Nothing, false, false, Routine::Init},
        {"ready", Reach::Bound, false, false, Routine::Ready},
        {"playing forward", Reach::Forward, false, false, Routine::Playing},
        {"playing reverse", Reach::Reverse, false, false, Routine::Playing},
        {"playing transcoded", Reach::Transcoded, false, false, Routine::Playing},
        {"fastest", Reach::Fastest, false, false, Routine::Playing},
        {"slowest", Reach::Slowest, false, false, Routine::Playing},
        {"paused forward", Reach::Forward, true, false, Routine::Pause},
        {"paused reverse", Reach::Reverse, true, false, Routine::Pause},
        {"single frame forward", Reach::Forward, false, true, Routine::Frame},
        {"single frame reverse", Reach::Reverse, false, true, Routine::Frame},
        {"stopped", Reach::Stopped, false, false, Routine::Stop},
        {"wait", Reach::Forward, false, false, Routine::Wait},
        {"sync pause", Reach::Forward, false, false, Routine::SyncPause},
        {"sync on while playing", Reach::Forward, false, false, Routine::SyncOn},
        {"sync off while playing", Reach::Forward, false, false, Routine::SyncOff},
        {"sync off while paused", Reach::Forward, true, false, Routine::SyncOff},
        {"sync on when ready", Reach::Bound, false, false, Routine::SyncOn},
        {"sync off when ready", Reach::Bound, false, false, Routine::SyncOff},
        {"sync off without files", Reach::Nothing, false, false, Routine::SyncOff},
    };
    for (const Case& test : cases) {
        for (const unsigned abilities : abilitySets) {
            for (const bool menu : {true, false}) {
                // Names the combination in any failure below; the first telling set, for example,
                // is printed as 0x55.
                SCOPED_TRACE(std::string(device.name) + ", " + test.name + ", abilities 0x" +
                             QString::number(abilities, 16).toStdString() +
                             (menu ? ", menu bound" : ", no menu"));
                // A new controller for each combination keeps the abilities, sync and playback of
                // the last one from leaking in. The menu is shared and is reset by Preset instead.
                delete m_mirror.data();
                m_mirror = new MirrorController(m_host, true);
                m_mirror->SetPlayWindow(m_window);
                if (menu) {
                    m_mirror->SetPlaybackMenu(m_menu);
                }
                // A failed assertion returns from this function only, not from the test that
                // called it, so callers have to ask HasFailure before they go on.
                ASSERT_TRUE(ReachState(test, device));
                // Set after the state is reached, so the playback starts before this set is given
                // and the routine alone shows its effect.
                CPlaybackAbility::AbilitySnapshot snapshot;
                snapshot.bReversePlayback = (abilities & AbilityR) != 0;
                snapshot.bTag = (abilities & AbilityT) != 0;
                snapshot.bTranscoding = (abilities & AbilityX) != 0;
                snapshot.bMotionDetection = (abilities & AbilityM) != 0;
                snapshot.bTraversingPlane = (abilities & AbilityL) != 0;
                snapshot.bIntrusionDetection = (abilities & AbilityI) != 0;
                m_mirror->SetAbilitySnapshot(snapshot);
                // The C flag is given apart from the device, so a cloud session is also run with C
                // off.
                m_mirror->SetPelorixDevice((abilities & AbilityC) != 0);
                // Both starting values are needed. If a routine forgot to set an id to false, the
                // run from false would still pass and only the run from true would fail.
                for (const bool preset : {false, true}) {
                    SCOPED_TRACE(preset ? "from all true" : "from all false");
                    const bool syncBefore =
                        test.routine == Routine::SyncPause || test.routine == Routine::SyncOff;
                    // This has to come before Preset, since changing sync refreshes ids and items,
                    // and before the spies, which would otherwise count its signals.
                    m_mirror->SetSync(syncBefore);
                    Preset(preset);
                    // Read sees sync as it was before the routine. For the two sync routines the
                    // rules work on the new value, so S is replaced.
                    Flags flags = Read(test, device, abilities, menu);
                    if (test.routine == Routine::SyncOn || test.routine == Routine::SyncOff) {
                        flags.S = test.routine == Routine::SyncOn;
                    }
                    Model expected(preset, flags);
                    // Created only now, so they hold the signals of this one routine and none from
                    // reaching the state.
                    QSignalSpy init(m_mirror, &CBaseCameraPlaybackController::SignalInitPlayState);
                    QSignalSpy ready(m_mirror, &CBaseCameraPlaybackController::SignalReadyPlayState);
                    QSignalSpy changed(m_mirror, &CBaseCameraPlaybackController::SignalPlayStateChanged);
                    QSignalSpy speed(m_mirror, &CBaseCameraPlaybackController::SignalPlaySpeedChanged);
                    switch (test.routine) {
                    case Routine::Init:
                        m_mirror->SetInitPlayState();
                        expected.Init();
                        break;
                    case Routine::Ready:
                        m_mirror->SetReadyPlayState();
                        expected.Ready();
                        break;
                    case Routine::Wait:
                        m_mirror->SetWaitPlayState();
                        expected.Wait();
                        break;
                    case Routine::Playing:
                        m_mirror->SetPlayingState();
                        expected.Playing();
                        break;
                    case Routine::Pause:
                        m_mirror->SetPauseState();
                        expected.Pause();
                        break;
                    case Routine::Frame:
                        m_mirror->SetFrameState();
                        expected.Frame();
                        break;
                    case Routine::Stop:
                        m_mirror->SetStopState();
                        expected.Stop();
                        break;
                    case Routine::SyncPause:
                        m_mirror->SetSyncPauseState();
                        expected.SyncPause();
                        break;
                    case Routine::SyncOn:
                        m_mirror->SetSync(true);
                        expected.SyncOn();
                        break;
                    case Routine::SyncOff:
                        m_mirror->SetSync(false);
                        expected.SyncOff();
                        break;
                    }
                    EXPECT_EQ(init.size(), expected.initSignals);
                    EXPECT_EQ(ready.size(), expected.readySignals);
                    EXPECT_EQ(changed.size(), expected.changedSignals);
                    std::vector<int> speeds;
                    for (const QList<QVariant>& arguments : speed) {
                        speeds.push_back(arguments.at(0).toInt());
                    }
                    // Compared as lists, so an extra report, a missing one and a wrong level all
                    // fail.
                    EXPECT_EQ(speeds, expected.speeds);
                    for (const unsigned int id : kIds) {
                        EXPECT_EQ(m_mirror->GetMappedValue(id).toBool(), expected.ids[id]) << "id " << id;
                    }
                    for (int item = 1; item <= kItems; ++item) {
                        const auto index = static_cast<std::size_t>(item);
                        // Visibility is read first, because the loop shows the item further down.
                        // An item given enabled but hidden reads disabled at first and enabled
                        // once shown. Preset undoes the showing before the next run.
                        EXPECT_EQ(m_menu->IsActionVisible(item), expected.V[index]) << "V" << item;
                        // Qt reads a hidden action as disabled and keeps the enabled state it was given
                        // until it is shown, so the item is shown to read that state.
                        EXPECT_EQ(m_menu->IsActionEnabled(item), expected.E[index] && expected.V[index])
                            << "E" << item << " as shown";
                        m_menu->SetActionVisible(item, true);
                        EXPECT_EQ(m_menu->IsActionEnabled(item), expected.E[index]) << "E" << item;
                    }
                }
                // Stops after the first failing combination, once both presets have run, so one
                // broken rule does not repeat through the rest of the table.
                if (HasFailure()) {
                    return;
                }
            }
        }
    }
}

TEST_F(ControllerMirrorTable, EveryRoutineSetsEveryIdAndItemAsItsRulesSay) {
    std::vector<unsigned> abilitySets = {kNoAbility, kEveryAbility};
    // With these, each ability leaves its own trace: M, number 4, is on in the third set only, X,
    // number 3, in the first two, and C, number 7, in all three.
    abilitySets.insert(abilitySets.end(), kTellingAbilities.begin(), kTellingAbilities.end());
    RunTable({"a plain device", false, false}, abilitySets);
}

// A narrow source moves the speed range and hides recording, a panoramic device shows its view, and a
// cloud session leaves the speed controls to its device.
TEST_F(ControllerMirrorTable, ANarrowPanoramicSourceAndACloudSessionChangeTheirCells) {
    RunTable({"a narrow panoramic source", true, false}, {kNoAbility, kEveryAbility});
    // The cloud device is run only if the narrow source passed, since RunTable returns early on
    // failure and would otherwise stop again after its first combination.
    if (!HasFailure()) {
        RunTable({"a cloud device", false, true}, {kNoAbility, kEveryAbility});
    }
}

} // namespace

} // namespace reelpanetest
