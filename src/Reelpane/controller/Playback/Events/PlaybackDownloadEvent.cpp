#include "Reelpane/controller/Playback/Events/PlaybackDownloadEvent.h"

namespace Reelpane {

namespace {
constexpr int kFirstKind = 1;
constexpr int kLastKind = 6;

void RegisterType() {
    qRegisterMetaType<CPlaybackDownloadEvent>("Reelpane::CPlaybackDownloadEvent");
}
} // namespace

CPlaybackDownloadEvent::CPlaybackDownloadEvent() : QEvent(QEvent::User) {
    RegisterType();
}

CPlaybackDownloadEvent::CPlaybackDownloadEvent(const Reelwright::PlaybackDownloadNotification& notification)
    : QEvent(QEvent::User), m_iEventType(ToEventType(notification.iCode)), m_info(notification) {
    m_info.szTaskText.clear();
    RegisterType();
}

CPlaybackDownloadEvent::CPlaybackDownloadEvent(const CPlaybackDownloadEvent& other) = default;
CPlaybackDownloadEvent& CPlaybackDownloadEvent::operator=(const CPlaybackDownloadEvent& other) = default;
CPlaybackDownloadEvent::~CPlaybackDownloadEvent() = default;

int CPlaybackDownloadEvent::ToEventType(int code) {
    return code >= kFirstKind && code <= kLastKind ? code : 0;
}

} // namespace Reelpane
