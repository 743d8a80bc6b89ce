#pragma once

#include "Quilvane/ObjectSingleton.h"

#include <QString>

namespace Quilvane {

// The colours that widgets draw themselves, per skin. Reached through CUiSingleton.
class CColorManager : public CUiSingleton<CColorManager> {
    friend class CUiSingleton<CColorManager>;

public:
    QString getVehicleExportLabelColor(int skinType) const;
    QString getExportBgColor(int skinType) const;

private:
    CColorManager() = default;
};

} // namespace Quilvane

// One for the whole process, held here (see Corlith::CSingleton).
extern template class Quilvane::CUiSingleton<Quilvane::CColorManager>;
