/*
 * Builds playback file records and keeps them in m_files. Callers get borrowed pointers, which
 * ClearData or the object's destruction invalidates.
 */
#include "Reelwright/SmartSearchPlaybackFile.h"

namespace Reelwright {

CPlaybackFile* CSmartSearchPlaybackFile::CreatePlaybackFile(const kestrix::ICamera* camera,
                                                            const std::int64_t& start,
                                                            const std::int64_t& stop) {
    if (camera == nullptr || stop <= start) {
        return nullptr;
    }
    const std::string path = camera->GetRecordingPath();
    if (path.empty()) {
        return nullptr;
    }
    auto file = std::make_unique<CPlaybackFile>();
    file->szRecordingPath = path;
    file->tmStart = start;
    file->tmStop = stop;
    // The vector holds pointers, so its growth does not move records that callers already use.
    m_files.push_back(std::move(file));
    return m_files.back().get();
}

void CSmartSearchPlaybackFile::ClearData() {
    m_files.clear();
}

} // namespace Reelwright
