#include "Reelwright/PlaybackCamera.h"

namespace Reelwright {

CPlaybackCamera::CPlaybackCamera(bool hardwareDecoding) : m_hardwareDecoding(hardwareDecoding) {}

CPlaybackCamera::~CPlaybackCamera() {
    Shutdown();
}

} // namespace Reelwright
