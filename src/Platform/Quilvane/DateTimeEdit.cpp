#include "Quilvane/DateTimeEdit.h"

namespace Quilvane {

CDateTimeEdit::CDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent) {
    setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    setCalendarPopup(true);
}

} // namespace Quilvane
