#include "Tessarine/ConfigMgr.h"

namespace tessarine {

void CConfigMgr::setSkinType(int skinType) {
    if (m_iSkinType.exchange(skinType) != skinType) {
        emit signalSkinTypeChanged(skinType);
    }
}

} // namespace tessarine
