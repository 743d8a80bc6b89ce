#include "Patrolvista/ui/Public/AlarmPopup/IAlarmPopup.h"

namespace Patrolvue {

namespace {
AlarmPopupMaker& installedMaker() {
    static AlarmPopupMaker maker;
    return maker;
}
} // namespace

void setAlarmPopupMaker(AlarmPopupMaker maker) {
    installedMaker() = std::move(maker);
}

IAlarmPopup* makeAlarmPopup(QWidget* parent) {
    const AlarmPopupMaker& maker = installedMaker();
    return maker ? maker(parent) : nullptr;
}

} // namespace Patrolvue
