#pragma once

#include "Reelwright/ServiceNotifications.h"

#include <QEvent>
#include <QMetaType>

namespace Reelpane {

// A report of the event download service about a download of an event's clip, carried to the GUI thread.
class CEventDownloadEvent : public QEvent {
public:
    CEventDownloadEvent();
    explicit CEventDownloadEvent(const Reelwright::EventDownloadNotification& notification);
    CEventDownloadEvent(const CEventDownloadEvent& other);
    CEventDownloadEvent& operator=(const CEventDownloadEvent& other);
    ~CEventDownloadEvent() override;

    static int ToEventType(int code);

    int GetEventType() const { return m_iEventType; }
    // Every member of the report; its code is the one the kind was made from.
    Reelwright::EventDownloadNotification GetInfo() const { return m_info; }
    int GetErrorModule() const { return m_info.iErrorModule; }
    int GetErrorCode() const { return m_info.iErrorCode; }

private:
    int m_iEventType = 0;
    Reelwright::EventDownloadNotification m_info;
};

} // namespace Reelpane

Q_DECLARE_METATYPE(Reelpane::CEventDownloadEvent)
