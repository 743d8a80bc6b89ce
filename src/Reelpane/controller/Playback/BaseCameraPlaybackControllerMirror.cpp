#include "Reelpane/controller/Playback/Base/PlaybackMirrorId.h"
#include "Reelpane/controller/Playback/BaseCameraPlaybackController.h"
#include "Reelpane/ui/PlaybackMenuManager.h"
#include "Reelwright/PlaybackCamera.h"

#include <QTimer>

#include <array>

// The state mirror: the numbered values bound to the context menu, and the routines that set them in
// each playback state. Each routine first writes its column of the mirror table, then its menu steps,
// which run only while a menu is bound.

namespace Reelpane {

namespace {

constexpr int kNetworkStorageFile = 4;

struct MenuBinding {
    unsigned int enabledId;
    int item;
};

// Each pair of ids: the odd id drives the item's "enabled", the even id (odd + 1) its "visible".
constexpr std::array<MenuBinding, 9> kMenuBindings = {{
    {MirrorBackPlayEnabled, PlaybackMenuBackPlay},
    {MirrorPlayEnabled, PlaybackMenuPlay},
    {MirrorPauseEnabled, PlaybackMenuPause},
    {MirrorStopEnabled, PlaybackMenuStop},
    {MirrorReverseFrameEnabled, PlaybackMenuSingleFrameReverse},
    {MirrorFrameEnabled, PlaybackMenuSingleFrame},
    {MirrorFasterEnabled, PlaybackMenuFastForward},
    {MirrorSlowerEnabled, PlaybackMenuSlowForward},
    {MirrorTemperatureEnabled, PlaybackMenuTemperature},
}};

// The items whose bindings a new menu replaces, in the order they are removed.
constexpr std::array<int, 10> kUnboundItems = {
    PlaybackMenuBackPlay,    PlaybackMenuPlay,        PlaybackMenuPause,
    PlaybackMenuTemperature, PlaybackMenuStop,        PlaybackMenuSingleFrameReverse,
    PlaybackMenuSingleFrame, PlaybackMenuFastForward, PlaybackMenuSlowForward,
    PlaybackMenuAudio,
};

} // namespace

void CBaseCameraPlaybackController::SetPlaybackMenu(CPlaybackMenuManager* menu) {
    if (menu == m_pPlaybackMenu.data()) {
        return;
    }
    if (CPlaybackMenuManager* previous = Menu()) {
        for (const int item : kUnboundItems) {
            RemoveMapping(previous->GetAction(item));
        }
    }
    m_pPlaybackMenu = menu;
    for (const MenuBinding& binding : kMenuBindings) {
        QAction* action = menu != nullptr ? menu->GetAction(binding.item) : nullptr;
        AddMapping(binding.enabledId, "enabled", action);
        AddMapping(binding.enabledId + 1, "visible", action);
    }
    AddMapping(MirrorSound, "enabled", menu != nullptr ? menu->GetAction(PlaybackMenuAudio) : nullptr);
    SetInitPlayState();
}

void CBaseCameraPlaybackController::SetStateValue(unsigned int id, const QVariant& value) {
    if (SetMappedValue(id, value) && id == MirrorSound) {
        CPlaybackRemoteEvent event(PlaybackEventSoundStateChanged);
        event.SetSoundState(value.toBool());
        emit SignalPlaybackEvent(event);
    }
}

void CBaseCameraPlaybackController::SetInitPlayState() {
    SetStopState();
    const bool S = m_bSync;
    const bool R = IsSupportReversePlayback();
    SetMirror(MirrorBackPlayEnabled, false);
    SetMirror(MirrorBackPlayVisible, !S && R);
    SetMirror(MirrorPlayEnabled, false);
    SetMirror(MirrorPlayVisible, true);
    if (Menu() != nullptr) {
        SetVisible(PlaybackMenuBackPlay, R);
        SetEnabled(PlaybackMenuBackPlay, false);
        SetVisible(PlaybackMenuPlay, true);
        SetEnabled(PlaybackMenuPlay, false);
        SetVisible(PlaybackMenuTranscodingPlayback, IsSupportTranscoding());
        SetEnabled(PlaybackMenuTranscodingPlayback, false);
        SetEnabled(PlaybackMenuDownload, false);
        SetVisible(PlaybackMenuTagControl, true);
        SetEnabled(PlaybackMenuTagControl, false);
        SetVisible(PlaybackMenuFisheyeExpansion, true);
        SetEnabled(PlaybackMenuFisheyeExpansion, false);
        SetVisible(PlaybackMenuPanoramicView, m_bSkyglint);
        SetEnabled(PlaybackMenuPanoramicView, false);
        SetVisible(PlaybackMenuRecord, !IsSource8());
        SetVisible(PlaybackMenuDownload, !IsPelorixDevice());
        SetEnabled(PlaybackMenuVCASearch, false);
    }
    emit SignalInitPlayState();
    emit SignalPlayStateChanged();
}

void CBaseCameraPlaybackController::SetReadyPlayState() {
    const bool S = m_bSync;
    const bool R = IsSupportReversePlayback();
    const bool C = IsPelorixDevice();
    const bool M = IsSupportMotionDetection();
    const bool L = IsSupportTraversingPlane();
    const bool I = IsSupportIntrusionDetection();
    SetMirror(MirrorBackPlayEnabled, true);
    SetMirror(MirrorBackPlayVisible, !S && R);
    SetMirror(MirrorPlayEnabled, true);
    RefreshTagState();
    SetMirror(MirrorPlayVisible, true);
    SetMirror(MirrorPauseVisible, false);
    SetMirror(MirrorStopVisible, true);
    SetMirror(MirrorFrameVisible, !S);
    SetMirror(MirrorReverseFrameVisible, false);
    SetMirror(MirrorFasterVisible, !(S || C));
    SetMirror(MirrorSlowerVisible, !(S || C));
    SetMirror(MirrorMotionSearchEnabled, false);
    SetMirror(MirrorMotionSearchVisible, M);
    SetMirror(MirrorTraversingSearchEnabled, false);
    SetMirror(MirrorTraversingSearchVisible, L);
    SetMirror(MirrorIntrusionSearchEnabled, false);
    SetMirror(MirrorIntrusionSearchVisible, I);
    if (Menu() != nullptr) {
        SetVisible(PlaybackMenuBackPlay, !S && R);
        SetEnabled(PlaybackMenuBackPlay, true);
        SetVisible(PlaybackMenuPlay, true);
        SetEnabled(PlaybackMenuPlay, true);
        SetVisible(PlaybackMenuPause, false);
        SetVisible(PlaybackMenuStop, true);
        SetVisible(PlaybackMenuSingleFrameReverse, false);
        SetVisible(PlaybackMenuSingleFrame, !S);
        SetVisible(PlaybackMenuFastForward, !(S || C));
        SetVisible(PlaybackMenuSlowForward, !(S || C));
        SetVisible(PlaybackMenuMotionDetection, M);
        SetVisible(PlaybackMenuTraversingPlane, L);
        SetVisible(PlaybackMenuIntrusionDetection, I);
        SetEnabled(PlaybackMenuMotionDetection, false);
        SetEnabled(PlaybackMenuTraversingPlane, false);
        SetEnabled(PlaybackMenuIntrusionDetection, false);
        SetVisible(PlaybackMenuTranscodingPlayback, IsSupportTranscoding());
        SetEnabled(PlaybackMenuTranscodingPlayback, true);
        for (const int item :
             {PlaybackMenuDigitalZoom, PlaybackMenuTemperature, PlaybackMenuAccuratePositioning,
              PlaybackMenuScreenshot, PlaybackMenuOtherCaptureModes, PlaybackMenuCustomCapture,
              PlaybackMenuPrintSnapshot, PlaybackMenuSendCaptureFileEmail, PlaybackMenuAudio,
              PlaybackMenuSwitchToLiveView}) {
            SetVisible(item, true);
        }
        SetVisible(PlaybackMenuTagControl, IsSupportTag());
        SetEnabled(PlaybackMenuTagControl, true);
        SetEnabled(PlaybackMenuDownload, true);
        SetVisible(PlaybackMenuFisheyeExpansion, true);
        SetEnabled(PlaybackMenuFisheyeExpansion, false);
        SetVisible(PlaybackMenuPanoramicView, m_bSkyglint);
        SetEnabled(PlaybackMenuPanoramicView, false);
        SetVisible(PlaybackMenuRecord, !IsSource8());
        SetVisible(PlaybackMenuDownload, !C);
        SetEnabled(PlaybackMenuVCASearch, true);
    }
    emit SignalReadyPlayState();
    emit SignalPlayStateChanged();
    m_bPlayTimeFlag = true;
}

void CBaseCameraPlaybackController::SetWaitPlayState() {
    SetMirror(MirrorBackPlayEnabled, false);
    SetMirror(MirrorPlayEnabled, false);
    SetMirror(MirrorPauseEnabled, false);
    SetMirror(MirrorStopEnabled, true);
    SetMirror(MirrorFrameEnabled, false);
    SetMirror(MirrorReverseFrameEnabled, false);
    SetMirror(MirrorSpeedUsable, false);
    SetMirror(MirrorFasterEnabled, false);
    SetMirror(MirrorSlowerEnabled, false);
    // Written directly: a wait is no change of the sound state to report.
    SetMirror(MirrorSound, false);
    if (Menu() != nullptr) {
        SetEnabled(PlaybackMenuBackPlay, false);
        SetEnabled(PlaybackMenuTranscodingPlayback, false);
        SetEnabled(PlaybackMenuStop, true);
        for (const int item :
             {PlaybackMenuSingleFrame, PlaybackMenuSingleFrameReverse, PlaybackMenuFastForward,
              PlaybackMenuSlowForward, PlaybackMenuPlay, PlaybackMenuPause}) {
            SetEnabled(item, false);
        }
        SetEnabled(PlaybackMenuDownload, true);
        SetEnabled(PlaybackMenuTagControl, false);
        SetEnabled(PlaybackMenuFisheyeExpansion, false);
        SetEnabled(PlaybackMenuPanoramicView, false);
        SetEnabled(PlaybackMenuAudio, true);
    }
}

void CBaseCameraPlaybackController::SetPlayingState() {
    if (!IsPlaybacking()) {
        return;
    }
    if (m_pPlayWindow) {
        m_pPlayWindow->setUpdatesEnabled(false);
    }
    m_pTimer->start(kTimerIntervalMs);
    const bool S = m_bSync;
    const bool R = IsSupportReversePlayback();
    const bool X = IsSupportTranscoding();
    const bool seq = IsSequencePlaybacking();
    const bool rev = IsReversePlaybacking();
    const bool conv = IsConvertPlaybacking();
    if (!S) {
        SetMirror(MirrorBackPlayEnabled, seq);
        SetMirror(MirrorPlayEnabled, !seq || conv);
        SetMirror(MirrorFrameEnabled, seq);
        SetMirror(MirrorReverseFrameEnabled, rev);
    }
    SetMirror(MirrorBackPlayVisible, !S && seq && R && !conv);
    SetMirror(MirrorPlayVisible, !S && (!seq || conv));
    SetMirror(MirrorPauseEnabled, true);
    SetMirror(MirrorPauseVisible, !S);
    SetMirror(MirrorStopEnabled, true);
    SetMirror(MirrorFrameVisible, !S && seq);
    SetMirror(MirrorReverseFrameVisible, !S && rev);
    SetMirror(MirrorMotionSearchEnabled, IsSupportMotionDetection());
    SetMirror(MirrorTraversingSearchEnabled, IsSupportTraversingPlane());
    SetMirror(MirrorIntrusionSearchEnabled, IsSupportIntrusionDetection());
    CPlaybackMenuManager* menu = Menu();
    if (menu != nullptr) {
        if (!S) {
            SetVisible(PlaybackMenuBackPlay, seq && R && !conv);
            SetEnabled(PlaybackMenuBackPlay, seq);
            SetVisible(PlaybackMenuPlay, !seq || conv);
            SetEnabled(PlaybackMenuPlay, !seq || conv);
            SetVisible(PlaybackMenuSingleFrameReverse, rev);
            SetEnabled(PlaybackMenuSingleFrameReverse, rev);
            SetVisible(PlaybackMenuSingleFrame, seq);
            SetEnabled(PlaybackMenuSingleFrame, seq);
        } else {
            for (const int item : {PlaybackMenuBackPlay, PlaybackMenuPlay, PlaybackMenuSingleFrameReverse,
                                   PlaybackMenuSingleFrame}) {
                SetVisible(item, false);
            }
        }
        SetVisible(PlaybackMenuTranscodingPlayback, !conv && X);
        SetEnabled(PlaybackMenuTranscodingPlayback, !conv);
        SetVisible(PlaybackMenuPause, !S);
        SetEnabled(PlaybackMenuPause, true);
    }
    if (m_bTemperatureShown) {
        SetMirror(MirrorTemperatureEnabled, true);
        SetMirror(MirrorTemperatureVisible, true);
        SetVisible(PlaybackMenuTemperature, true);
        SetEnabled(PlaybackMenuTemperature, true);
        if (menu != nullptr) {
            menu->UpdateTemperatureState(true);
        }
        SetTemperatureShown(true);
    }
    if (menu != nullptr) {
        const bool M = IsSupportMotionDetection();
        const bool L = IsSupportTraversingPlane();
        const bool I = IsSupportIntrusionDetection();
        SetEnabled(PlaybackMenuStop, true);
        SetEnabled(PlaybackMenuMotionDetection, M);
        SetEnabled(PlaybackMenuTraversingPlane, L);
        SetEnabled(PlaybackMenuIntrusionDetection, I);
        RefreshSpeedState();
        for (const int item :
             {PlaybackMenuDigitalZoom, PlaybackMenuTemperature, PlaybackMenuAddDefaultTag,
              PlaybackMenuAddCustomTag, PlaybackMenuAccuratePositioning, PlaybackMenuScreenshot,
              PlaybackMenuOtherCaptureModes, PlaybackMenuCustomCapture, PlaybackMenuPrintSnapshot,
              PlaybackMenuSendCaptureFileEmail}) {
            SetEnabled(item, true);
        }
        SetVisible(PlaybackMenuRecord, !IsSource8());
        SetEnabled(PlaybackMenuRecord, true);
        SetStateValue(MirrorSound, !rev);
        const QAction* switchCamera = menu->GetAction(PlaybackMenuSwitchCamera);
        SetEnabled(PlaybackMenuSwitchCamera, switchCamera != nullptr && switchCamera->menu() != nullptr &&
                                                 !switchCamera->menu()->isEmpty());
        SetVisible(PlaybackMenuFisheyeExpansion, true);
        SetEnabled(PlaybackMenuFisheyeExpansion, true);
        SetVisible(PlaybackMenuPanoramicView, m_bSkyglint);
        SetEnabled(PlaybackMenuPanoramicView, true);
        SetEnabled(PlaybackMenuVCASearch, IsSupportVCASearch());
        SetEnabled(PlaybackMenuMotionDetection, M);
        SetEnabled(PlaybackMenuIntrusionDetection, I);
        SetEnabled(PlaybackMenuTraversingPlane, L);
    }
    RefreshTagState();
    emit SignalPlaySpeedChanged(GetPlaybackSpeed());
}

void CBaseCameraPlaybackController::SetPauseState() {
    if (!IsPause()) {
        return;
    }
    // A paused picture is resumed, never stepped: a step starts from a playing picture.
    SetStillState(false, false);
    if (Menu() != nullptr) {
        SetVisible(PlaybackMenuTranscodingPlayback, IsSupportTranscoding());
        SetEnabled(PlaybackMenuTranscodingPlayback, !m_bSync);
        RefreshSpeedState();
    }
}

void CBaseCameraPlaybackController::SetFrameState() {
    if (!IsFrame()) {
        return;
    }
    const bool rev = IsReversePlaybacking();
    SetStillState(!rev, rev);
    RefreshSpeedState();
}

// What a paused playback and a playback in single steps share: the picture stands still, play and
// reverse play go on from it, and the picture items work on it. The two step items are the caller's.
void CBaseCameraPlaybackController::SetStillState(bool frameEnabled, bool reverseFrameEnabled) {
    const bool S = m_bSync;
    const bool R = IsSupportReversePlayback();
    SetMirror(MirrorBackPlayEnabled, true);
    SetMirror(MirrorBackPlayVisible, !S && R);
    SetMirror(MirrorPlayEnabled, true);
    SetMirror(MirrorPlayVisible, true);
    SetMirror(MirrorPauseEnabled, false);
    SetMirror(MirrorPauseVisible, false);
    SetMirror(MirrorStopEnabled, true);
    SetMirror(MirrorFrameEnabled, frameEnabled);
    SetMirror(MirrorReverseFrameEnabled, reverseFrameEnabled);
    if (Menu() == nullptr) {
        return;
    }
    SetVisible(PlaybackMenuBackPlay, !S && R);
    SetEnabled(PlaybackMenuBackPlay, true);
    SetVisible(PlaybackMenuPlay, true);
    SetEnabled(PlaybackMenuPlay, true);
    SetVisible(PlaybackMenuPause, false);
    SetEnabled(PlaybackMenuPause, false);
    SetEnabled(PlaybackMenuStop, true);
    SetEnabled(PlaybackMenuSingleFrame, frameEnabled);
    SetEnabled(PlaybackMenuSingleFrameReverse, reverseFrameEnabled);
    for (const int item : {PlaybackMenuDigitalZoom, PlaybackMenuTemperature, PlaybackMenuAccuratePositioning,
                           PlaybackMenuScreenshot, PlaybackMenuOtherCaptureModes, PlaybackMenuCustomCapture,
                           PlaybackMenuPrintSnapshot, PlaybackMenuSendCaptureFileEmail}) {
        SetEnabled(item, true);
    }
    SetVisible(PlaybackMenuRecord, !IsSource8());
    SetEnabled(PlaybackMenuRecord, true);
}

bool CBaseCameraPlaybackController::SetRunningState() {
    if (IsFrame()) {
        SetFrameState();
    } else if (IsPause()) {
        SetPauseState();
    } else if (IsPlaybacking()) {
        SetPlayingState();
    } else {
        return false;
    }
    return true;
}

void CBaseCameraPlaybackController::SetStopState() {
    if (IsPlaybacking() || IsAbortToPlayback()) {
        return;
    }
    if (m_pPlayWindow) {
        m_pPlayWindow->setUpdatesEnabled(true);
    }
    for (const QPointer<QWidget>& window : std::as_const(m_mapExtraWindows)) {
        if (window) {
            window->setUpdatesEnabled(true);
        }
    }
    m_mapExtraWindows.clear();
    const bool S = m_bSync;
    const bool R = IsSupportReversePlayback();
    const bool C = IsPelorixDevice();
    const bool enabled = IsEnable();
    SetMirror(MirrorBackPlayEnabled, enabled);
    SetMirror(MirrorBackPlayVisible, !S && R);
    SetMirror(MirrorPlayEnabled, enabled);
    SetMirror(MirrorPlayVisible, true);
    SetMirror(MirrorPauseEnabled, false);
    SetMirror(MirrorPauseVisible, false);
    SetMirror(MirrorStopEnabled, false);
    SetMirror(MirrorFrameEnabled, false);
    SetMirror(MirrorFrameVisible, false);
    SetMirror(MirrorReverseFrameEnabled, false);
    SetMirror(MirrorReverseFrameVisible, false);
    SetMirror(MirrorFasterVisible, !(S || C));
    SetMirror(MirrorSlowerVisible, !(S || C));
    SetMirror(MirrorMotionSearchEnabled, false);
    SetMirror(MirrorTraversingSearchEnabled, false);
    SetMirror(MirrorIntrusionSearchEnabled, false);
    if (CPlaybackMenuManager* menu = Menu()) {
        SetVisible(PlaybackMenuBackPlay, !S && R);
        SetEnabled(PlaybackMenuBackPlay, enabled);
        SetVisible(PlaybackMenuPlay, true);
        SetEnabled(PlaybackMenuPlay, enabled);
        SetEnabled(PlaybackMenuSingleFrameReverse, false);
        SetEnabled(PlaybackMenuSingleFrame, false);
        SetVisible(PlaybackMenuFastForward, !(S || C));
        SetVisible(PlaybackMenuSlowForward, !(S || C));
        SetVisible(PlaybackMenuPause, false);
        SetEnabled(PlaybackMenuPause, false);
        SetEnabled(PlaybackMenuStop, false);
        SetEnabled(PlaybackMenuMotionDetection, false);
        SetEnabled(PlaybackMenuTraversingPlane, false);
        SetEnabled(PlaybackMenuIntrusionDetection, false);
        SetVisible(PlaybackMenuTranscodingPlayback, IsSupportTranscoding());
        SetEnabled(PlaybackMenuTranscodingPlayback, enabled && !S);
        RefreshSpeedState();
        for (const int item :
             {PlaybackMenuDigitalZoom, PlaybackMenuTemperature, PlaybackMenuAddDefaultTag,
              PlaybackMenuAddCustomTag, PlaybackMenuAccuratePositioning, PlaybackMenuScreenshot,
              PlaybackMenuOtherCaptureModes, PlaybackMenuCustomCapture, PlaybackMenuPrintSnapshot,
              PlaybackMenuSendCaptureFileEmail, PlaybackMenuRecord}) {
            SetEnabled(item, false);
        }
        menu->UpdateRecordState(false);
        SetStateValue(MirrorSound, false);
        for (const int item : {PlaybackMenuSwitchCamera, PlaybackMenuFisheyeExpansion,
                               PlaybackMenuPanoramicView, PlaybackMenuVCASearch}) {
            SetEnabled(item, false);
        }
        menu->hide();
    }
    m_pTimer->stop();
}

void CBaseCameraPlaybackController::SetSyncPauseState() {
    if (!m_bSync) {
        return;
    }
    SetMirror(MirrorBackPlayVisible, false);
    SetMirror(MirrorPlayVisible, false);
    SetMirror(MirrorPauseVisible, false);
    SetMirror(MirrorStopEnabled, true);
    if (Menu() != nullptr) {
        SetVisible(PlaybackMenuBackPlay, false);
        SetVisible(PlaybackMenuPlay, false);
        SetVisible(PlaybackMenuPause, false);
        SetEnabled(PlaybackMenuStop, true);
        SetVisible(PlaybackMenuTranscodingPlayback, false);
    }
}

void CBaseCameraPlaybackController::RefreshSpeedState() {
    const auto speedControls = [this](bool faster, bool slower) {
        SetMirror(MirrorFasterEnabled, faster);
        SetMirror(MirrorSlowerEnabled, slower);
        SetEnabled(PlaybackMenuFastForward, faster);
        SetEnabled(PlaybackMenuSlowForward, slower);
    };
    if (!IsPlaybacking()) {
        SetMirror(MirrorSpeedUsable, false);
        speedControls(false, false);
        return;
    }
    const bool shown = !(m_bSync || IsPelorixDevice());
    SetMirror(MirrorFasterVisible, shown);
    SetMirror(MirrorSlowerVisible, shown);
    SetVisible(PlaybackMenuFastForward, shown);
    SetVisible(PlaybackMenuSlowForward, shown);
    if (IsPause() || IsFrame()) {
        SetMirror(MirrorSpeedUsable, false);
        speedControls(false, false);
        return;
    }
    const bool P = m_bPelorixSession;
    // A cloud session leaves the speed controls as they were: its device sets the speed itself.
    if (!P) {
        SetMirror(MirrorSpeedUsable, true);
    }
    const int speed = GetPlaybackSpeed();
    const int top = IsSource8() ? 3 : Reelwright::CBasePlayback::kFastestSpeed;
    const int bottom = IsSource8() ? 0 : Reelwright::CBasePlayback::kSlowestSpeed;
    if (speed == top) {
        SetMirror(MirrorFasterEnabled, false);
        SetEnabled(PlaybackMenuFastForward, false);
        if (!P) {
            SetMirror(MirrorSlowerEnabled, true);
            SetEnabled(PlaybackMenuSlowForward, true);
        }
    } else if (speed == bottom) {
        if (!P) {
            SetMirror(MirrorFasterEnabled, true);
            SetEnabled(PlaybackMenuFastForward, true);
        }
        SetMirror(MirrorSlowerEnabled, false);
        SetEnabled(PlaybackMenuSlowForward, false);
    } else if (!P) {
        speedControls(true, true);
    }
}

void CBaseCameraPlaybackController::RefreshTagState() {
    if (Menu() == nullptr) {
        return;
    }
    SetVisible(PlaybackMenuTagControl, IsSupportTag());
    SetEnabled(PlaybackMenuTagControl, true);
    SetEnabled(PlaybackMenuEditTag, true);
    const Reelwright::CPlaybackFile* file = m_pPlayback ? m_pPlayback->GetCurPlayFile() : nullptr;
    const bool onNetworkStorage =
        file != nullptr && file->iFileKind == kNetworkStorageFile && m_pPlayback->IsGetStreamFromNAS();
    const bool addable = IsPlaybacking() && !onNetworkStorage;
    SetEnabled(PlaybackMenuAddDefaultTag, addable);
    SetEnabled(PlaybackMenuAddCustomTag, addable);
}

void CBaseCameraPlaybackController::RefreshDownloadState() {
    SetVisible(PlaybackMenuDownload, !IsPelorixDevice());
}

void CBaseCameraPlaybackController::SetSync(bool on) {
    if (on == m_bSync) {
        return;
    }
    m_bSync = on;
    const bool playingOrStopping = IsPlaybacking() || IsAbortToPlayback();
    if (on) {
        SetMirror(MirrorBackPlayVisible, false);
        SetMirror(MirrorPlayVisible, !playingOrStopping);
        SetMirror(MirrorPauseVisible, false);
        SetMirror(MirrorReverseFrameVisible, false);
        SetMirror(MirrorFrameVisible, false);
        if (Menu() != nullptr) {
            SetVisible(PlaybackMenuBackPlay, false);
            SetVisible(PlaybackMenuPlay, !playingOrStopping);
            SetVisible(PlaybackMenuSingleFrame, false);
            SetVisible(PlaybackMenuSingleFrameReverse, false);
            SetVisible(PlaybackMenuPause, false);
            RefreshSpeedState();
            SetEnabled(PlaybackMenuFisheyeExpansion, false);
            SetEnabled(PlaybackMenuPanoramicView, false);
        }
    } else {
        if (!SetRunningState()) {
            if (IsAbortToPlayback()) {
                SetWaitPlayState();
            } else if (IsEnable()) {
                SetReadyPlayState();
            } else {
                SetInitPlayState();
            }
        }
        const bool R = IsSupportReversePlayback();
        SetMirror(MirrorBackPlayVisible, R);
        SetMirror(MirrorFrameVisible, true);
        if (Menu() != nullptr) {
            SetVisible(PlaybackMenuSingleFrame, true);
            SetVisible(PlaybackMenuBackPlay, R);
            RefreshSpeedState();
            SetEnabled(PlaybackMenuFisheyeExpansion, true);
            SetEnabled(PlaybackMenuPanoramicView, true);
        }
    }
    emit SignalPlayStateChanged();
}

} // namespace Reelpane
