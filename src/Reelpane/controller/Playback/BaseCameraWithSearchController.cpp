#include "Reelpane/controller/Playback/BaseCameraWithSearchController.h"

namespace Reelpane {

void CBaseCameraWithSearchController::Clear(bool alsoRelated) {
    ClearSteps();
    if (!alsoRelated) {
        return;
    }
    for (QObject* related : {m_pSecondRelated.data(), m_pFirstRelated.data()}) {
        if (auto* clearable = dynamic_cast<IPlaybackRelated*>(related)) {
            clearable->ClearRelated();
        }
    }
}

} // namespace Reelpane
