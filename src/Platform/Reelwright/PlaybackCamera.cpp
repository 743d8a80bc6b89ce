/*
 * Runs Shutdown on destruction, before the base class's own destructor.
 */
#include "Reelwright/PlaybackCamera.h"

namespace Reelwright {

CPlaybackCamera::CPlaybackCamera(bool /*hardwareDecoding*/) {}

CPlaybackCamera::~CPlaybackCamera() {
    Shutdown();
}

} // namespace Reelwright
