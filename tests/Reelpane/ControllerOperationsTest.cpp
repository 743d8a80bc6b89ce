#include "Gauntry/PlaybackAbilities.h"
#include "Glassmoor/PermissionManager.h"
#include "Glassmoor/SystemStatusMonitor.h"
#include "PlaybackFixture.h"
#include "Reelpane/controller/Playback/Base/PlaybackMirrorId.h"
#include "Reelpane/controller/Playback/Base/PlaybackRights.h"
#include "Reelpane/controller/Playback/Base/PlaybackServiceRegistry.h"
#include "Reelpane/controller/Playback/Base/PlaybackString.h"
#include "Reelpane/controller/Playback/Base/PlaybackThermometricData.h"
#include "Reelwright/PlaybackCamera.h"
#include "support/MessageCapture.h"

#include <QSignalSpy>
#include <QTimer>

#include <cstring>
#include <functional>

// The controller's operations that the clip player does not use, and what each gives the engine.

namespace reelpanetest {

namespace {

using Reelpane::CBaseCameraPlaybackController;

class ControllerOperations : public PlaybackFixture {
protected:
    QList<Reelpane::PlaybackMenuId> MenuItems() const override {
        return {Reelpane::PlaybackMenuPlay,          Reelpane::PlaybackMenuPause,
                Reelpane::PlaybackMenuStop,          Reelpane::PlaybackMenuTemperature,
                Reelpane::PlaybackMenuPanoramicView, Reelpane::PlaybackMenuTranscodingPlayback};
    }

    void TearDown() override {
        Gauntry::ClearAbilityAnswers();
        Reelpane::PlaybackServiceRegistry::Instance().SetElementService(nullptr);
        Glassmoor::CPermissionManager::Get()->GrantAll();
        PlaybackFixture::TearDown();
    }

    bool Start() {
        QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
        return m_controller->StartPlayback(-1, true) && started.wait(3000);
    }

    Reelwright::PlaybackParam Param() const { return m_controller->GetPlayback()->GetPlaybackParam(); }

    QTimer* Timer() const { return m_controller->findChild<QTimer*>(); }
};

TEST_F(ControllerOperations, TheStartRecordCarriesStreamKindSyncPanoramaAndCloudSession) {
    struct Case {
        int streamKind;
        std::int32_t expected;
    };
    for (const Case& test : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{0, -1}, Case{4, -1}}) {
        SCOPED_TRACE(test.streamKind);
        m_camera.stream.iStreamKind = test.streamKind;
        ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
        ASSERT_TRUE(m_controller->StartPlayback(kRecordingStart + 2, true));
        EXPECT_EQ(Param().iStreamKind, test.expected);
        EXPECT_EQ(Param().tmStart, kRecordingStart + 2);
        EXPECT_FALSE(Param().bSync);
        EXPECT_FALSE(Param().bSkyglint);
        EXPECT_EQ(m_controller->GetPlayback()->GetPelorixSession(), "");
        m_controller->StopPlayback();
    }

