/*
 * Adds menu separators so that none comes first and no two stand together.
 */
#include "Reelpane/ui/BasePlayWndMenu.h"

namespace Reelpane {

void CBasePlayWndMenu::AddSeparator(QMenu* menu) {
    const QList<QAction*> actions = menu->actions();
    if (!actions.isEmpty() && !actions.last()->isSeparator()) {
        menu->addSeparator();
    }
}

} // namespace Reelpane
