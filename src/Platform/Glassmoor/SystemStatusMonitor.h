#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace Glassmoor {

// Whether the disk that takes recorded clips and snapshots has room left. The answer is the free space
// of the watched folder against a minimum, unless a test has set it.
class CSystemStatusMonitor {
public:
    static constexpr std::uint64_t kMinRecordSpace = 512ULL * 1024 * 1024;
    static constexpr std::uint64_t kMinSnapshotSpace = 16ULL * 1024 * 1024;

    static bool IsRecordSapceEnough();
    static bool IsSnapshotSpaceEnough();

    static void SetWatchedFolder(const QString& folder);
    // A set answer replaces the measurement; nullopt measures again.
    static void SetRecordSpaceAnswer(std::optional<bool> enough);
    static void SetSnapshotSpaceAnswer(std::optional<bool> enough);

    CSystemStatusMonitor() = delete;
};

} // namespace Glassmoor
