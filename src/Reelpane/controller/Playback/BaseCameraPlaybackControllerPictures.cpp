#include "Glassmoor/InformationMgr.h"
#include "Glassmoor/LocalLogManager.h"
#include "Glassmoor/SystemStatusMonitor.h"
#include "Quilvane/WidgetUtil.h"
#include "Reelpane/controller/Playback/Base/OperationLogType.h"
#include "Reelpane/controller/Playback/Base/PlaybackServiceRegistry.h"
#include "Reelpane/controller/Playback/Base/PlaybackThermometricData.h"
#include "Reelpane/controller/Playback/BaseCameraPlaybackController.h"
#include "Reelpane/ui/CustomCaptureDialog.h"
#include "Reelpane/ui/PlaybackMenuManager.h"
#include "Reelwright/PlaybackCamera.h"

#include <QDateTime>

#include <cstring>

// The controller's pictures and clips, the windows it draws in, thermometric data and the panoramic
// state.

namespace Reelpane {

bool CBaseCameraPlaybackController::CapturePicture(bool notify, QObject* messageObject) {
    QWidget* parent = Quilvane::GetParentWindow(messageObject != nullptr ? messageObject : this);
    if (!CheckCaptureRight(m_struCameraInfo, parent, true)) {
        return false;
    }
    if (!Glassmoor::CSystemStatusMonitor::IsSnapshotSpaceEnough()) {
        if (notify) {
            Glassmoor::CInformationMgr::GetInstance()->ShowInfoAtRightBottomANDAddEvent(
                NoEnoughHDDSpaceText(), parent);
        }
        return false;
    }
    if (!IsPlaybacking()) {
        return false;
    }
    if (!m_pPlayback->Snapshot()) {
        if (notify) {
            ShowFailure(QT_TR_NOOP("CaptureFailed"));
        }
        return false;
    }
    const QString path = QString::fromStdString(m_pPlayback->GetLastSnapshotPath());
    if (notify) {
        Glassmoor::CInformationMgr::GetInstance()->ShowSnapshotAtScreenRightBottom(path, parent);
    }
    RecordSavedPicture(path);
    return true;
}

void CBaseCameraPlaybackController::RecordSavedPicture(const QString& path) {
    std::string recorded;
    if (IFileRecorder* recorder = PlaybackServiceRegistry::Instance().GetFileRecorder()) {
        recorded = recorder->RecordPicture(m_struCameraInfo.szCameraGUID, m_struCameraInfo.szDeviceID,
                                           IFileRecorder::FileNameOf(path.toStdString()), path.toStdString(),
                                           QDateTime::currentSecsSinceEpoch());
    }
    if (m_pCamera == nullptr) {
        return;
    }
    const PlaybackDeviceInfo device = m_pCamera->GetPlaybackDeviceInfo();
    Glassmoor::CLocalLogManager::writeOperationLog(
        OperationLogType::kPictureSaved, device.szDeviceID, device.iDeviceCategory, m_pCamera->GetCameraID(),
        m_pCamera->GetDisplayName(), OperationLogType::kCameraElement, m_pCamera->GetCameraGUID(),
        std::string(), recorded, std::string());
}

bool CBaseCameraPlaybackController::CustomCapture(QWidget* parent) {
    QWidget* window = parent != nullptr ? parent : ParentWindow();
    if (!CheckCaptureRight(m_struCameraInfo, window, true)) {
        return false;
    }
    if (!Glassmoor::CSystemStatusMonitor::IsSnapshotSpaceEnough()) {
        Glassmoor::CInformationMgr::GetInstance()->ShowInfoAtRightBottomANDAddEvent(NoEnoughHDDSpaceText(),
                                                                                    window);
        return false;
    }
    if (!IsPlaybacking()) {
        return false;
    }
    if (!m_pPlayback->Snapshot()) {
        ShowFailure(QT_TR_NOOP("CaptureFailed"));
        return false;
    }
    if (!m_pCaptureDialog) {
        m_pCaptureDialog = new CCustomCaptureDialog(window);
        m_pCaptureDialog->SetTitle(tr("CustomImageName"));
    }
    const QString path = QString::fromStdString(m_pPlayback->GetLastSnapshotPath());
    const QString name = QString::fromStdString(IFileRecorder::FileNameOf(path.toStdString()));
    m_pCaptureDialog->SetPlayback(m_pPlayback.get());
    m_pCaptureDialog->SetImageName(name);
    const kestrix::ICamera* camera = m_pCamera;
    m_pCaptureDialog->SetCaptureInfo(path, name,
                                     camera != nullptr ? camera->GetPlaybackDeviceInfo() : m_struDeviceInfo,
                                     camera != nullptr ? camera->GetPlaybackCameraInfo() : m_struCameraInfo);
    m_pCaptureDialog->show();
    m_pCaptureDialog->raise();
    return false;
}

bool CBaseCameraPlaybackController::StartClip() {
    if (!CheckClipRight(m_struCameraInfo, ParentWindow(), true)) {
        return false;
    }
    if (!Glassmoor::CSystemStatusMonitor::IsRecordSapceEnough()) {
        Glassmoor::CInformationMgr::GetInstance()->ShowInfoAtRightBottomANDAddEvent(NoEnoughHDDSpaceText(),
                                                                                    ParentWindow());
        return false;
    }
    if (!IsPlaybacking() || IsClips()) {
        return false;
    }
    if (!m_pPlayback->StartClips()) {
        ShowFailure(QT_TR_NOOP("StartingRecordingFailed"));
        return false;
    }
    return true;
}

void CBaseCameraPlaybackController::StopClips() {
    m_pPlayback->StopClips();
}

bool CBaseCameraPlaybackController::SetDisplayRegion(float left, float top, float right, float bottom) {
    if (!IsPlaybacking()) {
        return false;
    }
    if (!m_pPlayback->SetDisplayRegion(left, top, right, bottom)) {
        ShowFailure(nullptr);
        return false;
    }
    return true;
}

void CBaseCameraPlaybackController::OnDrawDigitalZoom(QVector<Vorlux::Sharp> vsSharp) {
    m_pPlayback->SetRegion(std::vector<Vorlux::Sharp>(vsSharp.begin(), vsSharp.end()), 0);
}

bool CBaseCameraPlaybackController::RegisterDrawFun(Reelwright::DrawFun draw, long user, unsigned int flags) {
    return m_pPlayback && m_pPlayback->RegisterDrawFun(draw, user, flags);
}

int CBaseCameraPlaybackController::GetPort() {
    return m_pPlayback ? m_pPlayback->GetPort() : -1;
}

bool CBaseCameraPlaybackController::DisplayOnAnotherWindow(unsigned int id, QWidget* window) {
    if (window == nullptr || !IsPlaybacking()) {
        return false;
    }
    // An entry whose window was destroyed counts as absent, so a new window under its id is shown.
    if (m_mapExtraWindows.value(id)) {
        return true;
    }
    m_mapExtraWindows.insert(id, window);
    if (!m_pPlayback->DisplayOnAnotherWindow(id, window->winId(), true)) {
        // A window that shows nothing is not listed, or the next call would report success.
        m_mapExtraWindows.remove(id);
        ShowFailure(nullptr);
        return false;
    }
    window->setUpdatesEnabled(false);
    return true;
}

bool CBaseCameraPlaybackController::GetPictureSize(unsigned int& width, unsigned int& height) {
    if (!IsPlaybacking()) {
        return false;
    }
    if (!m_pPlayback->GetPictureSize(width, height)) {
        ShowFailure(nullptr);
        return false;
    }
    m_pThermometricData->SetPictureSize(static_cast<int>(width), static_cast<int>(height));
    return true;
}

void CBaseCameraPlaybackController::SetTemperatureShown(bool show) {
    m_bTemperatureShown = show;
    if (!m_pThermometricData || !m_pPlayback) {
        return;
    }
    const long port = m_pPlayback->GetPort();
    if (show) {
        m_pPlayback->ReisterPlaybackThermometricDataFun(port, &ThermometricDataCallback,
                                                        m_pThermometricData.get());
        m_pPlayback->OpenShowRegion();
    } else {
        m_pThermometricData->ClearThermometricData();
        m_pPlayback->CloseShowRegion();
        m_pPlayback->ReisterPlaybackThermometricDataFun(port, nullptr, nullptr);
    }
    if (CPlaybackMenuManager* menu = Menu()) {
        menu->UpdateTemperatureState(show);
    }
}

void CBaseCameraPlaybackController::GetThermometricShapes(QMap<int, QPolygon>& out) const {
    if (!m_mapThermometricShapes.isEmpty()) {
        out = m_mapThermometricShapes;
    }
}

bool CBaseCameraPlaybackController::SetSkyglintEyePlayBackParam(
    const kestrix::ICamera::SkyglintEyePlayBackStruct& parameters) {
    if (!m_pPlayback || m_pCamera == nullptr || m_struDeviceInfo.iDeviceType != PlaybackDevice::Skyglint) {
        return false;
    }
    m_pPlayback->SetSkyglintEyePlayBackParam(parameters);
    return true;
}

void CBaseCameraPlaybackController::RefreshSkyglintState(int state) {
    CPlaybackMenuManager* menu = Menu();
    if (menu == nullptr) {
        return;
    }
    if (state != -1) {
        menu->UpdatePanoramicState(state != 0);
        emit SignalSkyglintStateChanged(state != 0);
        return;
    }
    IElementService* service = PlaybackServiceRegistry::Instance().GetElementService();
    if (service == nullptr) {
        return;
    }
    kestrix::ICamera::SkyglintEyePlayBackStruct parameters;
    const kestrix::ElementPtr element =
        service->GetElement(m_struCameraInfo.szDeviceID, m_struCameraInfo.szCameraGUID);
    if (element != nullptr && element->GetElementType() == kestrix::ElementTypeCamera) {
        if (const auto* camera = dynamic_cast<const kestrix::ICamera*>(element.get())) {
            parameters = camera->GetSkyglintEyeParam();
        }
    }
    std::int32_t first = 0;
    std::memcpy(&first, parameters.byParam.data(), sizeof(first));
    m_bSkyglintState = first != 0;
    menu->UpdatePanoramicState(m_bSkyglintState);
    m_pPlayback->SetSkyglintEyePlayBackParam(parameters);
    emit signalSkyglintStateFromDev(m_bSkyglintState);
}

void CBaseCameraPlaybackController::PelorixPlayCallback(int a, int b, int c) {
    m_pPlayback->PelorixPlayCallback(a, b, c);
    if (a == 0) {
        emit SignalPelorixPlayException(b, c);
    }
}

} // namespace Reelpane
