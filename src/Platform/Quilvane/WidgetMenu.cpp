/*
 * Embeds the content widget in the menu through a widget action, which takes ownership of it.
 */
#include "Quilvane/WidgetMenu.h"

#include <QWidgetAction>

namespace Quilvane {

CWidgetMenu::CWidgetMenu(QWidget* parent) : CMenu(parent), m_pContent(new QWidget(this)) {
    auto* action = new QWidgetAction(this);
    action->setDefaultWidget(m_pContent);
    addAction(action);
}

} // namespace Quilvane
