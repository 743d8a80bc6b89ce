#pragma once

#include "Reelwright/ServiceNotifications.h"

#include <QEvent>
#include <QMetaType>

namespace Reelpane {

// A report of the download task service about a download task of a recording, carried to the GUI thread.
class CTaskPlaybackDownloadEvent : public QEvent {
public:
    CTaskPlaybackDownloadEvent();
    explicit CTaskPlaybackDownloadEvent(const Reelwright::TaskPlaybackDownloadNotification& notification);
    CTaskPlaybackDownloadEvent(const CTaskPlaybackDownloadEvent& other);
    CTaskPlaybackDownloadEvent& operator=(const CTaskPlaybackDownloadEvent& other);
    ~CTaskPlaybackDownloadEvent() override;

    static int ToEventType(int code);

    int GetEventType() const { return m_iEventType; }
    // Every member of the report; its code is the one the kind was made from.
    Reelwright::TaskPlaybackDownloadNotification GetInfo() const { return m_info; }
    int GetErrorModule() const { return m_info.iErrorModule; }
    int GetErrorCode() const { return m_info.iErrorCode; }

private:
    int m_iEventType = 0;
    Reelwright::TaskPlaybackDownloadNotification m_info;
};

} // namespace Reelpane

Q_DECLARE_METATYPE(Reelpane::CTaskPlaybackDownloadEvent)
