#include "Quilvane/ColorManager.h"

namespace Quilvane {

// Every skin of this client is dark, so the skin type does not change the colours yet.
QString CColorManager::getVehicleExportLabelColor(int /*skinType*/) const {
    return QStringLiteral("#E4EBF3");
}

QString CColorManager::getExportBgColor(int /*skinType*/) const {
    return QStringLiteral("#2C3A4D");
}

} // namespace Quilvane