    // A panoramic cloud device, played in step with other windows.
    m_camera.stream.iStreamKind = 2;
    m_camera.device.iDeviceType = PlaybackDevice::Skyglint;
    m_camera.device.iDeviceKind = PlaybackDevice::Pelorix;
    m_camera.channel.bySkyglintEye = {7, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
    m_controller->SetPelorixSession("session-7");
    m_controller->SetSync(true);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    EXPECT_EQ(Param().tmStart, -1);
    EXPECT_TRUE(Param().bSync);
    EXPECT_EQ(Param().iStreamKind, 1);
    EXPECT_TRUE(Param().bSkyglint);
    EXPECT_EQ(Param().bySkyglintEye, m_camera.channel.bySkyglintEye);
    EXPECT_EQ(m_controller->GetPlayback()->GetPelorixSession(), "session-7");
    m_controller->StopPlayback();

    // Another device's camera plays as panoramic when its channel says it is one.
    m_camera.device.iDeviceType = 0;
    m_camera.device.iDeviceKind = 0;
    m_camera.firstLogin = 11;
    Gauntry::ChannelInfoAbility panoramic;
    panoramic.bSkyglint = true;
    Gauntry::ChannelInfoAbility::SetAnswer(11, m_camera.channelNo, panoramic);
    m_controller->SetSync(false);
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    EXPECT_TRUE(Param().bSkyglint);
    m_controller->StopPlayback();

    // Backwards, the record is never synchronous and carries the caller's flag.
    ASSERT_TRUE(m_controller->StartReversePlayback(kRecordingStart + 6, true));
    EXPECT_FALSE(Param().bSync);
    EXPECT_TRUE(Param().bMode);
    EXPECT_EQ(Param().iStreamKind, 1);
    m_controller->StopPlayback();
}

// A refused precondition returns false and shows nothing; only a refused pause leaves its warning.
TEST_F(ControllerOperations, EveryRefusedOperationReturnsFalseQuietly) {
    struct Case {
        const char* name;
        std::function<bool()> operation;
        bool warns = false;
    };
    const std::vector<Case> idle = {
        {"Pause", [this] { return m_controller->Pause(true); }, true},
        {"Resume", [this] { return m_controller->Pause(false); }, true},
        {"Normal", [this] { return m_controller->Normal(); }},
        {"Fast", [this] { return m_controller->Fast(); }},
        {"Slow", [this] { return m_controller->Slow(); }},
        {"SetSpeedTo", [this] { return m_controller->SetSpeedTo(1); }},
        {"SingleFrame", [this] { return m_controller->SingleFrame(); }},
        {"OpenSound", [this] { return m_controller->OpenSound(); }},
        {"SetVolume", [this] { return m_controller->SetVolume(5); }},
        {"SetPlaybackTime(-1)", [this] { return m_controller->SetPlaybackTime(-1); }},
    };
    const std::vector<Case> playing = {
        {"StartPlayback while playing forward", [this] { return m_controller->StartPlayback(-1, true); }},
        {"SetPlaybackTime(-1)", [this] { return m_controller->SetPlaybackTime(-1); }},
    };
    // Speed and steps need a playback that runs freely; a held one is resumed first.
    const std::vector<Case> paused = {
        {"Fast", [this] { return m_controller->Fast(); }},
        {"Slow", [this] { return m_controller->Slow(); }},
        {"SetSpeedTo", [this] { return m_controller->SetSpeedTo(1); }},
        {"SingleFrame", [this] { return m_controller->SingleFrame(); }},
    };
    const std::vector<Case> stepping = {
        {"Pause", [this] { return m_controller->Pause(true); }, true},
        {"Resume", [this] { return m_controller->Pause(false); }, true},
        {"Fast", [this] { return m_controller->Fast(); }},
        {"Slow", [this] { return m_controller->Slow(); }},
        {"SetSpeedTo", [this] { return m_controller->SetSpeedTo(1); }},
    };
    const std::vector<Case> reverse = {
        {"StartReversePlayback while playing backwards",
         [this] { return m_controller->StartReversePlayback(-1, false); }},
    };
    const std::vector<Case> unbound = {
        {"StartPlayback", [this] { return m_controller->StartPlayback(-1, true); }},
        {"StartReversePlayback", [this] { return m_controller->StartReversePlayback(-1, false); }},
        {"StartConvertPlayback", [this] { return m_controller->StartConvertPlayback(19, 23, 14, -1); }},
    };
    const auto refuse = [](const std::vector<Case>& cases) {
        for (const Case& test : cases) {
            SCOPED_TRACE(test.name);
            const testsupport::MessageCapture messages;
            EXPECT_FALSE(test.operation());
            EXPECT_EQ(messages.Warnings(),
                      test.warns ? QStringList{QStringLiteral("CBaseCameraPlaybackController::Pause")}
                                 : QStringList{});
            EXPECT_TRUE(NoticeTexts().isEmpty()) << NoticeTexts().join(QLatin1Char('\n')).toStdString();
        }
    };
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
    refuse(idle);
    ASSERT_TRUE(Start());
    refuse(playing);
    EXPECT_TRUE(m_controller->IsPlaybacking());
    ASSERT_TRUE(m_controller->Pause(true));
    refuse(paused);
    ASSERT_TRUE(m_controller->Pause(false));
    ASSERT_TRUE(m_controller->SingleFrame());
    refuse(stepping);
    EXPECT_TRUE(m_controller->IsFrame());
    m_controller->StopPlayback();
    QSignalSpy started(m_controller, &CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartReversePlayback(-1, false));
    ASSERT_TRUE(started.wait(3000));
    refuse(reverse);
    EXPECT_TRUE(m_controller->IsReversePlaybacking());
    m_controller->Clear();
    refuse(unbound);
    EXPECT_FALSE(m_controller->IsPlaybacking());
}

TEST_F(ControllerOperations, ATranscodedStartGivesItsCodesAndNeedsTheRight) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
    Glassmoor::CPermissionManager::Get()->SetRight(Reelpane::PlaybackRight::kCameraResource,
                                                   Reelpane::PlaybackRight::kPlayback,
                                                   m_camera.camera.szCameraGUID, false);
    EXPECT_FALSE(m_controller->StartConvertPlayback(19, 23, 14, -1));
    EXPECT_FALSE(m_controller->IsPlaybacking());
    Glassmoor::CPermissionManager::Get()->GrantAll();
    CloseNotices();

