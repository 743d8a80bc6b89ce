#pragma once

#include "Reelwright/ServiceNotifications.h"

#include <QEvent>
#include <QMetaType>

namespace Reelpane {

// A report of the file search service about a search for recorded files, carried to the GUI thread.
class CSearchFileEvent : public QEvent {
public:
    CSearchFileEvent();
    explicit CSearchFileEvent(const Reelwright::SearchFileNotification& notification);
    CSearchFileEvent(const CSearchFileEvent& other);
    CSearchFileEvent& operator=(const CSearchFileEvent& other);
    ~CSearchFileEvent() override;

    static int ToEventType(int code);

    int GetEventType() const { return m_iEventType; }
    // Every member of the report; its code is the one the kind was made from.
    Reelwright::SearchFileNotification GetInfo() const { return m_info; }
    int GetErrorModule() const { return m_info.iErrorModule; }
    int GetErrorCode() const { return m_info.iErrorCode; }

private:
    int m_iEventType = 0;
    Reelwright::SearchFileNotification m_info;
};

} // namespace Reelpane

Q_DECLARE_METATYPE(Reelpane::CSearchFileEvent)
