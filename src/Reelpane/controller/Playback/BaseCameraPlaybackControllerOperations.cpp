#include "Corlith/ErrorCode.h"
#include "Glassmoor/ErrorInfoMgr.h"
#include "Glassmoor/ErrorTexts.h"
#include "Glassmoor/InformationMgr.h"
#include "Reelpane/controller/Playback/Base/PlaybackAbilityManager.h"
#include "Reelpane/controller/Playback/Base/PlaybackLogging.h"
#include "Reelpane/controller/Playback/Base/PlaybackMirrorId.h"
#include "Reelpane/controller/Playback/Base/PlaybackThermometricData.h"
#include "Reelpane/controller/Playback/BaseCameraPlaybackController.h"
#include "Reelwright/EngineErrors.h"
#include "Reelwright/PlaybackCamera.h"
#include "Zorvik/Zorvik.h"

#include <QTimer>

// The controller's playback operations: binding files, starting, stopping and steering, sound, and
// saving and restoring a playback's status.

namespace Reelpane {

namespace {

constexpr unsigned int kRetryWaitMs = 10;
// The waits of a single-frame step are bounded, so the GUI thread is never held for long.
constexpr int kMaxStopWaits = 100;
constexpr int kMaxFrameRetries = 20;
const Corlith::Error::ErrorCode kFrameBusy{Glassmoor::ErrorModule::kPlaybackEngine,
                                           Reelwright::EngineError::kFrameBusy};

} // namespace

bool CBaseCameraPlaybackController::SetParams(const kestrix::ICamera* camera,
                                              const std::vector<Reelwright::CPlaybackFile*>& files, bool flag,
                                              bool initAbility) {
    if (!m_pPlayWindow || camera == nullptr || !m_pPlayback) {
        return false;
    }
    m_bParamsFlag = flag;
    SetInitPlayState();
    const PlaybackCameraInfo cameraInfo = camera->GetPlaybackCameraInfo();
    const bool bound = m_pPlayback->SetParams(m_pPlayWindow->winId(), camera, files);
    if (bound) {
        if (initAbility) {
            InitCameraAbility(camera, ParentWindow());
        }
        m_struCameraInfo = cameraInfo;
        m_pCamera = camera;
        m_struDeviceInfo = camera->GetPlaybackDeviceInfo();
        m_struDeviceInfo.szPassword.clear();
        m_struChannelInfo = camera->GetPlaybackChannelInfo();
        m_struStreamInfo = camera->GetPlaybackStreamInfo();
        emit SignalParamChanged();
        SetReadyPlayState();
    } else {
        m_struCameraInfo = PlaybackCameraInfo{};
        m_pCamera = nullptr;
        Glassmoor::CInformationMgr::GetInstance()->ShowLastErrorInfo(
            Glassmoor::CErrorInfoMgr::GetInstance()->GetErrorInfo(), QString(), QString(), ParentWindow());
    }
    emit SignalParamChanged();
    return bound;
}

void CBaseCameraPlaybackController::SaveSound(bool save) {
    m_struSavedSound = SavedSound{};
    if (save) {
        m_struSavedSound = {true, m_pPlayback->IsOpenSound(), m_pPlayback->GetVolume()};
    }
}

bool CBaseCameraPlaybackController::StartPlayback(std::int64_t startTime, bool flag) {
    if (!m_pPlayback || m_pCamera == nullptr) {
        return false;
    }
    if (!Mirror(MirrorPlayEnabled)) {
        return false;
    }
    if (!CheckPlaybackRight(m_struCameraInfo, ParentWindow(), true)) {
        return false;
    }
    if (m_pPlayback->IsAbortToPlayback()) {
        return false;
    }
    if (m_pPlayback->IsSequencePlaybacking() && !m_pPlayback->IsConvertPlaybacking()) {
        return false;
    }
    SaveSound(m_pPlayback->IsReversePlaybacking());
    Reelwright::PlaybackParam param;
    param.tmStart = startTime;
    param.bSync = m_bSync;
    param.iStreamKind = StreamKindCode();
    if (m_struDeviceInfo.iDeviceType == PlaybackDevice::Skyglint) {
        m_pPlayback->setDeviceIsSkyglint(true);
        m_bSkyglint = true;
    } else {
        m_bSkyglint = CPlaybackAbilityManager::IsSkyglintChannel(m_pCamera);
    }
    param.bSkyglint = m_bSkyglint;
    param.bySkyglintEye = m_struChannelInfo.bySkyglintEye;
    RefreshSkyglintState(-1);
    m_bPelorixSession = m_struDeviceInfo.iDeviceKind == PlaybackDevice::Pelorix;
    m_pPlayback->SetPelorixSession(m_bPelorixSession ? m_strPelorixSession : std::string());
    if (!m_pPlayback->StartSequencePlayback(param, flag)) {
        ShowFailure(QT_TR_NOOP("PlaybackFailed"));
        return false;
    }
    SetPlayingState();
    emit SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::StartReversePlayback(std::int64_t startTime, bool flag) {
    if (!m_pPlayback || m_pCamera == nullptr) {
        return false;
    }
    if (!CheckPlaybackRight(m_struCameraInfo, ParentWindow(), true)) {
        return false;
    }
    if (m_pPlayback->IsAbortToPlayback() || m_pPlayback->IsReversePlaybacking()) {
        return false;
    }
    if (CPlaybackAbilityManager::Instance()->HasPlayback()) {
        Glassmoor::CInformationMgr::GetInstance()->ShowInformationAtScreenRightBottom(
            tr("NoMoreCameraCanBeAllowedForReversePlayback"), ParentWindow(), false, false, false);
        return false;
    }
    SaveSound(m_pPlayback->IsSequencePlaybacking());
    Reelwright::PlaybackParam param;
    param.tmStart = startTime;
    param.bSync = false;
    param.bMode = flag;
    param.iStreamKind = StreamKindCode();
    if (!m_pPlayback->StartReversePlayback(param)) {
        ShowFailure(QT_TR_NOOP("PlaybackFailed"));
        return false;
    }
    SetPlayingState();
    CPlaybackAbilityManager::Instance()->AddPlayback(m_pPlayback.get());
    emit SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::StartConvertPlayback(int resolution, int bitRate, int frameRate,
                                                         std::int64_t startTime) {
    if (!CheckPlaybackRight(m_struCameraInfo, ParentWindow(), true)) {
        return false;
    }
    if (!m_pPlayback || m_pCamera == nullptr) {
        return false;
    }
    Reelwright::PlaybackParam param;
    param.tmStart = startTime;
    param.bSync = m_bSync;
    param.bMode = true;
    param.iResolution = resolution;
    param.iBitRate = bitRate;
    param.iFrameRate = frameRate;
    if (!m_pPlayback->StartSequencePlayback(param, true)) {
        ShowFailure(QT_TR_NOOP("PlaybackFailed"));
        return false;
    }
    SetPlayingState();
    emit SignalPlayStateChanged();
    return true;
}

void CBaseCameraPlaybackController::StopPlayback() {
    m_bRestore = false;
    m_struPendingStatus = PlaybackStatusInfo{};
    if (!m_pPlayback) {
        return;
    }
    if (!m_pPlayback->IsPlaybacking() && !m_pPlayback->IsAbortToPlayback()) {
        return;
    }
    if (m_pPlayback->IsReversePlaybacking()) {
        RemoveFromReverseList();
    }
    m_pPlayback->StopPlayback(false, 4, 0, false);
    SetStopState();
    emit SignalPlayStateChanged();
    emit signalCloseFisheye();
    SetTemperatureShown(false);
    m_pThermometricData->ClearThermometricData();
}

bool CBaseCameraPlaybackController::Pause(bool pause) {
    if (!m_pPlayback) {
        return false;
    }
    if (!m_pPlayback->IsPlaybacking() || m_pPlayback->IsFrame()) {
        qCWarning(lcPlayback) << "CBaseCameraPlaybackController::Pause";
        return false;
    }
    if (!m_pPlayback->Pause(pause)) {
        ShowFailure(QT_TR_NOOP("PlaybackFailed"));
        return false;
    }
    if (pause) {
        SetPauseState();
    } else {
        SetPlayingState();
    }
    emit SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::Normal() {
    if (!m_pPlayback || !m_pPlayback->IsPlaybacking()) {
        return false;
    }
    if (!m_pPlayback->Normal()) {
        ShowFailure(QT_TR_NOOP("PlaybackFailed"));
        return false;
    }
    // Normal turns a reverse playback forward in place, and no later stop of it says reverse.
    if (!m_pPlayback->IsReversePlaybacking()) {
        RemoveFromReverseList();
    }
    SetPlayingState();
    emit SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::Fast() {
    if (!IsNormalPlaying()) {
        return false;
    }
    if (!m_pPlayback->Fast()) {
        ShowFailure(QT_TR_NOOP("PlaybackFailed"));
        return false;
    }
    emit SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::Slow() {
    if (!IsNormalPlaying()) {
        return false;
    }
    if (!m_pPlayback->Slow()) {
        ShowFailure(QT_TR_NOOP("PlaybackFailed"));
        return false;
    }
    emit SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::SetSpeedTo(int level) {
    return IsNormalPlaying() && m_pPlayback->SetSpeedTo(level);
}

bool CBaseCameraPlaybackController::SingleFrame() {
    if (!m_pPlayback) {
        return false;
    }
    for (int wait = 0; m_pPlayback->IsAbortToPlayback() && wait < kMaxStopWaits; ++wait) {
        Zorvik_Sleep(kRetryWaitMs);
    }
    if (!m_pPlayback->IsPlaybacking() || m_pPlayback->IsPause()) {
        return false;
    }
    for (int attempt = 0;; ++attempt) {
        if (m_pPlayback->Frame()) {
            SetFrameState();
            emit SignalPlayStateChanged();
            return true;
        }
        if (!(Corlith::Error::GetLastError() == kFrameBusy) || attempt >= kMaxFrameRetries) {
            ShowFailure(QT_TR_NOOP("PlaybackFailed"));
            return false;
        }
        Zorvik_Sleep(kRetryWaitMs);
    }
}

bool CBaseCameraPlaybackController::SetPlaybackTime(std::int64_t seconds) {
    if (seconds == -1) {
        return false;
    }
    if (!m_pPlayback || !m_pPlayback->IsEnable() ||
        !CheckPlaybackRight(m_struCameraInfo, ParentWindow(), true) || m_pPlayback->IsAbortToPlayback()) {
        return false;
    }
    const bool jumped = m_pPlayback->SetPlaybackTime(seconds, false, false);
    // The engine's next start or switch-file event starts the timer again.
    m_pTimer->stop();
    if (jumped) {
        emit SignalPlayStateChanged();
    }
    return jumped;
}

bool CBaseCameraPlaybackController::SetPlaybackByFile(unsigned int fileIndex) {
    if (!CheckPlaybackRight(m_struCameraInfo, ParentWindow(), true)) {
        return false;
    }
    if (!m_pPlayback || m_pPlayback->IsAbortToPlayback()) {
        return false;
    }
    if (!m_pPlayback->SetPlaybackByFile(fileIndex, false)) {
        ShowFailure(QT_TR_NOOP("PlaybackFailed"));
        return false;
    }
    emit SignalPlayStateChanged();
    return true;
}

void CBaseCameraPlaybackController::GetPlaybackStatus(PlaybackStatusInfo& out) {
    if (!m_pPlayback) {
        return;
    }
    out.bPlaying = m_pPlayback->IsPlaybacking();
    out.bSync = m_bSync;
    if (out.bPlaying) {
        out.bReverse = m_pPlayback->IsReversePlaybacking();
        out.bPaused = m_pPlayback->IsPause();
        out.bSingleFrame = m_pPlayback->IsFrame();
        out.bClipping = m_pPlayback->IsClips();
        out.iSpeedLevel = m_pPlayback->GetPlaybackSpeed();
        out.tmOSD = m_pPlayback->GetOSDTime();
        out.bSoundOpen = m_pPlayback->IsOpenSound();
        out.usVolume = m_pPlayback->GetVolume();
        out.szCameraGUID = m_struCameraInfo.szCameraGUID;
    }
    out.struAbility = GetAbilitySnapshot();
}

bool CBaseCameraPlaybackController::RestorePlaybackStatus(const PlaybackStatusInfo& status) {
    if (!m_pPlayback || !m_pPlayback->IsEnable() ||
        !CheckPlaybackRight(m_struCameraInfo, ParentWindow(), true)) {
        return false;
    }
    m_struPendingStatus = status;
    if (status.bPlaying) {
        StopClips();
        m_bRestore = true;
        const bool started =
            status.bReverse ? StartReversePlayback(status.tmOSD, false) : StartPlayback(status.tmOSD, true);
        // A playback that runs already refuses the start but takes the jump, and the switch it reports
        // applies the status after turning the playback to normal forward play; so only a forward status
        // goes that way. When neither is taken, no report follows, so nothing is left to restore.
        const bool jumped = (started || !status.bReverse) && SetPlaybackTime(status.tmOSD);
        if (!started && !jumped) {
            m_bRestore = false;
            return false;
        }
    } else if (m_pPlayback->IsPlaybacking() || m_pPlayback->IsAbortToPlayback()) {
        m_pPlayback->StopPlayback(false, 4, 0, false);
        SetStopState();
        emit SignalPlayStateChanged();
    } else if (status.bSync) {
        SetStopState();
    }
    SetAbilitySnapshot(status.struAbility);
    return true;
}

bool CBaseCameraPlaybackController::OpenSound() {
    if (!m_pPlayback || !m_pPlayback->IsPlaybacking()) {
        return false;
    }
    if (!m_pPlayback->OpenSound()) {
        ShowFailure(QT_TR_NOOP("OpeningSoundFailed"));
        return false;
    }
    return true;
}

void CBaseCameraPlaybackController::CloseSound() {
    m_pPlayback->CloseSound();
}

bool CBaseCameraPlaybackController::SetVolume(int volume) {
    if (!m_pPlayback || !m_pPlayback->IsPlaybacking()) {
        return false;
    }
    if (!m_pPlayback->SetVolume(static_cast<unsigned short>(volume))) {
        ShowFailure(QT_TR_NOOP("FailedToSetVolumn"));
        return false;
    }
    return true;
}

// Forwarders

bool CBaseCameraPlaybackController::IsPlaybacking() const {
    return m_pPlayback && m_pPlayback->IsPlaybacking();
}
bool CBaseCameraPlaybackController::IsPause() const {
    return m_pPlayback && m_pPlayback->IsPause();
}
bool CBaseCameraPlaybackController::IsFrame() const {
    return m_pPlayback && m_pPlayback->IsFrame();
}
bool CBaseCameraPlaybackController::IsAbortToPlayback() const {
    return m_pPlayback && m_pPlayback->IsAbortToPlayback();
}
bool CBaseCameraPlaybackController::IsClips() const {
    return m_pPlayback && m_pPlayback->IsClips();
}
bool CBaseCameraPlaybackController::IsConvertPlaybacking() const {
    return m_pPlayback && m_pPlayback->IsConvertPlaybacking();
}
bool CBaseCameraPlaybackController::IsEnable() const {
    return m_pPlayback && m_pPlayback->IsEnable();
}
bool CBaseCameraPlaybackController::IsOpenSound() const {
    return m_pPlayback && m_pPlayback->IsOpenSound();
}
bool CBaseCameraPlaybackController::IsReversePlaybacking() const {
    return m_pPlayback && m_pPlayback->IsReversePlaybacking();
}
bool CBaseCameraPlaybackController::IsSequencePlaybacking() const {
    return m_pPlayback && m_pPlayback->IsSequencePlaybacking();
}
bool CBaseCameraPlaybackController::IsNormalPlaying() const {
    return IsPlaybacking() && !IsPause() && !IsFrame();
}
bool CBaseCameraPlaybackController::RefreshPlay() {
    return m_pPlayback && m_pPlayback->RefreshPlay();
}
bool CBaseCameraPlaybackController::Rotate(int angle) {
    return m_pPlayback && m_pPlayback->Rotate(angle);
}
bool CBaseCameraPlaybackController::GetPTZInfo(Vorlux::PTZInfo& info) const {
    return m_pPlayback && m_pPlayback->GetPTZInfo(info);
}
std::int64_t CBaseCameraPlaybackController::GetOSDTime() const {
    return m_pPlayback ? m_pPlayback->GetOSDTime() : 0;
}
int CBaseCameraPlaybackController::GetPlaybackSpeed() const {
    return m_pPlayback ? m_pPlayback->GetPlaybackSpeed() : 0;
}
long CBaseCameraPlaybackController::GetStreamHandle() const {
    return m_pPlayback ? m_pPlayback->GetStreamHandle() : 0;
}
unsigned short CBaseCameraPlaybackController::GetVolume() const {
    return m_pPlayback ? m_pPlayback->GetVolume() : 0;
}
std::string CBaseCameraPlaybackController::GetLastSnapshotPath() const {
    return m_pPlayback ? m_pPlayback->GetLastSnapshotPath() : std::string();
}
bool CBaseCameraPlaybackController::GetTemperatureData(Vorlux::TemperatureData& data, int x, int y,
                                                       float width, float height) const {
    return m_pPlayback->GetTemperatureData(data, x, y, width, height);
}
void CBaseCameraPlaybackController::ClearAllBuffer() {
    if (m_pPlayback) {
        m_pPlayback->ClearAllBuffer();
    }
}
void CBaseCameraPlaybackController::CancelSmartPlayControl() {
    if (m_pPlayback) {
        m_pPlayback->CancelSmartPlayControl();
    }
}
void CBaseCameraPlaybackController::setSecCertifyInfo(const std::string& user, const std::string& password) {
    if (m_pPlayback) {
        m_pPlayback->setSecCertifyInfo(user, password);
    }
}
bool CBaseCameraPlaybackController::SetSmartPlayControl(
    const std::vector<Reelwright::CPlaybackFile*>& files) {
    return m_pPlayback && m_pPlayback->SetSmartPlayControl(files);
}
bool CBaseCameraPlaybackController::SetSmartPlayControlMode(bool on) {
    return m_pPlayback && m_pPlayback->SetSmartPlayControlMode(on);
}
bool CBaseCameraPlaybackController::SetSmartPlayControlSpeed(int numerator, int denominator) {
    return m_pPlayback && m_pPlayback->SetSmartPlayControlSpeed(numerator, denominator);
}
bool CBaseCameraPlaybackController::SetPlaySmartFileIndex(unsigned int index) {
    return m_pPlayback && m_pPlayback->SetPlaySmartFileIndex(index);
}

} // namespace Reelpane
