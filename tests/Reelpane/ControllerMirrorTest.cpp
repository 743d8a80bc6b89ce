#include "PlaybackFixture.h"
#include "Reelpane/controller/Playback/Base/AbstractCameraPlaybackDelegate.h"
#include "Reelpane/controller/Playback/Base/PlaybackMirrorId.h"

#include <QSignalSpy>

namespace reelpanetest {

namespace {

using namespace Reelpane;

class SoundEvents : public CAbstractCameraPlaybackDelegate {
public:
    using CAbstractCameraPlaybackDelegate::CAbstractCameraPlaybackDelegate;
    void HandlePlaybackEvent(const CPlaybackRemoteEvent& event) override {
        if (event.GetEventType() == PlaybackEventSoundStateChanged) {
            states.push_back(event.GetSoundState());
        }
    }
    std::vector<bool> states;
};

// The controller with a menu of every item.
class ControllerMirror : public PlaybackFixture {
protected:
    QList<PlaybackMenuId> MenuItems() const override { return AllMenuItems(); }

    // What the menu offers: each item's enabled and visible state, as "E" / "V" letters.
    struct Offer {
        int item;
        bool enabled;
        bool visible;
    };
    void ExpectOffers(const std::vector<Offer>& offers, const char* state) const {
        for (const Offer& offer : offers) {
            EXPECT_EQ(m_menu->IsActionEnabled(offer.item), offer.enabled) << state << ": item " << offer.item;
            EXPECT_EQ(m_menu->IsActionVisible(offer.item), offer.visible) << state << ": item " << offer.item;
        }
    }

    bool Mirror(unsigned int id) const { return m_controller->GetMappedValue(id).toBool(); }
};

TEST_F(ControllerMirror, TheMenuFollowsEachPlaybackState) {
    EXPECT_FALSE(Mirror(MirrorMotionSearchEnabled));
    EXPECT_FALSE(Mirror(MirrorTraversingSearchEnabled));
    EXPECT_FALSE(Mirror(MirrorIntrusionSearchEnabled));
    ExpectOffers({{PlaybackMenuPlay, false, true},
                  {PlaybackMenuStop, false, true},
                  {PlaybackMenuPause, false, false},
                  {PlaybackMenuRecord, false, true},
                  {PlaybackMenuVCASearch, false, true}},
                 "initial");

    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
    ExpectOffers({{PlaybackMenuPlay, true, true},
                  {PlaybackMenuStop, false, true},
                  {PlaybackMenuPause, false, false},
                  {PlaybackMenuTagControl, false, false},
                  {PlaybackMenuVCASearch, true, true}},
                 "ready");

    QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    ExpectOffers({{PlaybackMenuPlay, false, false},
                  {PlaybackMenuPause, true, true},
                  {PlaybackMenuStop, true, true},
                  {PlaybackMenuFastForward, true, true},
                  {PlaybackMenuSlowForward, true, true},
                  {PlaybackMenuSingleFrame, true, true},
                  {PlaybackMenuSingleFrameReverse, false, false},
                  {PlaybackMenuRecord, true, true},
                  {PlaybackMenuScreenshot, true, true},
                  {PlaybackMenuAudio, true, true}},
                 "playing");
    EXPECT_TRUE(Mirror(MirrorPauseEnabled));
    EXPECT_TRUE(Mirror(MirrorSound));

    ASSERT_TRUE(m_controller->SetSpeedTo(Reelwright::CBasePlayback::kFastestSpeed));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_menu->IsActionEnabled(PlaybackMenuFastForward); }, 2000));
    ExpectOffers({{PlaybackMenuSlowForward, true, true}}, "fastest");
    EXPECT_TRUE(m_controller->Fast()) << "the engine is asked even at the top speed";
    ASSERT_TRUE(m_controller->Normal());

    ASSERT_TRUE(m_controller->Pause(true));
    ExpectOffers({{PlaybackMenuPlay, true, true},
                  {PlaybackMenuPause, false, false},
                  {PlaybackMenuStop, true, true},
                  {PlaybackMenuFastForward, false, true},
                  {PlaybackMenuSingleFrame, false, true}},
                 "paused");
    EXPECT_FALSE(Mirror(MirrorFrameEnabled)) << "a paused playback is resumed before it steps";
    EXPECT_FALSE(Mirror(MirrorSpeedUsable));

    ASSERT_TRUE(m_controller->Pause(false));
    ASSERT_TRUE(m_controller->SingleFrame());
    ExpectOffers({{PlaybackMenuPlay, true, true},
                  {PlaybackMenuPause, false, false},
                  {PlaybackMenuSingleFrame, true, true}},
                 "single frame");

    m_controller->StopPlayback();
    ExpectOffers({{PlaybackMenuPlay, true, true},
                  {PlaybackMenuStop, false, true},
                  {PlaybackMenuPause, false, false},
                  {PlaybackMenuRecord, false, true},
                  {PlaybackMenuScreenshot, false, true},
                  {PlaybackMenuVCASearch, false, true}},
                 "stopped");
    EXPECT_FALSE(Mirror(MirrorSound));
    EXPECT_FALSE(m_menu->isVisible());
}

