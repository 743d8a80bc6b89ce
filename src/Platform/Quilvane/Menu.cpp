#include "Quilvane/Menu.h"

namespace Quilvane {

CMenu::CMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("Quilvane__CMenu"));
}

} // namespace Quilvane
