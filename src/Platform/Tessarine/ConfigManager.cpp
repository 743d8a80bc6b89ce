/*
 * Swaps the skin atomically and signals only when the value really differs.
 */
#include "Tessarine/ConfigManager.h"

namespace tessarine {

void CConfigManager::SetSkinType(int skinType) {
    if (m_iSkinType.exchange(skinType) != skinType) {
        emit signalSkinTypeChanged(skinType);
    }
}

} // namespace tessarine