TEST_F(ControllerMirror, TheSoundIdReportsOnlyItsChanges) {
    auto* delegate = new SoundEvents(m_controller);
    m_controller->SetDelegate(delegate);
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
    QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    ASSERT_FALSE(delegate->states.empty());
    EXPECT_TRUE(delegate->states.back());
    const std::size_t reported = delegate->states.size();
    ASSERT_TRUE(m_controller->Pause(true));
    ASSERT_TRUE(m_controller->Pause(false));
    EXPECT_EQ(delegate->states.size(), reported) << "an unchanged sound state is not reported";
    m_controller->StopPlayback();
    ASSERT_EQ(delegate->states.size(), reported + 1);
    EXPECT_FALSE(delegate->states.back());
}

TEST_F(ControllerMirror, SyncHidesThePlayControlsOnceAndGivesThemBack) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
    QSignalSpy changed(m_controller, &CBaseCameraPlaybackController::SignalPlayStateChanged);
    m_controller->SetSync(true);
    m_controller->SetSync(true);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(m_controller->IsSync());
    EXPECT_FALSE(Mirror(MirrorFrameVisible));
    EXPECT_FALSE(m_menu->IsActionVisible(PlaybackMenuSingleFrame));
    m_controller->SetSync(false);
    EXPECT_TRUE(m_menu->IsActionVisible(PlaybackMenuSingleFrame));
    EXPECT_TRUE(m_menu->IsActionEnabled(PlaybackMenuPlay)) << "ready again";
}

TEST_F(ControllerMirror, ASecondMenuTakesOverTheBindings) {
    CPlaybackMenuManager second(m_host);
    second.InitMenu({PlaybackMenuPlay, PlaybackMenuStop});
    m_controller->SetPlaybackMenu(&second);
    m_controller->SetPlaybackMenu(&second);
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
    EXPECT_TRUE(second.IsActionEnabled(PlaybackMenuPlay));
    EXPECT_FALSE(m_menu->IsActionEnabled(PlaybackMenuPlay)) << "the first menu is no longer bound";
}

class ClipPlayerMirror : public PlaybackFixture {};

TEST_F(ClipPlayerMirror, IdsWithoutAnItemAreKeptButChangeNoWidget) {
    for (const unsigned int id :
         {MirrorBackPlayEnabled, MirrorBackPlayVisible, MirrorReverseFrameEnabled, MirrorReverseFrameVisible,
          MirrorSound, MirrorTemperatureEnabled, MirrorTemperatureVisible}) {
        EXPECT_TRUE(m_controller->HasMapping(id)) << id;
    }
    EXPECT_EQ(m_menu->GetAction(PlaybackMenuSingleFrameReverse), nullptr);
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
    EXPECT_TRUE(m_controller->GetMappedValue(MirrorBackPlayEnabled).toBool());
}

} // namespace

} // namespace reelpanetest
