/*
 * Tests the playback bar alone, with no player behind it: the tests set state, speed and sound
 * through the bar's own methods, as a player would, operate its controls, and check the child
 * widgets and the signals that come out. The widgets are found by object name, and the bar renames
 * some of them as it changes, so a test that causes a rename keeps a pointer taken beforehand.
 * Clicks on pause, resume and single frame change the bar at once, while speed and sound wait for
 * the player's answer. The volume slider sits in a pop-up window of the sound button.
 */
#include "Patrolvista/ui/Public/AlarmPopup/PlayBtnFrame.h"

#include "Patrolvista/ui/Public/AlarmPopup/VolumeButton.h"
#include "Patrolvista/ui/Public/AlarmPopup/VolumeWidget.h"
#include "Quilvane/Label.h"
#include "Quilvane/Slider.h"
#include "support/UiFixture.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QMetaMethod>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using Patrolvue::CPlayBtnFrame;
using Patrolvue::CVolumeButton;
using Patrolvue::CVolumeWidget;

// Gives each test a new bar in its own window, still in its starting state, with pointers to the
// sound button, its pop-up and the slider.
class PlayBtnFrameTest : public uitest::UiTest {
protected:
    // May be called again within a test: it replaces the bar and renews the three pointers, which
    // would otherwise refer to parts of the old one.
    void SetUp() override {
        m_bar = std::make_unique<CPlayBtnFrame>();
        m_bar->resize(600, 32);
        m_bar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_bar.get()));
        // Found while the button still has its first name; setSoundOpened renames it, and this
        // lookup would then return null.
        m_volume = m_bar->findChild<CVolumeButton*>(QStringLiteral("m_pBtnVolumnCtrl"));
        ASSERT_NE(m_volume, nullptr);
        m_popup = m_volume->volumeWidget();
        m_slider = m_popup->findChild<Quilvane::CSlider*>(QStringLiteral("m_pVolumeSlider"));
        ASSERT_NE(m_slider, nullptr);
    }

    // A wrong name is reported and gives null. Shown and Enabled use the result at once, so give
    // them only names that the bar has at that moment.
    QAbstractButton* Button(const char* name) const {
        auto* button = m_bar->findChild<QAbstractButton*>(QLatin1String(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }
    // isVisible also depends on the parents, so this says something about the button only while
    // the bar itself is shown.
    bool Shown(const char* name) const { return Button(name)->isVisible(); }
    bool Enabled(const char* name) const { return Button(name)->isEnabled(); }
    QString Speed() const { return m_bar->findChild<QLabel*>(QStringLiteral("m_pLabelSpeed"))->text(); }
    // Found by type and not by name, because the name changes with the sound state.
    QAbstractButton* SoundButton() const { return m_popup->findChild<QAbstractButton*>(); }

    std::unique_ptr<CPlayBtnFrame> m_bar;
    CVolumeButton* m_volume = nullptr;
    CVolumeWidget* m_popup = nullptr;
    Quilvane::CSlider* m_slider = nullptr;
};

// Walks one bar through idle, ready, playing, a refused state and back to ready.
TEST_F(PlayBtnFrameTest, StartsIdleAndFollowsThePlayersStates) {
    EXPECT_EQ(m_bar->height(), 32);
    EXPECT_TRUE(Shown("m_pBtnPlay"));
    EXPECT_FALSE(Enabled("m_pBtnPlay"));
    for (const char* name :
         {"m_pBtnPause", "m_pBtnFrame", "m_pBtnSlower", "m_pBtnFaster", "m_pBtnVolumnCtrl"}) {
        EXPECT_FALSE(Enabled(name)) << name;
    }
    EXPECT_FALSE(Shown("m_pBtnStop"));
    EXPECT_FALSE(Shown("m_pBtnEnlarge"));
    EXPECT_EQ(Speed(), QStringLiteral("1x"));

    ASSERT_TRUE(m_bar->setPlayState(CPlayBtnFrame::PlayStateReady));
    EXPECT_TRUE(Enabled("m_pBtnPlay"));
    EXPECT_FALSE(Enabled("m_pBtnFrame"));

    // Level 5 reads "4x". Set before playing starts, it shows that playing leaves the speed alone,
    // while the return to ready below puts it back to "1x".
    m_bar->setSpeedLevel(5);
    ASSERT_TRUE(m_bar->setPlayState(CPlayBtnFrame::PlayStatePlaying));
    EXPECT_FALSE(Shown("m_pBtnPlay"));
    EXPECT_TRUE(Shown("m_pBtnPause"));
    EXPECT_EQ(Speed(), QStringLiteral("4x")) << "playing keeps the speed";

    // 3 is none of the bar's states: the call returns false and the playing buttons stay as they
    // are.
    EXPECT_FALSE(m_bar->setPlayState(3));
    EXPECT_TRUE(Shown("m_pBtnPause"));
    EXPECT_TRUE(Enabled("m_pBtnFrame"));

    ASSERT_TRUE(m_bar->setPlayState(CPlayBtnFrame::PlayStateReady));
    EXPECT_EQ(Speed(), QStringLiteral("1x"));
    EXPECT_FALSE(Shown("m_pBtnPause"));
}

// The bar's controls, each with its size and its tool tip, in every state the player sets; the stop and
// maximise buttons never show.
TEST_F(PlayBtnFrameTest, EachControlHasItsSizeAndToolTipAndStopAndMaximiseNeverShow) {
    // Translates with the context of the bar's class, so the comparison holds in whichever
    // language is installed.
    const auto translated = [](const char* key) {
        return QCoreApplication::translate("Patrolvue::CPlayBtnFrame", key);
    };
    const struct {
        const char* name;
        QSize size;
        const char* toolTip;
    } controls[] = {
        {"m_pBtnPlay", {24, 24}, "PlayVideo"},     {"m_pBtnNormal", {24, 24}, "PlayVideo"},
        {"m_pBtnPause", {24, 24}, "Pause"},        {"m_pBtnStop", {24, 24}, "Stop"},
        {"m_pBtnFrame", {24, 24}, "SingleFrame"},  {"m_pBtnSlower", {24, 24}, "SlowForward"},
        {"m_pBtnFaster", {24, 24}, "FastForward"}, {"m_pBtnEnlarge", {24, 24}, "Zoom-in"},
        {"m_pBtnVolumnCtrl", {24, 24}, "AudioOn"},
    };
    for (const auto& control : controls) {
        SCOPED_TRACE(control.name);
        QAbstractButton* button = Button(control.name);
        ASSERT_NE(button, nullptr);
        // Equal minimum and maximum sizes fix the button's size. Unlike the current size, they can
        // be checked on hidden buttons, which the layout does not arrange.
        EXPECT_EQ(button->minimumSize(), control.size);
        EXPECT_EQ(button->maximumSize(), control.size);
        EXPECT_EQ(button->toolTip(), translated(control.toolTip));
    }
    auto* speed = m_bar->findChild<QLabel*>(QStringLiteral("m_pLabelSpeed"));
    EXPECT_EQ(speed->size(), QSize(48, 24));
    EXPECT_EQ(speed->alignment(), Qt::AlignCenter);

    // click() does nothing on a disabled button, so the clicks count only in the playing state,
    // where pause changes the bar's buttons by itself.
    for (const int state :
         {CPlayBtnFrame::PlayStateReady, CPlayBtnFrame::PlayStatePlaying, CPlayBtnFrame::PlayStateIdle}) {
        ASSERT_TRUE(m_bar->setPlayState(state));
        Button("m_pBtnPause")->click();
        Button("m_pBtnFrame")->click();
        EXPECT_FALSE(Shown("m_pBtnStop")) << state;
        EXPECT_FALSE(Shown("m_pBtnEnlarge")) << state;
    }
}

// The bar's parts from left to right, each with its share of the width: a blank edge, the sound button, a
// gap, the playback buttons, a gap, the maximise button and a blank edge; the playback buttons each with
// an equal share.
TEST_F(PlayBtnFrameTest, ThePartsSitInTheirOrderWithTheirShares) {
    // Lists a layout's items in order with their stretch factors. An item without a widget is
    // recorded as "stretch".
    const auto items = [](const QBoxLayout* layout) {
        QList<std::pair<QString, int>> found;
        for (int i = 0; i < layout->count(); ++i) {
            const QWidget* widget = layout->itemAt(i)->widget();
            found.append(
                {widget != nullptr ? widget->objectName() : QStringLiteral("stretch"), layout->stretch(i)});
        }
        return found;
    };
    const auto* back = m_bar->findChild<QWidget*>(QStringLiteral("m_pWidgetBack"));
    const auto* mid = m_bar->findChild<QWidget*>(QStringLiteral("m_pMidBtnFrame"));
    ASSERT_TRUE(back != nullptr && mid != nullptr);
    ASSERT_EQ(back->parentWidget(), m_bar.get());
    ASSERT_EQ(mid->parentWidget(), back);
    // The factors are shares, not pixels: they add up to 388, of which the playback buttons have
    // 184. A hidden widget gets no room, so the stored factors are compared instead of positions
    // on screen.
    const QList<std::pair<QString, int>> backParts = {
        {"stretch", 8},  {"m_pBtnVolumnCtrl", 24}, {"stretch", 70}, {"m_pMidBtnFrame", 184},
        {"stretch", 70}, {"m_pBtnEnlarge", 24},    {"stretch", 8},
    };
    // The speed label has the same share as a button, although its size is 48 wide against their
    // 24.
    const QList<std::pair<QString, int>> midParts = {
        {"m_pBtnPlay", 24},   {"m_pBtnPause", 24},   {"m_pBtnNormal", 24}, {"m_pBtnFrame", 24},
        {"m_pBtnSlower", 24}, {"m_pLabelSpeed", 24}, {"m_pBtnFaster", 24},
    };
    EXPECT_EQ(items(qobject_cast<QBoxLayout*>(back->layout())), backParts);
    EXPECT_EQ(items(qobject_cast<QBoxLayout*>(mid->layout())), midParts);
}

// What the bar shows of a player's state: which playback buttons stand and which controls can be used.
struct BarLook {
    bool playShown;
    bool playEnabled;
    bool normalShown;
    bool pauseShown;
    bool controlsEnabled; // resume, pause, stop, single frame, slower, faster and sound alike
    QString speed;

    // The defaulted comparison takes in each field, also one added later; PrintTo has to be
    // extended by hand.
    bool operator==(const BarLook&) const = default;
};

// GoogleTest finds this by the argument's namespace and uses it when a comparison fails, so it has
// to stay in the namespace of BarLook.
void PrintTo(const BarLook& look, std::ostream* out) {
    *out << "play " << look.playShown << "/" << look.playEnabled << ", resume " << look.normalShown
         << ", pause " << look.pauseShown << ", controls " << look.controlsEnabled << ", "
         << look.speed.toStdString();
}

// Tries all nine pairs of an earlier and a later state, the same state twice included, and from
// each state two values that are no state.
TEST_F(PlayBtnFrameTest, EachPlayStateShowsItsButtonsWhicheverStateCameBefore) {
    const auto look = [this] {
        const QList<bool> enabled = {Enabled("m_pBtnNormal"),    Enabled("m_pBtnPause"),
                                     Enabled("m_pBtnStop"),      Enabled("m_pBtnFrame"),
                                     Enabled("m_pBtnSlower"),    Enabled("m_pBtnFaster"),
                                     Enabled("m_pBtnVolumnCtrl")};
        // The seven controls must be all usable or all locked; only then can the first of them
        // stand for the rest in the result.
        EXPECT_TRUE(enabled.count(true) == 0 || enabled.count(false) == 0) << "the controls go together";
        return BarLook{Shown("m_pBtnPlay"),  Enabled("m_pBtnPlay"), Shown("m_pBtnNormal"),
                       Shown("m_pBtnPause"), enabled.front(),       Speed()};
    };
    // Idle and ready go back to 1x; playing keeps the speed that the player set before ("4x").
    const std::map<int, BarLook> expected = {
        {CPlayBtnFrame::PlayStateIdle, {true, false, false, false, false, QStringLiteral("1x")}},
        {CPlayBtnFrame::PlayStateReady, {true, true, false, false, false, QStringLiteral("1x")}},
        {CPlayBtnFrame::PlayStatePlaying, {false, false, false, true, true, QStringLiteral("4x")}},
    };
    for (const int before :
         {CPlayBtnFrame::PlayStateIdle, CPlayBtnFrame::PlayStateReady, CPlayBtnFrame::PlayStatePlaying}) {
        for (const auto& [state, stateLook] : expected) {
            SCOPED_TRACE(testing::Message() << "from " << before << " to " << state);
            ASSERT_TRUE(m_bar->setPlayState(before));
            // Set after the earlier state, which may itself reset the speed. The target state thus
            // always starts from "4x", and a missing reset to "1x" would show.
            m_bar->setSpeedLevel(5);
            EXPECT_TRUE(m_bar->setPlayState(state));
            EXPECT_EQ(look(), stateLook);
        }
        // Any other state is refused and changes nothing.
        for (const int other : {3, -1}) {
            SCOPED_TRACE(testing::Message() << "from " << before << " to " << other);
            ASSERT_TRUE(m_bar->setPlayState(before));
            // Taken after the earlier state is set and before the refused call, so the comparison
            // covers just that call.
            const BarLook kept = look();
            EXPECT_FALSE(m_bar->setPlayState(other));
            EXPECT_EQ(look(), kept);
        }
    }
}

// A speed level with what the bar shows for it: whether the slower and faster buttons can be used,
// and the label's text.
struct SpeedCase {
    int level;
    bool slower;
    bool faster;
    const char* text;
};

// Each level doubles the speed, with level 3 as "1x": level 0 is "1/8x" and level 6 is "8x". The
// order of the cases matters: 7 and -1 lie outside the range, lock both buttons and leave the
// label alone, so they still show the "8x" of level 6 before them.
TEST_F(PlayBtnFrameTest, SpeedLevelsAndTheirLimits) {
    ASSERT_TRUE(m_bar->setPlayState(CPlayBtnFrame::PlayStatePlaying));
    const SpeedCase cases[] = {
        {0, false, true, "1/8x"}, {1, true, true, "1/4x"}, {2, true, true, "1/2x"},
        {3, true, true, "1x"},    {4, true, true, "2x"},   {5, true, true, "4x"},
        {6, true, false, "8x"},   {7, false, false, "8x"}, {-1, false, false, "8x"},
    };
    for (const SpeedCase& c : cases) {
        m_bar->setSpeedLevel(c.level);
        EXPECT_EQ(Enabled("m_pBtnSlower"), c.slower) << c.level;
        EXPECT_EQ(Enabled("m_pBtnFaster"), c.faster) << c.level;
        EXPECT_EQ(Speed(), QLatin1String(c.text)) << c.level;
    }
    // Past the fastest level both buttons lock and the level stays.
    m_bar->setSpeedLevel(6);
    // From level 6 this asks for level 7, which is out of range.
    m_bar->speedUp();
    EXPECT_FALSE(Enabled("m_pBtnSlower"));
    EXPECT_FALSE(Enabled("m_pBtnFaster"));
    // One step down from 6 gives level 5, "4x". Had speedUp moved the level to 7, the label would
    // now read "8x".
    m_bar->speedDown();
    EXPECT_EQ(Speed(), QStringLiteral("4x"));
    // Playing unlocks both, even at the slowest level.
    m_bar->setSpeedLevel(0);
    // The bar is already playing, so setting the same state again is enough to unlock them.
    ASSERT_TRUE(m_bar->setPlayState(CPlayBtnFrame::PlayStatePlaying));
    EXPECT_TRUE(Enabled("m_pBtnSlower"));
    EXPECT_TRUE(Enabled("m_pBtnFaster"));
}

// The bar answers pause, resume and single frame itself, without waiting for a call from the
// player; a click on faster only sends its signal.
TEST_F(PlayBtnFrameTest, PauseResumeAndSingleFrameChangeTheBarOnTheSpot) {
    QSignalSpy paused(m_bar.get(), &CPlayBtnFrame::SignalBtnPauseClicked);
    QSignalSpy resumed(m_bar.get(), &CPlayBtnFrame::SignalBtnNormalClicked);
    QSignalSpy stepped(m_bar.get(), &CPlayBtnFrame::SignalBtnFrameClicked);
    QSignalSpy faster(m_bar.get(), &CPlayBtnFrame::SignalBtnFasterClicked);
    ASSERT_TRUE(m_bar->setPlayState(CPlayBtnFrame::PlayStatePlaying));
    QTest::mouseClick(Button("m_pBtnFaster"), Qt::LeftButton);
    EXPECT_EQ(faster.count(), 1);
    EXPECT_EQ(Speed(), QStringLiteral("1x")) << "the player answers a click, not the bar";

    QTest::mouseClick(Button("m_pBtnPause"), Qt::LeftButton);
    EXPECT_EQ(paused.count(), 1);
    EXPECT_TRUE(Shown("m_pBtnNormal"));
    EXPECT_FALSE(Shown("m_pBtnPause"));
    EXPECT_FALSE(Enabled("m_pBtnFrame")) << "a paused clip is resumed before it steps";
    EXPECT_FALSE(Enabled("m_pBtnSlower"));

    // Resuming brings back the pause button and unlocks what the pause had locked.
    QTest::mouseClick(Button("m_pBtnNormal"), Qt::LeftButton);
    EXPECT_EQ(resumed.count(), 1);
    EXPECT_TRUE(Shown("m_pBtnPause"));
    EXPECT_FALSE(Shown("m_pBtnNormal"));
    EXPECT_TRUE(Enabled("m_pBtnFrame"));

    // Raised to "4x" first, because the step's return to "1x" could not be seen from "1x".
    m_bar->setSpeedLevel(5);
    QTest::mouseClick(Button("m_pBtnFrame"), Qt::LeftButton);
    EXPECT_EQ(stepped.count(), 1);
    EXPECT_TRUE(Shown("m_pBtnNormal"));
    EXPECT_EQ(Speed(), QStringLiteral("1x"));
    // A step leaves the resume button showing, as a pause does, but the slower button stays
    // usable.
    EXPECT_TRUE(Enabled("m_pBtnSlower"));
}

// Each control of the bar reaches the player through its own signal of the bar, and through no other.
TEST_F(PlayBtnFrameTest, EachControlReachesThePlayerByItsOwnSignal) {
    // QMetaMethod lets signals with different parameters share one table. The names are only keys
    // of this test, matched with Control::signal below.
    const std::vector<std::pair<const char*, QMetaMethod>> signalsOfTheBar = {
        {"play", QMetaMethod::fromSignal(&CPlayBtnFrame::SignalBtnPlayClicked)},
        {"resume", QMetaMethod::fromSignal(&CPlayBtnFrame::SignalBtnNormalClicked)},
        {"pause", QMetaMethod::fromSignal(&CPlayBtnFrame::SignalBtnPauseClicked)},
        {"stop", QMetaMethod::fromSignal(&CPlayBtnFrame::SignalBtnStopClicked)},
        {"frame", QMetaMethod::fromSignal(&CPlayBtnFrame::SignalBtnFrameClicked)},
        {"slower", QMetaMethod::fromSignal(&CPlayBtnFrame::SignalBtnSlowerClicked)},
        {"faster", QMetaMethod::fromSignal(&CPlayBtnFrame::SignalBtnFasterClicked)},
        {"max", QMetaMethod::fromSignal(&CPlayBtnFrame::signalBtnMaxClicked)},
        {"volume", QMetaMethod::fromSignal(&CPlayBtnFrame::SignalVolumeValueChanged)},
        {"sound", QMetaMethod::fromSignal(&CPlayBtnFrame::SignalSoundOpened)},
    };
    // One way to operate the bar, with the one signal that must follow and the arguments it must
    // carry.
    struct Control {
        const char* name;
        int state; // the state in which the control can be used
        std::function<void()> use;
        const char* signal;
        QVariantList arguments;
    };
    // The button is looked up when the returned function runs, not when the table is built, so it
    // belongs to the bar that SetUp has made in the meantime. The functions for volume and sound
    // read their members equally late.
    const auto click = [this](const char* name) { return [this, name] { Button(name)->click(); }; };
    // click() needs an enabled button, not a visible one. So resume can be tried in the playing
    // state, where it is hidden, and so can stop and maximise, which never show.
    const Control controls[] = {
        {"m_pBtnPlay", CPlayBtnFrame::PlayStateReady, click("m_pBtnPlay"), "play", {}},
        {"m_pBtnNormal", CPlayBtnFrame::PlayStatePlaying, click("m_pBtnNormal"), "resume", {}},
        {"m_pBtnPause", CPlayBtnFrame::PlayStatePlaying, click("m_pBtnPause"), "pause", {}},
        {"m_pBtnStop", CPlayBtnFrame::PlayStatePlaying, click("m_pBtnStop"), "stop", {}},
        {"m_pBtnFrame", CPlayBtnFrame::PlayStatePlaying, click("m_pBtnFrame"), "frame", {}},
        {"m_pBtnSlower", CPlayBtnFrame::PlayStatePlaying, click("m_pBtnSlower"), "slower", {}},
        {"m_pBtnFaster", CPlayBtnFrame::PlayStatePlaying, click("m_pBtnFaster"), "faster", {}},
        {"m_pBtnEnlarge", CPlayBtnFrame::PlayStateIdle, click("m_pBtnEnlarge"), "max", {true}},
        {"the sound button's volume",
         CPlayBtnFrame::PlayStatePlaying,
         [this] { emit m_volume->SignalVolumeValueChanged(40000); },
         "volume",
         {40000}},
        {"the sound button's pop-up",
         CPlayBtnFrame::PlayStatePlaying,
         [this] { SoundButton()->click(); },
         "sound",
         {true}},
    };
    for (const Control& control : controls) {
        SCOPED_TRACE(control.name);
        // A new bar for each control, since using one, such as pause, can lock others.
        SetUp();
        ASSERT_TRUE(m_bar->setPlayState(control.state));
        // The spies start after the state is set, so signals from that call are not counted. They
        // are held by pointer because a QSignalSpy can be neither copied nor moved.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        spies.reserve(signalsOfTheBar.size());
        for (const auto& [name, signal] : signalsOfTheBar) {
            spies.push_back(std::make_unique<QSignalSpy>(m_bar.get(), signal));
        }
        control.use();
        for (std::size_t i = 0; i < signalsOfTheBar.size(); ++i) {
            // QByteArray makes this compare the characters; two plain char pointers would be
            // compared as addresses.
            const bool expected = QByteArray(signalsOfTheBar[i].first) == control.signal;
            // Any other count ends the test here, so front() below is never called on an empty
            // spy.
            ASSERT_EQ(spies[i]->count(), expected ? 1 : 0) << signalsOfTheBar[i].first;
            if (expected) {
                EXPECT_EQ(spies[i]->front(), control.arguments);
            }
        }
    }
}

// The maximise button never shows, so its slot is called by name in place of a mouse click.
TEST_F(PlayBtnFrameTest, TheMaximiseButtonsLookStaysOnceThePlayerHasSetIt) {
    QSignalSpy max(m_bar.get(), &CPlayBtnFrame::signalBtnMaxClicked);
    // Fetched once and kept, because the calls below rename the button and a lookup by the old
    // name would fail.
    QAbstractButton* button = Button("m_pBtnEnlarge");
    ASSERT_TRUE(QMetaObject::invokeMethod(m_bar.get(), "onBtnMaxClicked"));
    EXPECT_EQ(button->objectName(), QStringLiteral("m_pBtnRestore"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Restore"));
    m_bar->setMaxBtnState(false);
    EXPECT_EQ(button->objectName(), QStringLiteral("m_pBtnEnlarge"));
    ASSERT_TRUE(QMetaObject::invokeMethod(m_bar.get(), "onBtnMaxClicked"));
    ASSERT_TRUE(QMetaObject::invokeMethod(m_bar.get(), "onBtnMaxClicked"));
    EXPECT_EQ(button->objectName(), QStringLiteral("m_pBtnEnlarge"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Enlarge"));
    // Three signals in all, as many as there were calls of the slot, although setMaxBtnState was
    // called between them.
    ASSERT_EQ(max.count(), 3);
    EXPECT_EQ(max.at(0).at(0).toBool(), true);
    EXPECT_EQ(max.at(1).at(0).toBool(), false);
    EXPECT_FALSE(button->isVisible());
}

// A click in the pop-up sends the wanted state and changes nothing else; setSoundOpened is what
// switches the slider, the names and the tool tip, and it sends the signal as well.
TEST_F(PlayBtnFrameTest, TheSoundStateIsAnnouncedOnceAndOnlyThePlayerChangesIt) {
    QSignalSpy sound(m_bar.get(), &CPlayBtnFrame::SignalSoundOpened);
    ASSERT_TRUE(m_bar->setPlayState(CPlayBtnFrame::PlayStatePlaying));
    EXPECT_FALSE(m_slider->isEnabled());

    // The pop-up's button only asks for the change.
    SoundButton()->click();
    ASSERT_EQ(sound.count(), 1);
    // takeFirst also removes the entry, so the next count starts from zero again.
    EXPECT_TRUE(sound.takeFirst().at(0).toBool());
    EXPECT_FALSE(m_slider->isEnabled());
    EXPECT_EQ(SoundButton()->objectName(), QStringLiteral("m_pBtnVolumnClose"));

    m_bar->setSoundOpened(true);
    // The second call repeats the current state and must send nothing: the count below stays at
    // one.
    m_bar->setSoundOpened(true);
    ASSERT_EQ(sound.count(), 1);
    EXPECT_TRUE(sound.takeFirst().at(0).toBool());
    EXPECT_TRUE(m_slider->isEnabled());
    EXPECT_EQ(m_volume->objectName(), QStringLiteral("m_pBtnVolumnCtrlOpen"));
    EXPECT_EQ(m_volume->toolTip(), QStringLiteral("Turn sound off"));
    EXPECT_EQ(SoundButton()->objectName(), QStringLiteral("m_pBtnVolumnOpen"));

    m_bar->setSoundOpened(false);
    ASSERT_EQ(sound.count(), 1);
    EXPECT_FALSE(sound.takeFirst().at(0).toBool());
    // The button does not get its first name back, so from the first change of sound on, it can no
    // longer be found as "m_pBtnVolumnCtrl".
    EXPECT_EQ(m_volume->objectName(), QStringLiteral("m_pBtnVolumnCtrlClose"));
    EXPECT_FALSE(m_slider->isEnabled());
}

// Two signals are told apart here: the sound button's reports the steps of a drag, the bar's
// reports only the value at release.
TEST_F(PlayBtnFrameTest, TheVolumeLeavesThePopupOnlyWhenTheSliderIsReleased) {
    QSignalSpy released(m_bar.get(), &CPlayBtnFrame::SignalVolumeValueChanged);
    QSignalSpy steps(m_volume, &CVolumeButton::SignalValueChanged);
    ASSERT_TRUE(m_bar->setPlayState(CPlayBtnFrame::PlayStatePlaying));
    // The slider is disabled while the sound is off, and a disabled widget ignores the mouse.
    m_bar->setSoundOpened(true);
    QTest::mousePress(m_volume, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_popup));

    // Drag the handle from the bottom (silent) to the top (loudest).
    const QPoint bottom(m_slider->width() / 2, m_slider->height() - 3);
    QTest::mousePress(m_slider, Qt::LeftButton, {}, bottom);
    // Moves up 10 pixels at a time. A slider 100 pixels high would get ten moves, from y = 97 to y
    // = 7.
    for (int y = bottom.y(); y >= 2; y -= 10) {
        // A move is caused by no button, hence Qt::NoButton, but lists the left one as held, as in
        // a real drag. sendEvent delivers it before the next step is made.
        QMouseEvent move(QEvent::MouseMove, QPoint(bottom.x(), y), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(m_slider, &move);
    }
    EXPECT_GT(steps.count(), 2);
    EXPECT_EQ(released.count(), 0);
    // The release is at y = 2 wherever the last step ended, so the handle reaches the top and the
    // volume its largest value, 65535.
    QTest::mouseRelease(m_slider, Qt::LeftButton, {}, QPoint(bottom.x(), 2));
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.at(0).at(0).toInt(), 65535);
}

// Two ways to move the slider from outside: the bar's moves it as a drag step does, the pop-up's own
// moves it silently. Neither is an operator's release, so the volume does not leave the pop-up.
TEST_F(PlayBtnFrameTest, TheSliderMovedFromOutsideSaysSoOnlyThroughTheBar) {
    QSignalSpy released(m_bar.get(), &CPlayBtnFrame::SignalVolumeValueChanged);
    QSignalSpy steps(m_volume, &CVolumeButton::SignalValueChanged);
    // `steps` is the number of SignalValueChanged signals that the move must cause.
    const struct {
        QObject* receiver;
        const char* slot;
        int value;
        int steps;
    } moves[] = {
        {m_bar.get(), "OnVolumeChanged", 20000, 1},
        {m_popup, "OnVolumeValueChanged", 30000, 0},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.slot);
        steps.clear();
        // The slots are called by name. The two values differ, so the second check of the slider
        // cannot pass on what the first move left behind.
        ASSERT_TRUE(QMetaObject::invokeMethod(move.receiver, move.slot, Q_ARG(int, move.value)));
        EXPECT_EQ(m_slider->value(), move.value);
        // Ends the test on a wrong count, so front() below has an entry to read.
        ASSERT_EQ(steps.count(), move.steps);
        if (move.steps > 0) {
            EXPECT_EQ(steps.front().front().toInt(), move.value);
        }
    }
    EXPECT_EQ(released.count(), 0);
}

TEST_F(PlayBtnFrameTest, ThePopupSitsCentredAboveTheButtonAndWithinTheScreen) {
    ASSERT_TRUE(m_bar->setPlayState(CPlayBtnFrame::PlayStatePlaying));
    const QRect available = m_bar->screen()->availableGeometry();
    // 400 pixels below the top of the usable screen area leaves room above the button for the
    // pop-up's height of 128.
    const QPoint middle(available.left() + 200, available.top() + 400);
    m_bar->move(middle);
    // The window system may carry out a move later, so the position is awaited before anything is
    // measured against it.
    QTRY_COMPARE(m_bar->mapToGlobal(QPoint(0, 0)), middle);
    QTest::mousePress(m_volume, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_popup));
    EXPECT_EQ(m_popup->size(), QSize(30, 128));
    const QPoint button = m_volume->mapToGlobal(QPoint(0, 0));
    // Centred on a button 24 wide, the pop-up of 30 starts (24 - 30) / 2 = -3, that is 3 pixels
    // left of the button. Its lower edge meets the button's upper edge.
    EXPECT_EQ(m_popup->pos(), QPoint(button.x() + (m_volume->width() - 30) / 2, button.y() - 128));

    // Hiding the bar, as closing the event pop-up does, takes the pop-up window with it.
    m_bar->hide();
    EXPECT_FALSE(m_popup->isVisible());
    m_bar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_bar.get()));

    // A state change of the bar closes the pop-up.
    QTest::mousePress(m_volume, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_popup));
    ASSERT_TRUE(m_bar->setPlayState(CPlayBtnFrame::PlayStateReady));
    EXPECT_FALSE(m_popup->isVisible());

    // At the top of the screen it cannot go above the button, so it is moved down into the screen.
    ASSERT_TRUE(m_bar->setPlayState(CPlayBtnFrame::PlayStatePlaying));
    // The bar is 32 high, so a button in it is too near the top for 128 pixels above it. A button
    // 4 pixels below the edge would put the pop-up 124 pixels outside the screen; instead its y
    // must equal the top of the usable area.
    m_bar->move(available.topLeft());
    QTRY_COMPARE(m_bar->mapToGlobal(QPoint(0, 0)), available.topLeft());
    QTest::mousePress(m_volume, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_popup));
    EXPECT_EQ(m_popup->y(), available.top());
}

} // namespace
