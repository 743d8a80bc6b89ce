#include "Reelpane/controller/Playback/Events/LiveViewEvent.h"

namespace Reelpane {

namespace {
void RegisterType() {
    qRegisterMetaType<CLiveViewEvent>("Reelpane::CLiveViewEvent");
}
} // namespace

CLiveViewEvent::CLiveViewEvent() : QEvent(QEvent::User) {
    RegisterType();
}

CLiveViewEvent::CLiveViewEvent(const Reelwright::LiveViewNotification& notification)
    : QEvent(QEvent::User), m_iEventType(notification.iCode), m_info(notification) {
    RegisterType();
}

CLiveViewEvent::CLiveViewEvent(int eventType, const std::string& cameraGuid, const std::string& text,
                               int errorModule, int errorCode)
    : QEvent(QEvent::User), m_iEventType(eventType) {
    m_info.iCode = eventType;
    m_info.szCameraGUID = cameraGuid;
    m_info.szText = text;
    m_info.iErrorModule = errorModule;
    m_info.iErrorCode = errorCode;
    RegisterType();
}

CLiveViewEvent::CLiveViewEvent(const CLiveViewEvent& other) = default;
CLiveViewEvent& CLiveViewEvent::operator=(const CLiveViewEvent& other) = default;
CLiveViewEvent::~CLiveViewEvent() = default;

} // namespace Reelpane
