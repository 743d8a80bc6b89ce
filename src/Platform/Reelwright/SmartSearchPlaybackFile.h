#pragma once

#include "Kestrix/Element.h"
#include "Reelwright/PlaybackRecords.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Reelwright {

// Makes the playback files of a camera's recording for spans of the device's clock, and owns them until
// ClearData.
class CSmartSearchPlaybackFile {
public:
    CSmartSearchPlaybackFile() = default;

    // The file for seconds [start, stop) of the camera's recording, or null when the camera has no
    // recording or the span is empty.
    CPlaybackFile* CreatePlaybackFile(const kestrix::ICamera* camera, const std::int64_t& start,
                                      const std::int64_t& stop);
    void ClearData();

private:
    std::vector<std::unique_ptr<CPlaybackFile>> m_files;
};

} // namespace Reelwright
