#include "Corlith/GuidUtil.h"
#include "Dravik/Dravik.h"
#include "Gauntry/PlaybackAbilities.h"
#include "Glassmoor/ErrorInfoMgr.h"
#include "Glassmoor/ErrorTexts.h"
#include "Glassmoor/InformationMgr.h"
#include "Glassmoor/LocalLogManager.h"
#include "Glassmoor/SystemStatusMonitor.h"
#include "Reelpane/controller/Playback/Base/AbstractCameraPlaybackDelegate.h"
#include "Reelpane/controller/Playback/Base/OperationLogType.h"
#include "Reelpane/controller/Playback/Base/PlaybackAbilityManager.h"
#include "Reelpane/controller/Playback/Base/PlaybackLogging.h"
#include "Reelpane/controller/Playback/Base/PlaybackServiceRegistry.h"
#include "Reelpane/controller/Playback/BaseCameraPlaybackController.h"
#include "Reelpane/ui/PlaybackMenuManager.h"
#include "Reelwright/PlaybackCamera.h"
#include "Zorvik/Zorvik.h"

#include <QDateTime>
#include <QTimer>

#include <utility>

// The engine's events on the GUI thread, and the 300 ms timer.

namespace Reelpane {

namespace {

// The errors of a cloud session that the device repeats after (50, 2206) has been shown once.
constexpr int kSessionModule = Glassmoor::ErrorModule::kDeviceSdk;
constexpr int kSessionLost = 2206;
constexpr int kSessionFollowUpFirst = 1;
constexpr int kSessionFollowUpLast = 2;
// Errors of this module are the client's own and never shown.
constexpr int kSilentModule = 62;
constexpr unsigned int kRestorePauseDelayMs = 200;
// The stream-key reply: no key stored for the channel.
constexpr int kStreamKeyModule = 65;
constexpr int kStreamKeyMissing = 104;
constexpr std::size_t kNonceLength = 32;
constexpr int kDigestMode = 1;

} // namespace

void CBaseCameraPlaybackController::OnPlaybackEvent(const CPlaybackRemoteEvent& event) {
    CPlaybackMenuManager* menu = Menu();
    switch (event.GetEventType()) {
    case PlaybackEventOpening:
        SetWaitPlayState();
        if (event.IsReversePlayback()) {
            CPlaybackAbilityManager::Instance()->AddPlayback(m_pPlayback.get());
        } else {
            RemoveFromReverseList();
        }
        WriteOperationLog(OperationLogType::kPlaybackOpened, event.GetCameraInfo(), std::string());
        break;
    case PlaybackEventStarted:
        m_bSuppressErrors = false;
        SetRunningState();
        StartTimerWhilePlaying();
        emit SignalPlaybackStarted();
        emit SignalPlayStateChanged();
        emit signalRefreshFisheye();
        OnRestore(true);
        break;
    case PlaybackEventChanging:
        SetWaitPlayState();
        break;
    case PlaybackEventSwitchFile:
        SetRunningState();
        StartTimerWhilePlaying();
        emit SignalSwitchFile();
        emit signalRefreshFisheye();
        emit SignalPlayStateChanged();
        if (m_bRestore) {
            Normal();
        }
        OnRestore(false);
        break;
    case PlaybackEventStopped:
    case PlaybackEventCompleted:
    case PlaybackEventVCACompleted:
        m_bSuppressErrors = false;
        OnStopEvent(event);
        break;
    case PlaybackEventException:
        OnErrorEvent(event);
        OnStopEvent(event);
        break;
    case PlaybackEventPaused:
        SetPauseState();
        emit SignalPlayStateChanged();
        break;
    case PlaybackEventSyncPaused:
        SetSyncPauseState();
        if (m_bSync) {
            emit SignalSyncPause();
        }
        emit SignalPlayStateChanged();
        break;
    case PlaybackEventPauseCancelled:
        SetPlayingState();
        emit SignalCancelPause();
        emit SignalPlayStateChanged();
        break;
    case PlaybackEventSpeedChanged:
        emit SignalPlaySpeedChanged(GetPlaybackSpeed());
        RefreshSpeedState();
        break;
    case PlaybackEventSingleFrame:
        SetFrameState();
        emit SignalPlayStateChanged();
        break;
    case PlaybackEventResumed:
        SetPlayingState();
        emit SignalPlayStateChanged();
        break;
    case PlaybackEventRecordStarted:
        if (menu != nullptr) {
            menu->UpdateRecordState(true);
        }
        emit SignalRecordChanged(true);
        m_tmRecordStart = QDateTime::currentSecsSinceEpoch();
        break;
    case PlaybackEventRecordStopped:
        if (menu != nullptr) {
            menu->UpdateRecordState(false);
        }
        emit SignalRecordChanged(false);
        break;
    case PlaybackEventClipSaved:
        OnClipSaved(event);
        break;
    case PlaybackEventClipFailed:
    case PlaybackEventClipWriteFailed:
        Glassmoor::CInformationMgr::GetInstance()->ShowLastErrorInfo(
            Glassmoor::CErrorInfoMgr::GetInstance()->GetErrorInfoByCode(event.GetErrorModule(),
                                                                        event.GetErrorCode()),
            QString::fromStdString(event.GetCameraInfo().szDisplayName), tr("ClippingFailed"),
            ParentWindow());
        break;
    case PlaybackEventSoundOpened:
    case PlaybackEventSoundClosed:
        if (menu != nullptr) {
            menu->UpdateAudioState(event.GetEventType() == PlaybackEventSoundOpened);
        }
        break;
    case PlaybackEventPictureSizeChanged:
        emit SignalPictureSizeChanged();
        break;
    case PlaybackEventPictureSaved:
        OnPictureSaved(event);
        break;
    case PlaybackEventStreamKeyNeeded:
        OnStreamKey();
        break;
    case PlaybackEventStreamKeyInput:
        emit SignalPelorixStreamKeyInput();
        emit signalInputStreamKey(std::string(), false);
        break;
    case PlaybackEventTemperatureHidden:
    case PlaybackEventTemperatureShown:
        if (menu != nullptr) {
            menu->UpdateTemperatureState(event.GetEventType() == PlaybackEventTemperatureShown);
        }
        break;
    case PlaybackEventStateAnalysis: {
        const CPlaybackRemoteEvent::StateAnalysis analysis = event.GetStateAnalysis();
        emit signalStateAnalyzeResult(QByteArray(reinterpret_cast<const char*>(analysis.aiValues.data()),
                                                 static_cast<int>(sizeof(analysis.aiValues))));
        break;
    }
    default:
        break;
    }
    if (auto* delegate = dynamic_cast<CAbstractCameraPlaybackDelegate*>(m_pDelegate.data())) {
        delegate->HandlePlaybackEvent(event);
    }
}

void CBaseCameraPlaybackController::OnErrorEvent(const CPlaybackRemoteEvent& event) {
    const int module = event.GetErrorModule();
    const int code = event.GetErrorCode();
    const bool followUp =
        module == kSessionModule && code >= kSessionFollowUpFirst && code <= kSessionFollowUpLast;
    if (module == kSessionModule && code == kSessionLost) {
        m_bSuppressErrors = true;
    } else if (!(m_bSuppressErrors && followUp)) {
        m_bSuppressErrors = false;
    }
    const bool silent = (m_bSuppressErrors && followUp) || module == kSilentModule;
    if (!silent) {
        Glassmoor::CInformationMgr::GetInstance()->ShowLastErrorInfo(
            Glassmoor::CErrorInfoMgr::GetInstance()->GetErrorInfoByCode(module, code),
            QString::fromStdString(event.GetCameraInfo().szDisplayName), tr("PlaybackFailed"),
            ParentWindow());
    }
    emit signalCloseFisheye();
    emit signalPlaybackException(module, code);
}

void CBaseCameraPlaybackController::OnStopEvent(const CPlaybackRemoteEvent& event) {
    if (event.IsReversePlayback()) {
        RemoveFromReverseList();
    }
    SetStopState();
    emit SignalPlaybackStopped();
    emit SignalPlayStateChanged();
    WriteOperationLog(OperationLogType::kPlaybackStopped, event.GetCameraInfo(), std::string());
}

void CBaseCameraPlaybackController::StartTimerWhilePlaying() {
    // A start or a switch that was queued before a stop must not tick on for a playback that is over.
    if (IsPlaybacking()) {
        m_pTimer->start(kTimerIntervalMs);
    }
}

void CBaseCameraPlaybackController::OnRestore(bool started) {
    // The sound saved by a change of direction belongs to the start that followed it, once: a restored
    // status brings its own sound, and later jumps keep whatever the operator has done with it since.
    const SavedSound saved = std::exchange(m_struSavedSound, SavedSound{});
    if (!m_bRestore) {
        if (saved.bValid && saved.bOpen) {
            OpenSound();
            SetVolume(saved.usVolume);
        }
        return;
    }
    const PlaybackStatusInfo status = m_struPendingStatus;
    if (status.iSpeedLevel != 0) {
        SetSpeedTo(status.iSpeedLevel);
    }
    if (status.bPaused) {
        if (started) {
            Zorvik_Sleep(kRestorePauseDelayMs);
        }
        Pause(true);
    }
    if (status.bSingleFrame) {
        SingleFrame();
    }
    if (status.bSync) {
        SetSync(true);
    }
    if (status.bClipping) {
        StartClip();
    }
    if (status.bSoundOpen) {
        OpenSound();
        SetVolume(status.usVolume);
    }
    m_bRestore = false;
}

void CBaseCameraPlaybackController::OnClipSaved(const CPlaybackRemoteEvent& event) {
    Glassmoor::CInformationMgr::GetInstance()->ShowInformationAtScreenRightBottom(
        QString::fromUtf8(event.GetFilePath().c_str()), ParentWindow(), true, false, false);
    std::string recorded;
    if (IFileRecorder* recorder = PlaybackServiceRegistry::Instance().GetFileRecorder()) {
        const PlaybackCameraInfo camera = event.GetCameraInfo();
        recorded = recorder->RecordClip(camera.szCameraGUID, camera.szDeviceID,
                                        IFileRecorder::FileNameOf(event.GetFilePath()), event.GetFilePath(),
                                        event.GetFileText(), QDateTime::currentSecsSinceEpoch(),
                                        event.GetFileStartTime(), event.GetFileStopTime());
    }
    if (m_pCamera != nullptr) {
        const PlaybackDeviceInfo device = m_pCamera->GetPlaybackDeviceInfo();
        const std::string cameraId = m_pCamera->GetCameraID();
        const std::string name = m_pCamera->GetDisplayName();
        const std::string guid = m_pCamera->GetCameraGUID();
        Glassmoor::CLocalLogManager::writeOperationLogWithTime(
            m_tmRecordStart, OperationLogType::kClipSavedSince, device.szDeviceID, device.iDeviceCategory,
            cameraId, name, OperationLogType::kCameraElement, guid, recorded, std::string(), std::string());
        Glassmoor::CLocalLogManager::writeOperationLog(
            OperationLogType::kClipSaved, device.szDeviceID, device.iDeviceCategory, cameraId, name,
            OperationLogType::kCameraElement, guid, recorded, std::string(), std::string());
    }
    m_tmRecordStart = QDateTime::currentSecsSinceEpoch();
}

void CBaseCameraPlaybackController::OnPictureSaved(const CPlaybackRemoteEvent& event) {
    RecordSavedPicture(QString::fromStdString(event.GetFilePath()));
}

void CBaseCameraPlaybackController::OnStreamKey() {
    if (m_pCamera == nullptr) {
        return;
    }
    const PlaybackChannelInfo channel = m_pCamera->GetPlaybackChannelInfo();
    if (channel.szStreamKey.empty() || CheckStreamKey(m_pCamera)) {
        emit SignalPelorixPlayException(kStreamKeyModule, kStreamKeyMissing);
        emit signalInputStreamKey(m_pCamera->GetCameraGUID(), true);
    }
}

bool CBaseCameraPlaybackController::CheckStreamKey(const kestrix::ICamera* camera) {
    if (camera == nullptr) {
        return false;
    }
    const long login = camera->GetLoginHandle(0);
    Gauntry::NetworkCap capability{std::string()};
    int error = 0;
    if (!Gauntry::ConfigCapXML::GetCheckInfoCfg(capability, error, login) || !capability.bCheckInfo) {
        return false;
    }
    const std::string guid = Corlith::GuidUtil::CreateGuid();
    const std::string nonce = guid.substr(0, kNonceLength);
    const PlaybackDeviceInfo device = camera->GetPlaybackDeviceInfo();
    Reelwright::TargeInfo digest;
    if (Reelwright::SHAEncrypt(digest, {nonce + device.szStreamKey}, kDigestMode) == 0) {
        return false;
    }
    Gauntry::CheckInfoCfg config{std::string()};
    config.szNonce = guid;
    config.szDigest = digest.szText;
    Gauntry::ResponseStatus status{std::string()};
    // Only a rejection of the stored key counts; success and every other failure do not.
    return !Gauntry::ConfigCapXML::SetCheckInfoCfg(config, status, error, login) &&
           QOLT_GetLastError() == dravik::kStreamKeyRejected;
}

void CBaseCameraPlaybackController::OnTimerout() {
    if (m_pPlayback && m_pPlayback->IsClips() && !Glassmoor::CSystemStatusMonitor::IsRecordSapceEnough()) {
        Glassmoor::CInformationMgr::GetInstance()->ShowInfoAtRightBottomANDAddEvent(NoEnoughHDDSpaceText(),
                                                                                    ParentWindow());
        m_pPlayback->StopClips();
        return;
    }
    const std::int64_t osd = GetOSDTime();
    if (osd == -1) {
        return;
    }
    qCDebug(lcPlayback).noquote() << QDateTime::fromSecsSinceEpoch(osd).toString(
        QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (m_bPlayTimeFlag) {
        emit SignalSetPlayTime(static_cast<time_t>(osd));
        m_bPlayTimeFlag = false;
    }
    emit SignalUpdateOSDTime(static_cast<time_t>(osd));
}

void CBaseCameraPlaybackController::OnRealRects(QMap<int, QPolygon> vcPolygons) {
    if (!vcPolygons.isEmpty()) {
        m_mapThermometricShapes = vcPolygons;
    }
}

} // namespace Reelpane