    QSignalSpy changed(m_controller, &CBaseCameraPlaybackController::SignalPlayStateChanged);
    m_controller->SetSync(true);
    ASSERT_TRUE(m_controller->StartConvertPlayback(19, 23, 14, kRecordingStart + 1));
    EXPECT_TRUE(Param().bSync) << "a transcoded start plays in step as the window does";
    m_controller->SetSync(false);
    EXPECT_GE(changed.size(), 1);
    EXPECT_TRUE(m_controller->IsConvertPlaybacking());
    EXPECT_TRUE(Param().bMode);
    EXPECT_EQ(Param().iResolution, 19);
    EXPECT_EQ(Param().iBitRate, 23);
    EXPECT_EQ(Param().iFrameRate, 14);
    EXPECT_EQ(Param().tmStart, kRecordingStart + 1);
    // A transcoded playback offers a plain start again, and no second transcoding.
    EXPECT_TRUE(m_menu->IsActionEnabled(Reelpane::PlaybackMenuPlay));
    EXPECT_FALSE(m_menu->IsActionEnabled(Reelpane::PlaybackMenuTranscodingPlayback));
    EXPECT_TRUE(m_controller->StartPlayback(-1, true)) << "a transcoded playback may be started plainly";
    EXPECT_FALSE(m_controller->IsConvertPlaybacking());
}

TEST_F(ControllerOperations, SetParamsThatFailsForgetsTheCameraAndSaysSo) {
    QSignalSpy changed(m_controller, &CBaseCameraPlaybackController::SignalParamChanged);
    // The engine refuses a camera without any recording span.
    EXPECT_FALSE(m_controller->SetParams(&m_camera, {}, false, false));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(m_controller->GetCamera(), nullptr);
    EXPECT_EQ(m_controller->GetCameraInfo().szCameraGUID, "");
    EXPECT_FALSE(m_menu->IsActionEnabled(Reelpane::PlaybackMenuPlay));
    EXPECT_FALSE(NoticeTexts().isEmpty()) << "the engine's reason is shown";
    EXPECT_FALSE(m_controller->StartPlayback(-1, true));

    // Without a living play window nothing is asked and nothing is said.
    CloseNotices();
    delete m_window.data();
    EXPECT_FALSE(Bind(kRecordingStart, kRecordingStart + 8));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(m_controller->IsEnable());
    EXPECT_TRUE(NoticeTexts().isEmpty());
}

TEST_F(ControllerOperations, AJumpStopsTheTimerUntilThePlaybackGoesOnAndMinusOneIsNoJump) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Timer()->isActive());
    EXPECT_FALSE(m_controller->SetPlaybackTime(-1));
    EXPECT_TRUE(Timer()->isActive()) << "no jump, no pause of the time";
    QSignalSpy switched(m_controller, &CBaseCameraPlaybackController::SignalSwitchFile);
    ASSERT_TRUE(m_controller->SetPlaybackTime(kRecordingStart + 4));
    EXPECT_FALSE(Timer()->isActive());
    ASSERT_TRUE(switched.wait(3000));
    EXPECT_TRUE(Timer()->isActive());
    m_controller->StopPlayback();
    EXPECT_FALSE(m_controller->SetPlaybackTime(kRecordingStart + 4))
        << "the engine refuses a stopped playback";
    EXPECT_FALSE(Timer()->isActive());

    // The engine has ended the playback and the controller has not heard of it yet: the jump that the
    // engine refuses stops the timer all the same.
    ASSERT_TRUE(Start());
    m_controller->GetPlayback()->StopPlayback(false, 4, 0, false);
    ASSERT_TRUE(Timer()->isActive());
    EXPECT_FALSE(m_controller->SetPlaybackTime(kRecordingStart + 4));
    EXPECT_FALSE(Timer()->isActive());
}

