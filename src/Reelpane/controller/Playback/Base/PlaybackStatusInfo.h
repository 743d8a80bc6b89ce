#pragma once

#include "Reelpane/controller/Playback/Base/PlaybackAbility.h"

#include <cstdint>
#include <string>

namespace Reelpane {

// A snapshot of one playback that the controller saves and applies again.
struct PlaybackStatusInfo {
    int iWindowIndex = -1;
    bool bPlaying = false;
    bool bReverse = false;
    bool bPaused = false;
    bool bSingleFrame = false;
    bool bSync = false;
    bool bClipping = false;
    std::int64_t tmOSD = -1;
    int iSpeedLevel = 0;
    int iReserved = 0;
    bool bSoundOpen = false;
    unsigned short usVolume = 0;
    CPlaybackAbility::AbilitySnapshot struAbility;
    std::string szCameraGUID;
};

} // namespace Reelpane
