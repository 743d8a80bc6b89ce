#pragma once

#include "Reelwright/ServiceNotifications.h"

#include <QEvent>
#include <QMetaType>

namespace Reelpane {

// A report of the picture download service about a download of a picture, carried to the GUI thread.
class CPictureDownloadEvent : public QEvent {
public:
    CPictureDownloadEvent();
    explicit CPictureDownloadEvent(const Reelwright::PictureDownloadNotification& notification);
    CPictureDownloadEvent(const CPictureDownloadEvent& other);
    CPictureDownloadEvent& operator=(const CPictureDownloadEvent& other);
    ~CPictureDownloadEvent() override;

    static int ToEventType(int code);

    int GetEventType() const { return m_iEventType; }
    // Every member of the report; its code is the one the kind was made from.
    Reelwright::PictureDownloadNotification GetInfo() const { return m_info; }
    int GetErrorModule() const { return m_info.iErrorModule; }
    int GetErrorCode() const { return m_info.iErrorCode; }

private:
    int m_iEventType = 0;
    Reelwright::PictureDownloadNotification m_info;
};

} // namespace Reelpane

Q_DECLARE_METATYPE(Reelpane::CPictureDownloadEvent)
