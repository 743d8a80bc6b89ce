#include "Quilvane/Menus.h"

#include <QWidgetAction>

namespace Quilvane {

CMenu::CMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("Quilvane__CMenu"));
}

CAction::CAction(QObject* parent) : QAction(parent) {}

CAction::CAction(const QString& text, QObject* parent) : QAction(text, parent) {}

CAction::CAction(const QIcon& icon, const QString& text, QObject* parent) : QAction(icon, text, parent) {}

CWidgetMenu::CWidgetMenu(QWidget* parent) : CMenu(parent), m_pContent(new QWidget(this)) {
    auto* action = new QWidgetAction(this);
    action->setDefaultWidget(m_pContent);
    addAction(action);
}

} // namespace Quilvane
