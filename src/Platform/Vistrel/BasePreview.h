#pragma once

#include <mutex>
#include <string>

namespace Vistrel {

// A live view of one camera. The playback library only records the last snapshot path in it.
class CBasePreview {
public:
    CBasePreview() = default;
    virtual ~CBasePreview() = default;
    CBasePreview(const CBasePreview&) = delete;
    CBasePreview& operator=(const CBasePreview&) = delete;

    void SetLastSnapshotPath(const std::string& path);
    std::string GetLastSnapshotPath() const;

private:
    mutable std::mutex m_mutex;
    std::string m_lastSnapshotPath;
};

} // namespace Vistrel
