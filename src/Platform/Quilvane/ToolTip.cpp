/*
 * Forwards tool tips to Qt and keeps the latest text, so that it can be asked for after the tip
 * has gone.
 */
#include "Quilvane/ToolTip.h"

#include <QToolTip>

namespace Quilvane {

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
