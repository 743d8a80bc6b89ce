#pragma once

#include "Reelwright/ServiceNotifications.h"

#include <QEvent>
#include <QMetaType>

namespace Reelpane {

// A report of the recording download service about a download of a recording, carried to the GUI thread.
class CPlaybackDownloadEvent : public QEvent {
public:
    CPlaybackDownloadEvent();
    explicit CPlaybackDownloadEvent(const Reelwright::PlaybackDownloadNotification& notification);
    CPlaybackDownloadEvent(const CPlaybackDownloadEvent& other);
    CPlaybackDownloadEvent& operator=(const CPlaybackDownloadEvent& other);
    ~CPlaybackDownloadEvent() override;

    static int ToEventType(int code);

    int GetEventType() const { return m_iEventType; }
    // Every member of the report; its code is the one the kind was made from.
    Reelwright::PlaybackDownloadNotification GetInfo() const { return m_info; }
    int GetErrorModule() const { return m_info.iErrorModule; }
    int GetErrorCode() const { return m_info.iErrorCode; }

private:
    int m_iEventType = 0;
    Reelwright::PlaybackDownloadNotification m_info;
};

} // namespace Reelpane

Q_DECLARE_METATYPE(Reelpane::CPlaybackDownloadEvent)
