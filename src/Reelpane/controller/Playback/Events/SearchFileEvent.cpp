/*
 * Turns a file search report into a Qt event: the constructor maps the report's code to a kind
 * through a small table and keeps the whole report next to it.
 */
#include "Reelpane/controller/Playback/Events/SearchFileEvent.h"

#include <array>
#include <utility>

namespace Reelpane {

namespace {
// Service code to event kind; codes 4 to 11 have none.
constexpr std::array<std::pair<int, int>, 7> kKindOfCode = {
    {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {12, 5}, {13, 6}, {14, 7}}};

void RegisterType() {
    qRegisterMetaType<CSearchFileEvent>("Reelpane::CSearchFileEvent");
}
} // namespace

CSearchFileEvent::CSearchFileEvent() : QEvent(QEvent::User) {
    RegisterType();
}

CSearchFileEvent::CSearchFileEvent(const Reelwright::SearchFileNotification& notification)
    : QEvent(QEvent::User), m_iEventType(ToEventType(notification.iCode)), m_info(notification) {
    RegisterType();
}

CSearchFileEvent::CSearchFileEvent(const CSearchFileEvent& other) = default;
CSearchFileEvent& CSearchFileEvent::operator=(const CSearchFileEvent& other) = default;
CSearchFileEvent::~CSearchFileEvent() = default;

// Code 12 gives kind 5, because the kinds run on while the codes jump. A code outside the table
// gives 0, the kind that a default-made event also has.
int CSearchFileEvent::ToEventType(int code) {
    for (const auto& [serviceCode, kind] : kKindOfCode) {
        if (serviceCode == code) {
            return kind;
        }
    }
    return 0;
}

} // namespace Reelpane
