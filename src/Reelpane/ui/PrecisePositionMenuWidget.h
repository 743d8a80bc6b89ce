/*
 * Declares a menu that wraps a date-and-time picker and re-emits its changes, so that a receiver
 * can connect to the menu without knowing the picker.
 */
#pragma once

#include "Quilvane/WidgetMenu.h"

#include <QDateTime>

class QGridLayout;

namespace Quilvane {
class CCalendarTimeWidget;
}

namespace Reelpane {

// The precise-position sub-menu: a calendar-and-time picker whose choice it passes on.
class CPrecisePositionMenuWidget : public Quilvane::CWidgetMenu {
    Q_OBJECT
public:
    explicit CPrecisePositionMenuWidget(QWidget* parent);

    // The picker belongs to the menu's widget tree, so callers must not delete it or keep it
    // longer than the menu.
    Quilvane::CCalendarTimeWidget* GetCalendarTimeWidget() const { return m_pCalendarTimeWidget; }

signals:
    void SignalDateChanged(QDateTime dtTime);

private:
    QGridLayout* gridLayout_2 = nullptr;
    QWidget* widget = nullptr;
    QGridLayout* gridLayout = nullptr;
    Quilvane::CCalendarTimeWidget* m_pCalendarTimeWidget = nullptr;
};

} // namespace Reelpane