TEST_F(ControllerOperations, ThePlaybackStatusHoldsThePlayingStateAndOnlyThePartsThatExist) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
    Reelpane::CPlaybackAbility::AbilitySnapshot abilities;
    abilities.bTag = true;
    m_controller->SetAbilitySnapshot(abilities);
    Reelpane::PlaybackStatusInfo idle;
    idle.tmOSD = 42;
    idle.iSpeedLevel = 3;
    idle.szCameraGUID = "kept";
    m_controller->GetPlaybackStatus(idle);
    EXPECT_FALSE(idle.bPlaying);
    EXPECT_EQ(idle.tmOSD, 42) << "a playback that is not running leaves its parts as they were";
    EXPECT_EQ(idle.iSpeedLevel, 3);
    EXPECT_EQ(idle.szCameraGUID, "kept");
    EXPECT_TRUE(idle.struAbility.bTag);

    ASSERT_TRUE(Start());
    ASSERT_TRUE(m_controller->SetSpeedTo(2));
    ASSERT_TRUE(m_controller->SetVolume(0x1234));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_controller->GetOSDTime() > kRecordingStart; }, 3000));
    ASSERT_TRUE(m_controller->Pause(true));
    Reelpane::PlaybackStatusInfo status;
    m_controller->GetPlaybackStatus(status);
    EXPECT_TRUE(status.bPlaying);
    EXPECT_TRUE(status.bPaused);
    EXPECT_FALSE(status.bReverse);
    EXPECT_FALSE(status.bSingleFrame);
    EXPECT_FALSE(status.bClipping);
    EXPECT_EQ(status.iSpeedLevel, 2);
    EXPECT_EQ(status.tmOSD, m_controller->GetOSDTime());
    EXPECT_FALSE(status.bSoundOpen);
    EXPECT_EQ(status.usVolume, 0x1234);
    EXPECT_EQ(status.szCameraGUID, m_camera.camera.szCameraGUID);
    EXPECT_TRUE(status.struAbility.bTag);
}

