#include "Quilvane/ColorManager.h"

#include "Tessarine/ConfigMgr.h"

namespace Quilvane {

QString CColorManager::getVehicleExportLabelColor(int skinType) const {
    return skinType == tessarine::CConfigMgr::SkinLight ? QStringLiteral("#1C2633")
                                                        : QStringLiteral("#E4EBF3");
}

QString CColorManager::getExportBgColor(int skinType) const {
    return skinType == tessarine::CConfigMgr::SkinLight ? QStringLiteral("#F2F5F8")
                                                        : QStringLiteral("#2C3A4D");
}

} // namespace Quilvane

template class Quilvane::CUiSingleton<Quilvane::CColorManager>;
