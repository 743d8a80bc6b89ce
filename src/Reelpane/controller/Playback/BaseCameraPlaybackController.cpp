#include "Reelpane/controller/Playback/BaseCameraPlaybackController.h"

#include "Glassmoor/ErrorInfoMgr.h"
#include "Glassmoor/InformationMgr.h"
#include "Glassmoor/LocalLogManager.h"
#include "Quilvane/WidgetUtil.h"
#include "Reelpane/controller/Playback/Base/CameraPlaybackDelegate.h"
#include "Reelpane/controller/Playback/Base/OperationLogType.h"
#include "Reelpane/controller/Playback/Base/PlaybackAbilityManager.h"
#include "Reelpane/controller/Playback/Base/PlaybackMirrorId.h"
#include "Reelpane/controller/Playback/Base/PlaybackThermometricData.h"
#include "Reelpane/ui/CustomCaptureDialog.h"
#include "Reelpane/ui/PlaybackMenuManager.h"
#include "Reelwright/PlaybackCamera.h"

#include <QDateTime>
#include <QMetaType>
#include <QTimer>

// The controller's life cycle, binding and the helpers that its other parts share.

namespace Reelpane {

namespace {
constexpr std::array<unsigned int, 3> kUnboundSearchIds = {
    MirrorMotionSearchEnabled, MirrorTraversingSearchEnabled, MirrorIntrusionSearchEnabled};
} // namespace

CBaseCameraPlaybackController::CBaseCameraPlaybackController(QObject* parent, bool engineFlag)
    : CAbstractPlaybackController(parent),
      m_pPlayback(std::make_unique<Reelwright::CPlaybackCamera>(engineFlag)), m_pTimer(new QTimer(this)),
      m_tmRecordStart(QDateTime::currentSecsSinceEpoch()) {
    m_pDelegate = new CCameraPlaybackDelegate(this);
    m_pPlayback->RegisterObserver(this);
    qRegisterMetaType<CPlaybackRemoteEvent>("Reelpane::CPlaybackRemoteEvent");
    qRegisterMetaType<time_t>("time_t");
    qRegisterMetaType<std::string>("std::string");
    connect(this, &CBaseCameraPlaybackController::SignalPlaybackEvent, this,
            &CBaseCameraPlaybackController::OnPlaybackEvent);
    connect(m_pTimer, &QTimer::timeout, this, &CBaseCameraPlaybackController::OnTimerout);
    // The type may be known under another spelling already; this one then becomes its alias.
    const int known = QMetaType::type("QMap<int,QPolygon>");
    if (known != QMetaType::UnknownType) {
        QMetaType::registerTypedef("QMap<int, QPolygon>", known);
    } else {
        qRegisterMetaType<QMap<int, QPolygon>>("QMap<int, QPolygon>");
    }
    m_pThermometricData = std::make_unique<CPlaybackThermometricData>();
    connect(m_pThermometricData.get(), &CPlaybackThermometricData::SignalRealPlaybackRect, this,
            &CBaseCameraPlaybackController::OnRealRects);
    for (const unsigned int id : kUnboundSearchIds) {
        AddMapping(id, "enabled", nullptr);
        SetMappedValue(id, false);
    }
}

CBaseCameraPlaybackController::~CBaseCameraPlaybackController() {
    ClearSteps();
    if (m_pCaptureDialog) {
        // The dialog outlives the controller when its window stays; it must not reach the engine then.
        m_pCaptureDialog->SetPlayback(nullptr);
    }
    if (m_pPlayback) {
        m_pPlayback->AsyncUnregisterObserver(this);
        CPlaybackAbilityManager::Instance()->RemovePlayback(m_pPlayback.get());
        m_pPlayback.reset();
    }
}

void CBaseCameraPlaybackController::ClearSteps() {
    StopPlayback();
    emit SignalAboutToClear(m_struCameraInfo.szCameraGUID);
    if (m_pPlayback) {
        m_pPlayback->DisableParams();
    }
    m_pCamera = nullptr;
    SetInitPlayState();
    ResetAbility();
    emit SignalParamChanged();
    m_bPlayTimeFlag = false;
}

void CBaseCameraPlaybackController::Clear() {
    ClearSteps();
}

void CBaseCameraPlaybackController::SetDelegate(QObject* delegate) {
    m_pDelegate = delegate;
}

void CBaseCameraPlaybackController::SetPlayWindow(QWidget* window) {
    m_pPlayWindow = window;
}

void CBaseCameraPlaybackController::SetPlaybackCamera(kestrix::ICamera* camera) {
    m_pPlayback->SetPlaybackCamera(camera);
}

void CBaseCameraPlaybackController::ClearPlaybackCamera() {
    m_pPlayback->ClearPlaybackCamera();
}

CPlaybackMenuManager* CBaseCameraPlaybackController::GetPlaybackMenu() const {
    return m_pPlaybackMenu.data();
}

bool CBaseCameraPlaybackController::IsSoundEnabled() const {
    return GetMappedValue(MirrorSound).toBool();
}

void CBaseCameraPlaybackController::OnPlaybackObserverMessage(Reelwright::CPlaybackObserver::Param& param) {
    // The engine's thread: only the event is built here, and the signal carries it to the GUI thread.
    emit SignalPlaybackEvent(CPlaybackRemoteEvent(param));
}

// Helpers

QWidget* CBaseCameraPlaybackController::ParentWindow() const {
    return Quilvane::GetParentWindow(this);
}

CPlaybackMenuManager* CBaseCameraPlaybackController::Menu() const {
    return m_pPlaybackMenu.data();
}

bool CBaseCameraPlaybackController::Mirror(unsigned int id) const {
    return GetMappedValue(id).toBool();
}

void CBaseCameraPlaybackController::SetMirror(unsigned int id, bool value) {
    SetMappedValue(id, value);
}

void CBaseCameraPlaybackController::SetEnabled(int item, bool enabled) {
    if (CPlaybackMenuManager* menu = Menu()) {
        menu->SetActionEnabled(item, enabled);
    }
}

void CBaseCameraPlaybackController::SetVisible(int item, bool visible) {
    if (CPlaybackMenuManager* menu = Menu()) {
        menu->SetActionVisible(item, visible);
    }
}

void CBaseCameraPlaybackController::ShowFailure(const char* operation) {
    Glassmoor::CInformationMgr::GetInstance()->ShowLastErrorInfo(
        Glassmoor::CErrorInfoMgr::GetInstance()->GetErrorInfo(),
        QString::fromUtf8(m_struCameraInfo.szDisplayName.c_str()),
        operation != nullptr ? tr(operation) : QString(), ParentWindow());
}

std::int32_t CBaseCameraPlaybackController::StreamKindCode() const {
    const int kind = m_struStreamInfo.iStreamKind;
    return kind >= 1 && kind <= 3 ? kind - 1 : -1;
}

bool CBaseCameraPlaybackController::IsSource8() const {
    constexpr int kNarrowSource = 8;
    return m_struStreamInfo.iSourceCode == kNarrowSource;
}

void CBaseCameraPlaybackController::RemoveFromReverseList() {
    CPlaybackAbilityManager::Instance()->RemovePlayback(m_pPlayback.get());
}

void CBaseCameraPlaybackController::WriteOperationLog(int type, const PlaybackCameraInfo& camera,
                                                      const std::string& second) const {
    Glassmoor::CLocalLogManager::writeOperationLog(type, m_struDeviceInfo.szDeviceID,
                                                   m_struDeviceInfo.iDeviceCategory, camera.szCameraID,
                                                   camera.szDisplayName, OperationLogType::kCameraElement,
                                                   camera.szCameraGUID, std::string(), second, std::string());
}

} // namespace Reelpane
