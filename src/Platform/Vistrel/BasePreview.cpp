#include "Vistrel/BasePreview.h"

namespace Vistrel {

void CBasePreview::SetLastSnapshotPath(const std::string& path) {
    std::lock_guard lock(m_mutex);
    m_lastSnapshotPath = path;
}

std::string CBasePreview::GetLastSnapshotPath() const {
    std::lock_guard lock(m_mutex);
    return m_lastSnapshotPath;
}

} // namespace Vistrel
