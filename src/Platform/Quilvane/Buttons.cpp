#include "Quilvane/Buttons.h"

namespace Quilvane {

CPushButton::CPushButton(QWidget* parent) : CPushButton(QString(), parent) {}

CPushButton::CPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setObjectName(QStringLiteral("Quilvane__CPushButton"));
    setCursor(Qt::PointingHandCursor);
}

CCommandButton::CCommandButton(QWidget* parent) : CCommandButton(QString(), parent) {}

CCommandButton::CCommandButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setObjectName(QStringLiteral("Quilvane__CCommandButton"));
    setCursor(Qt::PointingHandCursor);
}

CSecondaryButton::CSecondaryButton(QWidget* parent) : CSecondaryButton(QString(), parent) {}

CSecondaryButton::CSecondaryButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

CToolPushButton::CToolPushButton(QWidget* parent) : QPushButton(parent) {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

CIconToolButton::CIconToolButton(QWidget* parent) : QToolButton(parent) {
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace Quilvane
