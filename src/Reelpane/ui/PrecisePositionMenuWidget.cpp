/*
 * Builds a menu whose content is a single calendar-and-time picker inside two nested grids, and
 * forwards the picker's date signal as the menu's own.
 */
#include "Reelpane/ui/PrecisePositionMenuWidget.h"

#include "Quilvane/CalendarTimeWidget.h"

#include <QGridLayout>

namespace Reelpane {

CPrecisePositionMenuWidget::CPrecisePositionMenuWidget(QWidget* parent) : Quilvane::CWidgetMenu(parent) {
    QWidget* form = GetContentWidget();
    // A name that the content widget already has is kept, so style rules or lookups that go by it
    // still match.
    if (form->objectName().isEmpty()) {
        form->setObjectName(QStringLiteral("CPrecisePositionMenuWidgetClassUi"));
    }
    form->resize(400, 300);
    gridLayout_2 = new QGridLayout(form);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(10, 1, 10, 1);
    widget = new QWidget(form);
    widget->setObjectName(QStringLiteral("widget"));
    gridLayout_2->addWidget(widget, 0, 0);
    gridLayout = new QGridLayout(widget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_pCalendarTimeWidget = new Quilvane::CCalendarTimeWidget(widget, Qt::WindowFlags());
    m_pCalendarTimeWidget->setObjectName(QStringLiteral("m_pCalendarTimeWidget"));
    gridLayout->addWidget(m_pCalendarTimeWidget, 0, 0);
    // One signal is connected straight to the other, so the chosen time passes on unchanged and no
    // slot is needed in between.
    connect(m_pCalendarTimeWidget, &Quilvane::CCalendarTimeWidget::SignalDateChanged, this,
            &CPrecisePositionMenuWidget::SignalDateChanged);
}

} // namespace Reelpane
