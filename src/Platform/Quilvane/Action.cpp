#include "Quilvane/Action.h"

namespace Quilvane {

CAction::CAction(QObject* parent) : QAction(parent) {}

CAction::CAction(const QString& text, QObject* parent) : QAction(text, parent) {}

CAction::CAction(const QIcon& icon, const QString& text, QObject* parent) : QAction(icon, text, parent) {}

} // namespace Quilvane
