#include "Reelpane/controller/Playback/Events/PictureDownloadEvent.h"

namespace Reelpane {

namespace {
constexpr int kFirstKind = 1;
constexpr int kLastKind = 6;

void RegisterType() {
    qRegisterMetaType<CPictureDownloadEvent>("Reelpane::CPictureDownloadEvent");
}
} // namespace

CPictureDownloadEvent::CPictureDownloadEvent() : QEvent(QEvent::User) {
    RegisterType();
}

CPictureDownloadEvent::CPictureDownloadEvent(const Reelwright::PictureDownloadNotification& notification)
    : QEvent(QEvent::User), m_iEventType(ToEventType(notification.iCode)), m_info(notification) {
    RegisterType();
}

CPictureDownloadEvent::CPictureDownloadEvent(const CPictureDownloadEvent& other) = default;
CPictureDownloadEvent& CPictureDownloadEvent::operator=(const CPictureDownloadEvent& other) = default;
CPictureDownloadEvent::~CPictureDownloadEvent() = default;

int CPictureDownloadEvent::ToEventType(int code) {
    return code >= kFirstKind && code <= kLastKind ? code : 0;
}

} // namespace Reelpane
