#pragma once

#include <QDateTime>
#include <QWidget>

class QCalendarWidget;
class QTimeEdit;

namespace Quilvane {

// A date-and-time picker: a calendar, a time field and a confirm button, which reports the choice.
class CCalendarTimeWidget : public QWidget {
    Q_OBJECT
public:
    explicit CCalendarTimeWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void SetDateTime(const QDateTime& dateTime);
    QDateTime GetDateTime() const;
    // Reports the current choice, as the confirm button does.
    void Confirm();

signals:
    void SignalDateChanged(const QDateTime& dateTime);

private:
    QCalendarWidget* m_pCalendar;
    QTimeEdit* m_pTime;
};

} // namespace Quilvane
