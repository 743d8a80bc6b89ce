/*
 * Answers whether there is room for clips or snapshots. An answer that was set wins; otherwise the
 * free space of the watched folder is measured on each call.
 */
#include "Glassmoor/SystemStatusMonitor.h"

#include "Win32/Win32.h"

#include <QDir>

#include <mutex>

namespace Glassmoor {

namespace {

struct Status {
    QString folder = QDir::homePath();
    std::optional<bool> record;
    std::optional<bool> snapshot;
};

std::mutex statusMutex;
Status& status() {
    static Status current;
    return current;
}

bool hasFreeSpace(std::uint64_t minimum) {
    QString folder;
    {
        // Held only to copy the folder, so a slow disk query does not block the setters.
        std::lock_guard lock(statusMutex);
        folder = status().folder;
    }
    const std::wstring path = folder.toStdWString();
    std::uint64_t available = 0;
    std::uint64_t total = 0;
    std::uint64_t free = 0;
    // A failed query counts as no room. The first figure is what the calling user may use, which
    // quotas can make smaller than the free total.
    return GetDiskFreeSpaceExW(path.c_str(), &available, &total, &free) != 0 && available >= minimum;
}

} // namespace

bool CSystemStatusMonitor::IsRecordSapceEnough() {
    {
        // This scope must end before hasFreeSpace, which locks the same non-recursive mutex.
        std::lock_guard lock(statusMutex);
        if (status().record) {
            return *status().record;
        }
    }
    return hasFreeSpace(kMinRecordSpace);
}

bool CSystemStatusMonitor::IsSnapshotSpaceEnough() {
    {
        std::lock_guard lock(statusMutex);
        if (status().snapshot) {
            return *status().snapshot;
        }
    }
    return hasFreeSpace(kMinSnapshotSpace);
}

void CSystemStatusMonitor::SetWatchedFolder(const QString& folder) {
    std::lock_guard lock(statusMutex);
    status().folder = folder;
}

void CSystemStatusMonitor::SetRecordSpaceAnswer(std::optional<bool> enough) {
    std::lock_guard lock(statusMutex);
    status().record = enough;
}

void CSystemStatusMonitor::SetSnapshotSpaceAnswer(std::optional<bool> enough) {
    std::lock_guard lock(statusMutex);
    status().snapshot = enough;
}

} // namespace Glassmoor
