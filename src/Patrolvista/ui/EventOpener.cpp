#include "Patrolvista/ui/EventOpener.h"

#include "Glassmoor/LogicModel.h"
#include "Glassmoor/ModelRoles.h"
#include "Patrolvista/ui/Public/AlarmPopup/AlarmPopupDlg.h"

#include <QDateTime>
#include <QTimer>
#include <QWidget>

namespace Patrolvue {

CEventOpener::CEventOpener(QWidget* page, AlarmPopupDlg* popup, const Glassmoor::CLogicModel* cameras)
    : QObject(page), m_pPopup(popup), m_pCameras(cameras) {}

void CEventOpener::open(const QList<tagSearchResultInfo>& records, int number) {
    if (m_pPopup.isNull() || number < 1 || number > records.size()) {
        return;
    }
    // A copy: the records may change before the deferred opening runs.
    tagSearchResultInfo record = records.at(number - 1);
    m_generation.advance();
    const CPageGeneration::CTicket ticket = m_generation.take();
    const kestrix::ElementPtr element = findCamera(record.strCameraGuid);
    m_strPendingDevice = element != nullptr ? element->GetDeviceID() : std::string();
    QTimer::singleShot(0, this, [this, record, ticket] {
        if (!ticket.isStale()) {
            run(record);
        }
    });
}

void CEventOpener::closeForDevice(const std::string& deviceId) {
    if (m_strPendingDevice == deviceId) {
        m_generation.advance();
    }
    if (m_strOpenDevice == deviceId) {
        closePopup();
    }
}

void CEventOpener::close() {
    m_generation.advance();
    closePopup();
}

void CEventOpener::closePopup() {
    if (!m_pPopup.isNull() && m_pPopup->isVisible()) {
        m_pPopup->close();
    }
}

void CEventOpener::run(const tagSearchResultInfo& record) {
    if (m_pPopup.isNull()) {
        return;
    }
    m_pPopup->clearEventInfo();
    m_pPopup->showPopup();
    qint64 start = 0;
    qint64 stop = 0;
    const kestrix::ElementPtr element = findCamera(record.strCameraGuid);
    auto* camera = dynamic_cast<kestrix::ICamera*>(element.get());
    if (!clipRange(record.strTime, start, stop)) {
        camera = nullptr;
    }
    m_openCamera = element;
    m_strOpenDevice = element != nullptr ? element->GetDeviceID() : std::string();
    m_pPopup->setEventInfo(popupInfoOf(record), camera, start, stop);
    // The page, and this opener with it, may go while the pop-up runs its loop.
    const CPageGeneration::CTicket ticket = m_generation.take();
    m_pPopup->exec();
    if (ticket.ownerGone()) {
        return;
    }
    m_openCamera.reset();
    m_strOpenDevice.clear();
}

kestrix::ElementPtr CEventOpener::findCamera(const std::string& cameraId) const {
    if (m_pCameras == nullptr || cameraId.empty()) {
        return nullptr;
    }
    if (kestrix::ElementPtr element = m_pCameras->FindElementByElementID(cameraId)) {
        return element;
    }
    // Records name their camera by its GUID, which the tree does not index.
    for (int area = 0; area < m_pCameras->rowCount(); ++area) {
        const QModelIndex areaIndex = m_pCameras->index(area, 0);
        for (int row = 0; row < m_pCameras->rowCount(areaIndex); ++row) {
            const std::string elementId = m_pCameras->index(row, 0, areaIndex)
                                              .data(Glassmoor::ModelRole::kElementId)
                                              .toString()
                                              .toStdString();
            kestrix::ElementPtr element = m_pCameras->FindElementByElementID(elementId);
            const auto* camera = dynamic_cast<const kestrix::ICamera*>(element.get());
            if (camera != nullptr && camera->GetCameraGUID() == cameraId) {
                return element;
            }
        }
    }
    return nullptr;
}

tagAlarmPopupInfo CEventOpener::popupInfoOf(const tagSearchResultInfo& record) {
    tagAlarmPopupInfo info;
    info.strTime = record.strTime;
    info.strCameraName = record.strCameraName;
    info.pixPicture = record.pixPicture;
    info.iSearchKind = record.iSearchKind;
    info.strSubType = record.strSubType;
    info.strText2 = record.strText2;
    info.strSubType2 = record.strSubType2;
    return info;
}

bool CEventOpener::clipRange(const std::string& time, qint64& start, qint64& stop) {
    const QDateTime moment =
        QDateTime::fromString(QString::fromStdString(time), QString::fromLatin1(kRecordTimeFormat));
    if (!moment.isValid()) {
        return false;
    }
    const auto seconds = static_cast<quint32>(moment.toSecsSinceEpoch());
    start = static_cast<qint64>(seconds) - kClipHalfSeconds;
    stop = static_cast<qint64>(seconds) + kClipHalfSeconds;
    return true;
}

} // namespace Patrolvue
