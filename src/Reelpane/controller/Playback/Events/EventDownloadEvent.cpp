#include "Reelpane/controller/Playback/Events/EventDownloadEvent.h"

namespace Reelpane {

namespace {
constexpr int kFirstKind = 1;
constexpr int kLastKind = 6;

void RegisterType() {
    qRegisterMetaType<CEventDownloadEvent>("Reelpane::CEventDownloadEvent");
}
} // namespace

CEventDownloadEvent::CEventDownloadEvent() : QEvent(QEvent::User) {
    RegisterType();
}

CEventDownloadEvent::CEventDownloadEvent(const Reelwright::EventDownloadNotification& notification)
    : QEvent(QEvent::User), m_iEventType(ToEventType(notification.iCode)), m_info(notification) {
    m_info.szEventText.clear();
    RegisterType();
}

CEventDownloadEvent::CEventDownloadEvent(const CEventDownloadEvent& other) = default;
CEventDownloadEvent& CEventDownloadEvent::operator=(const CEventDownloadEvent& other) = default;
CEventDownloadEvent::~CEventDownloadEvent() = default;

int CEventDownloadEvent::ToEventType(int code) {
    return code >= kFirstKind && code <= kLastKind ? code : 0;
}

} // namespace Reelpane
