/*
 * Wraps a download task report as a Qt event whose kind comes from the report's code, and keeps
 * the report without its task text.
 */
#include "Reelpane/controller/Playback/Events/TaskPlaybackDownloadEvent.h"

namespace Reelpane {

namespace {
constexpr int kFirstKind = 1;
constexpr int kLastKind = 6;

void RegisterType() {
    qRegisterMetaType<CTaskPlaybackDownloadEvent>("Reelpane::CTaskPlaybackDownloadEvent");
}
} // namespace

CTaskPlaybackDownloadEvent::CTaskPlaybackDownloadEvent() : QEvent(QEvent::User) {
    RegisterType();
}

CTaskPlaybackDownloadEvent::CTaskPlaybackDownloadEvent(
    const Reelwright::TaskPlaybackDownloadNotification& notification)
    : QEvent(QEvent::User), m_iEventType(ToEventType(notification.iCode)), m_info(notification) {
    // Only the event's own copy is emptied; the caller's notification keeps its text.
    m_info.szTaskText.clear();
    RegisterType();
}

CTaskPlaybackDownloadEvent::CTaskPlaybackDownloadEvent(const CTaskPlaybackDownloadEvent& other) = default;
CTaskPlaybackDownloadEvent&
CTaskPlaybackDownloadEvent::operator=(const CTaskPlaybackDownloadEvent& other) = default;
CTaskPlaybackDownloadEvent::~CTaskPlaybackDownloadEvent() = default;

// Codes 1 to 6 are their own kinds; 0, 7 or a negative code gives 0.
int CTaskPlaybackDownloadEvent::ToEventType(int code) {
    return code >= kFirstKind && code <= kLastKind ? code : 0;
}

} // namespace Reelpane