TEST_F(ControllerOperations, TheTimerStopsAClipWhenTheDiskFills) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 20));
    ASSERT_TRUE(Start());
    QSignalSpy recording(m_controller, &CBaseCameraPlaybackController::SignalRecordChanged);
    ASSERT_TRUE(m_controller->StartClip());
    ASSERT_TRUE(recording.wait(2000));
    Glassmoor::CSystemStatusMonitor::SetRecordSpaceAnswer(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_controller->IsClips(); }, 2000));
    EXPECT_TRUE(HasNotice(Reelpane::CPlaybackString::NoEnoughHDDSpaceText()))
        << NoticeTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(m_controller->IsPlaybacking()) << "only the clip stops";
}

TEST_F(ControllerOperations, TheDisplayRegionAndTheTemperatureOverlayFollowThePlayback) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
    EXPECT_FALSE(m_controller->SetDisplayRegion(0, 0, 0.5F, 0.5F)) << "nothing plays";
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_controller->SetDisplayRegion(0, 0, 0.5F, 0.5F));
    EXPECT_TRUE(NoticeTexts().isEmpty());
    EXPECT_FALSE(m_controller->SetDisplayRegion(0.5F, 0, 0.25F, 1)) << "a region the engine refuses";
    EXPECT_EQ(NoticeTexts().size(), 1) << "is said once";

    QAction* temperature = m_menu->GetAction(Reelpane::PlaybackMenuTemperature);
    m_controller->SetTemperatureShown(true);
    EXPECT_TRUE(m_controller->IsTemperatureShown());
    EXPECT_EQ(temperature->text(), QStringLiteral("HideTemperatureInformation"));
    ASSERT_TRUE(m_controller->Pause(true));
    ASSERT_TRUE(m_controller->Pause(false));
    EXPECT_TRUE(m_controller->GetMappedValue(Reelpane::MirrorTemperatureEnabled).toBool());
    EXPECT_TRUE(m_controller->GetMappedValue(Reelpane::MirrorTemperatureVisible).toBool());
    m_controller->StopPlayback();
    EXPECT_FALSE(m_controller->IsTemperatureShown()) << "a stop takes the overlay off";
    EXPECT_EQ(temperature->text(), QStringLiteral("ShowTemperatureInformation"));
}

TEST_F(ControllerOperations, PictureSizePanoramaParametersAndTheCloudCallbackFollowTheCamera) {
    unsigned int width = 0;
    unsigned int height = 0;
    kestrix::ICamera::SkyglintEyePlayBackStruct eye;
    EXPECT_FALSE(m_controller->SetSkyglintEyePlayBackParam(eye)) << "no camera";
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
    EXPECT_FALSE(m_controller->SetSkyglintEyePlayBackParam(eye)) << "not a panoramic device";
    EXPECT_FALSE(m_controller->GetPictureSize(width, height)) << "nothing plays";
    QWidget extra(m_host);
    EXPECT_FALSE(m_controller->DisplayOnAnotherWindow(1, &extra)) << "nothing plays";
    ASSERT_TRUE(Start());
    EXPECT_FALSE(m_controller->DisplayOnAnotherWindow(1, nullptr));
    ASSERT_TRUE(m_controller->GetPictureSize(width, height));
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(320U, 180U));
    EXPECT_TRUE(NoticeTexts().isEmpty());

    // The rules' points are placed on the picture whose size was asked for.
    std::vector<char> block(Reelpane::CPlaybackThermometricData::kBlockSize, '\0');
    const auto put = [&](std::size_t offset, std::int32_t value) { std::memcpy(&block[offset], &value, 4); };
    block[71] = 1;
    put(188, 1);
    put(192, 500);
    put(196, 250);
    QSignalSpy rects(m_controller->GetThermometricData(),
                     &Reelpane::CPlaybackThermometricData::SignalRealPlaybackRect);
    m_controller->GetThermometricData()->OnThermometricData(block.data(), static_cast<int>(block.size()));
    ASSERT_EQ(rects.size(), 1);
    const auto placed = rects[0][0].value<QMap<int, QPolygon>>();
    EXPECT_EQ(placed.value(0), QPolygon({QPoint(160, 45)}));
    m_controller->StopPlayback();

    m_camera.device.iDeviceType = PlaybackDevice::Skyglint;
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
    EXPECT_TRUE(m_controller->SetSkyglintEyePlayBackParam(eye));

    QSignalSpy exception(m_controller, &CBaseCameraPlaybackController::SignalPelorixPlayException);
    for (const int kind : {1, 2, -1}) {
        m_controller->PelorixPlayCallback(kind, 54, 9);
    }
    EXPECT_EQ(exception.size(), 0) << "only a kind of 0 is an exception";
    m_controller->PelorixPlayCallback(0, 54, 9);
    ASSERT_EQ(exception.size(), 1);
    EXPECT_EQ(exception[0][0].toInt(), 54);
    EXPECT_EQ(exception[0][1].toInt(), 9);
}

