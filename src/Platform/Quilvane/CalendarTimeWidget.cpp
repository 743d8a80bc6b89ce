#include "Quilvane/CalendarTimeWidget.h"

#include "Quilvane/Buttons.h"

#include <QCalendarWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace Quilvane {

CCalendarTimeWidget::CCalendarTimeWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_pCalendar(new QCalendarWidget(this)), m_pTime(new QTimeEdit(this)) {
    m_pTime->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    auto* confirm = new CCommandButton(tr("OK"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pCalendar);
    layout->addWidget(m_pTime);
    layout->addWidget(confirm);
    connect(confirm, &QPushButton::clicked, this, &CCalendarTimeWidget::Confirm);
}

void CCalendarTimeWidget::SetDateTime(const QDateTime& dateTime) {
    m_pCalendar->setSelectedDate(dateTime.date());
    m_pTime->setTime(dateTime.time());
}

QDateTime CCalendarTimeWidget::GetDateTime() const {
    return QDateTime(m_pCalendar->selectedDate(), m_pTime->time());
}

void CCalendarTimeWidget::Confirm() {
    emit SignalDateChanged(GetDateTime());
}

} // namespace Quilvane
