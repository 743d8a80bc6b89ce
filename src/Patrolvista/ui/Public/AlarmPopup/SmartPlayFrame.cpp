#include "Patrolvista/ui/Public/AlarmPopup/SmartPlayFrame.h"

#include "Corlith/ErrorCode.h"
#include "Corlith/Log.h"
#include "Linkwright/GetChannelInfoComm.h"
#include "Patrolvista/ui/Public/AlarmPopup/PlayBtnFrame.h"
#include "Reelpane/controller/Playback/BaseCameraPlaybackController.h"
#include "Reelpane/ui/PlaybackMenuManager.h"
#include "Reelwright/SmartSearchPlaybackFile.h"
#include "Tessarine/GroupManagerDeletage.h"
#include "ui_SmartPlayFrame.h"

#include <QTimer>

namespace Patrolvue {

CSmartPlayFrame::CSmartPlayFrame(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui::CSmartPlayFrame>()),
      m_pGroupManager(std::make_shared<tessarine::CGroupManagerDeletage>()) {
    m_pUi->setupUi(this);
    m_pPlaybackFile = std::make_unique<Reelwright::CSmartSearchPlaybackFile>();
    m_pController = new Reelpane::CBaseCameraPlaybackController(this, true);
    m_pController->SetPlayWindow(m_pUi->m_pWidgetPlayWnd);
    auto* menu = new Reelpane::CPlaybackMenuManager(this);
    menu->InitMenu({Reelpane::PlaybackMenuPlay, Reelpane::PlaybackMenuPause, Reelpane::PlaybackMenuStop,
                    Reelpane::PlaybackMenuSlowForward, Reelpane::PlaybackMenuFastForward,
                    Reelpane::PlaybackMenuSingleFrame});
    m_pController->SetPlaybackMenu(menu);
    m_pTimer = new QTimer(this);
    m_pUi->m_pBtnStartPlay->show();
    makeConnections();
    resetPlayback();
    setMouseTracking(true);
    m_pUi->m_pWidgetDown->hide();
    m_pGroupManager->RegisterObserver(this);
}

CSmartPlayFrame::~CSmartPlayFrame() {
    m_pGroupManager->UnregisterObserver(this);
    // The controller stops and joins its playback while the play window and the files still exist.
    delete m_pController;
    m_pController = nullptr;
    delete m_pTimer;
    m_pTimer = nullptr;
    m_pCamera = nullptr;
}

void CSmartPlayFrame::makeConnections() {
    CPlayBtnFrame* bar = m_pUi->m_pPlayBtnFrame;
    connect(m_pUi->m_pBtnStartPlay, &QToolButton::clicked, this, &CSmartPlayFrame::onBtnStartPlay);
    connect(bar, &CPlayBtnFrame::SignalBtnPlayClicked, this, &CSmartPlayFrame::OnStartPlay);
    connect(bar, &CPlayBtnFrame::SignalBtnNormalClicked, this, &CSmartPlayFrame::OnNormal);
    connect(bar, &CPlayBtnFrame::SignalBtnPauseClicked, this, &CSmartPlayFrame::OnPause);
    connect(bar, &CPlayBtnFrame::SignalBtnStopClicked, this, &CSmartPlayFrame::OnStopPlay);
    connect(bar, &CPlayBtnFrame::SignalBtnFrameClicked, this, &CSmartPlayFrame::OnFrame);
    connect(bar, &CPlayBtnFrame::SignalBtnSlowerClicked, this, &CSmartPlayFrame::OnSpeedSlower);
    connect(bar, &CPlayBtnFrame::SignalBtnFasterClicked, this, &CSmartPlayFrame::OnSpeedFaster);
    connect(bar, &CPlayBtnFrame::signalBtnMaxClicked, this, &CSmartPlayFrame::onMaxBtnClicked);
    connect(bar, &CPlayBtnFrame::SignalVolumeValueChanged, this, &CSmartPlayFrame::OnVolumeChanged);
    connect(bar, &CPlayBtnFrame::SignalSoundOpened, this, &CSmartPlayFrame::OnOpenVolumeStateChanged);
    connect(m_pTimer, &QTimer::timeout, this, &CSmartPlayFrame::OnTimeOut);
    connect(this, &CSmartPlayFrame::SignalUpdatePosition, this, &CSmartPlayFrame::OnUpdatePosition,
            Qt::QueuedConnection);
}

bool CSmartPlayFrame::SetPlaybackParams(const kestrix::ICamera* camera, const std::int64_t& start,
                                        const std::int64_t& stop) {
    m_pCamera = nullptr;
    if (!m_pPlaybackFile) {
        return false;
    }
    releaseFiles();
    m_pUi->m_pWidgetDown->show();
    if (camera == nullptr) {
        return false;
    }
    requestChannelInfo(*camera);
    Reelwright::CPlaybackFile* file = m_pPlaybackFile->CreatePlaybackFile(camera, start, stop);
    if (file == nullptr) {
        CORLITH_LOG_ERROR(
            "",
            "wepz, CSmartPlayFrame pPlaybackFile is null,Camera name is %s, tmStartTime is %lld, "
            "tmStopTime is %lld.",
            camera->GetName().c_str(), static_cast<long long>(start), static_cast<long long>(stop));
        return false;
    }
    setPlaybackFiles(camera, {file});
    return true;
}

void CSmartPlayFrame::requestChannelInfo(const kestrix::ICamera& camera) const {
    // The answer is not needed here; the request tells the client that the channel is about to play.
    protocol::ChannelInfoData info;
    if (!linkwright::CGetChannelInfoComm::request(info, camera.GetCameraGUID(), camera.GetCameraID())) {
        const Corlith::Error::ErrorCode error = Corlith::Error::GetLastError();
        CORLITH_LOG_ERROR("", "linkwright::CGetChannelInfoComm::request failed, error code: [%d-%d]",
                          error.module, error.code);
    }
}

bool CSmartPlayFrame::setPlaybackFiles(const kestrix::ICamera* camera,
                                       const std::vector<Reelwright::CPlaybackFile*>& files) {
    if (files.empty() || camera == nullptr) {
        return false;
    }
    m_pUi->m_pWidgetDown->show();
    if (m_pController->SetParams(camera, files, false, true)) {
        m_strClipElementId = camera->GetElementID();
        m_pUi->m_pPlayBtnFrame->setPlayState(CPlayBtnFrame::PlayStateReady);
    }
    return true;
}

void CSmartPlayFrame::releaseFiles() {
    if (m_pController->IsPlaybacking()) {
        OnStopPlay();
    }
    m_pController->Clear();
    m_strClipElementId.clear();
    m_pPlaybackFile->ClearData();
}

void CSmartPlayFrame::onBtnStartPlay() {
    runStart();
}

void CSmartPlayFrame::OnStartPlay() {
    runStart();
}

void CSmartPlayFrame::startPlayback() {
    runStart();
}

void CSmartPlayFrame::runStart() {
    if (m_pController->IsPlaybacking()) {
        m_pController->StopPlayback();
    }
    if (!m_pController->StartPlayback(-1, true)) {
        return;
    }
    m_pUi->m_pBtnStartPlay->hide();
    m_pTimer->start(kPollIntervalMs);
    m_pUi->m_pPlayBtnFrame->setPlayState(CPlayBtnFrame::PlayStatePlaying);
}

void CSmartPlayFrame::OnStopPlay() {
    if (!m_pController->IsPlaybacking()) {
        return;
    }
    m_pController->StopPlayback();
    showStopped();
}

void CSmartPlayFrame::stopPlayback() {
    OnStopPlay();
}

void CSmartPlayFrame::showStopped() {
    m_pTimer->stop();
    m_pUi->m_pBtnStartPlay->show();
    CPlayBtnFrame* bar = m_pUi->m_pPlayBtnFrame;
    bar->setSpeedLevel(kNormalSpeedLevel);
    bar->setPlayState(CPlayBtnFrame::PlayStateReady);
    bar->setSoundOpened(false);
}

void CSmartPlayFrame::resetPlayback() {
    while (m_pController->IsPlaybacking()) {
        OnStopPlay();
    }
    // A clip that ended by itself before the poll saw it leaves the timer running; it would turn the
    // idle bar back into a ready one.
    m_pTimer->stop();
    CPlayBtnFrame* bar = m_pUi->m_pPlayBtnFrame;
    bar->setSpeedLevel(kNormalSpeedLevel);
    bar->setPlayState(CPlayBtnFrame::PlayStateIdle);
    bar->setSoundOpened(false);
    m_pController->ClearPlaybackCamera();
    m_pController->Clear();
    m_strClipElementId.clear();
    m_pCamera = nullptr;
    m_pController->SetPlaybackCamera(nullptr);
    m_pPlaybackFile->ClearData();
}

void CSmartPlayFrame::OnFrame() {
    m_pController->SingleFrame();
}

void CSmartPlayFrame::OnNormal() {
    if (m_pController->IsPause()) {
        m_pController->Pause(false);
        return;
    }
    m_pController->Normal();
}

void CSmartPlayFrame::OnPause() {
    m_pController->Pause(true);
}

void CSmartPlayFrame::OnSpeedFaster() {
    CPlayBtnFrame* bar = m_pUi->m_pPlayBtnFrame;
    if (m_pController->IsFrame()) {
        m_pController->Normal();
        bar->setPlayState(CPlayBtnFrame::PlayStatePlaying);
    }
    if (m_pController->Fast()) {
        bar->speedUp();
    } else {
        bar->setSpeedLevel(kAboveFastestLevel);
    }
}

void CSmartPlayFrame::OnSpeedSlower() {
    CPlayBtnFrame* bar = m_pUi->m_pPlayBtnFrame;
    if (m_pController->IsFrame()) {
        m_pController->Normal();
        bar->setPlayState(CPlayBtnFrame::PlayStatePlaying);
    }
    if (m_pController->Slow()) {
        bar->speedDown();
    } else {
        bar->setSpeedLevel(kBelowSlowestLevel);
    }
}

void CSmartPlayFrame::OnOpenVolumeStateChanged(bool bState) {
    if (!bState) {
        m_pController->CloseSound();
        m_pUi->m_pPlayBtnFrame->setSoundOpened(false);
        return;
    }
    if (m_pController->OpenSound()) {
        m_pUi->m_pPlayBtnFrame->setSoundOpened(true);
    }
}

void CSmartPlayFrame::OnVolumeChanged(int iValue) {
    m_pController->SetVolume(iValue);
}

void CSmartPlayFrame::OnTimeOut() {
    if (m_pController->IsAbortToPlayback() || m_pController->IsPlaybacking()) {
        return;
    }
    showStopped();
}

void CSmartPlayFrame::OnUpdatePosition() {}

void CSmartPlayFrame::onMaxBtnClicked(bool bMax) {
    if (m_bMaxLocked) {
        OnStopPlay();
    }
    emit signalMaxBtnClicked(bMax);
}

void CSmartPlayFrame::setPlaybackCamera(kestrix::ICamera* camera) {
    m_pCamera = camera;
    m_pController->SetPlaybackCamera(camera);
}

void CSmartPlayFrame::clearPlaybackCamera() {
    m_pController->ClearPlaybackCamera();
    m_pController->Clear();
    m_strClipElementId.clear();
}

void CSmartPlayFrame::clearPlaybackFile() {
    releaseFiles();
}

void CSmartPlayFrame::showStartButton() {
    m_pUi->m_pBtnStartPlay->show();
}

void CSmartPlayFrame::setMaxBtnState(bool bMax) {
    m_pUi->m_pPlayBtnFrame->setMaxBtnState(bMax);
    m_bMaxLocked = true;
}

void CSmartPlayFrame::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
}

void CSmartPlayFrame::OnGroupsChanged() {
    // The areas were read anew: every camera object of before is gone.
    QMetaObject::invokeMethod(this, [this] {
        if (!m_strClipElementId.empty()) {
            resetPlayback();
        }
    });
}

void CSmartPlayFrame::OnElementAdded(const std::string& /*groupId*/, const std::string& /*elementId*/) {}

void CSmartPlayFrame::OnElementRemoved(const std::string& /*groupId*/, const std::string& elementId) {
    QMetaObject::invokeMethod(this, [this, elementId] { forgetRemovedCamera(elementId); });
}

void CSmartPlayFrame::forgetRemovedCamera(const std::string& elementId) {
    if (!m_strClipElementId.empty() && m_strClipElementId == elementId) {
        resetPlayback();
    }
}

} // namespace Patrolvue