TEST_F(ControllerOperations, ThermometricShapesStayUntilSomeArrive) {
    QMap<int, QPolygon> shapes{{9, QPolygon({QPoint(1, 1)})}};
    m_controller->GetThermometricShapes(shapes);
    EXPECT_EQ(shapes.keys(), QList<int>{9}) << "nothing has arrived";
    m_controller->OnRealRects({{2, QPolygon({QPoint(3, 4)})}});
    m_controller->OnRealRects({});
    m_controller->GetThermometricShapes(shapes);
    EXPECT_EQ(shapes.keys(), QList<int>{2}) << "an empty delivery keeps the shapes";
}

class Elements : public Reelpane::IElementService {
public:
    kestrix::ElementPtr GetElement(const std::string& deviceId, const std::string& guid) override {
        asked.push_back(deviceId + "|" + guid);
        return element;
    }
    std::vector<std::string> asked;
    kestrix::ElementPtr element;
};

TEST_F(ControllerOperations, ThePanoramicStateComesFromTheCallerOrTheDevice) {
    QSignalSpy changed(m_controller, &CBaseCameraPlaybackController::SignalSkyglintStateChanged);
    QSignalSpy fromDevice(m_controller, &CBaseCameraPlaybackController::signalSkyglintStateFromDev);
    QAction* panoramic = m_menu->GetAction(Reelpane::PlaybackMenuPanoramicView);
    m_controller->RefreshSkyglintState(1);
    EXPECT_EQ(panoramic->text(), QStringLiteral("OriginalView"));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_TRUE(changed[0][0].toBool());
    m_controller->RefreshSkyglintState(0);
    EXPECT_EQ(panoramic->text(), QStringLiteral("PanoramicView"));
    EXPECT_FALSE(changed[1][0].toBool());

    m_controller->RefreshSkyglintState(-1);
    EXPECT_EQ(fromDevice.size(), 0) << "without the element service nothing is asked";

    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
    Elements elements;
    auto camera = std::make_shared<testsupport::TestCamera>(m_camera);
    camera->eye.byParam = {1, 0, 0, 0};
    elements.element = camera;
    Reelpane::PlaybackServiceRegistry::Instance().SetElementService(&elements);
    m_controller->RefreshSkyglintState(-1);
    ASSERT_EQ(fromDevice.size(), 1);
    EXPECT_TRUE(fromDevice[0][0].toBool());
    EXPECT_TRUE(m_controller->GetSkyglintState());
    EXPECT_EQ(elements.asked,
              (std::vector<std::string>{m_camera.camera.szDeviceID + "|" + m_camera.camera.szCameraGUID}));
    EXPECT_EQ(panoramic->text(), QStringLiteral("OriginalView"));
    elements.element = nullptr;
    m_controller->RefreshSkyglintState(-1);
    EXPECT_FALSE(fromDevice[1][0].toBool()) << "no element reads as zeros";

    // Without a menu the state is not refreshed at all.
    delete m_menu.data();
    m_controller->RefreshSkyglintState(1);
    m_controller->RefreshSkyglintState(-1);
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(fromDevice.size(), 2);
}

} // namespace

} // namespace reelpanetest
