#pragma once

#include "Reelwright/ServiceNotifications.h"

#include <QEvent>
#include <QMetaType>

#include <string>

namespace Reelpane {

// A report of the live-view service, carried to the GUI thread. Its kind is the service's own code.
class CLiveViewEvent : public QEvent {
public:
    CLiveViewEvent();
    explicit CLiveViewEvent(const Reelwright::LiveViewNotification& notification);
    CLiveViewEvent(int eventType, const std::string& cameraGuid, const std::string& text, int errorModule,
                   int errorCode);
    CLiveViewEvent(const CLiveViewEvent& other);
    CLiveViewEvent& operator=(const CLiveViewEvent& other);
    ~CLiveViewEvent() override;

    int GetEventType() const { return m_iEventType; }
    Reelwright::LiveViewNotification GetInfo() const { return m_info; }
    int GetErrorModule() const { return m_info.iErrorModule; }
    int GetErrorCode() const { return m_info.iErrorCode; }

private:
    int m_iEventType = 1;
    Reelwright::LiveViewNotification m_info;
};

} // namespace Reelpane

Q_DECLARE_METATYPE(Reelpane::CLiveViewEvent)
