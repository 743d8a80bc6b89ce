/*
 * Gives the dashboard fixed texts for the card and makes the module's widget on demand,
 * remembering it through a guarded pointer.
 */
#include "Patrolvista/ui/PatrolvueInterface.h"

#include "Patrolvista/ui/Patrolvue.h"

#include <QObject>

namespace Patrolvue {

CPatrolvueInterface::CPatrolvueInterface() = default;
// Copies the pointer as it stands, so the two share a widget only if the source already had one.
CPatrolvueInterface::CPatrolvueInterface(const CPatrolvueInterface& other) = default;
CPatrolvueInterface& CPatrolvueInterface::operator=(const CPatrolvueInterface& other) = default;
CPatrolvueInterface::~CPatrolvueInterface() = default;

QString CPatrolvueInterface::getObjectName() const {
    return QStringLiteral("m_PatrolvueBtn");
}

QString CPatrolvueInterface::getAIName() const {
    return QObject::tr("PatrolvistaSrehRxXa");
}

QString CPatrolvueInterface::getAIIconUrl() const {
    return QStringLiteral(":/Images/Images/Insightdeck/PatrolvueI.png");
}

hearthgate::IAIWidget* CPatrolvueInterface::getAIWidget(QWidget* parent) {
    // Null before the first call and again after the widget's deletion.
    if (m_pWidget.isNull()) {
        m_pWidget = new CPatrolvue(parent);
    }
    return m_pWidget.data();
}

} // namespace Patrolvue
