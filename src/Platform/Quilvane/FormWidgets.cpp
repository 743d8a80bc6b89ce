#include "Quilvane/FormWidgets.h"

#include "Quilvane/Buttons.h"

#include <QCalendarWidget>
#include <QTimeEdit>
#include <QToolTip>
#include <QVBoxLayout>

namespace Quilvane {

CComboBox::CComboBox(QWidget* parent) : QComboBox(parent) {}

CValidateLineEdit::CValidateLineEdit(QWidget* parent) : QLineEdit(parent) {}

CIntValidator::CIntValidator(int bottom, int top, QObject* parent) : QIntValidator(bottom, top, parent) {}

CRegExpValidator::CRegExpValidator(int maxLength, QObject* parent)
    : QRegularExpressionValidator(
          QRegularExpression(QStringLiteral("[^\\\\/:*?\"<>|\\x00-\\x1f]{0,%1}").arg(maxLength)), parent) {}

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

namespace {
QString& lastToolTip() {
    static QString text;
    return text;
}
} // namespace

void CToolTip::ShowText(const QPoint& globalPosition, const QString& text, QWidget* widget) {
    lastToolTip() = text;
    QToolTip::showText(globalPosition, text, widget);
}

QString CToolTip::LastText() {
    return lastToolTip();
}

} // namespace Quilvane
