#pragma once

#include "Reelwright/BasePlayback.h"

namespace Reelwright {

// The engine of one camera's play window.
class CPlaybackCamera : public CBasePlayback {
public:
    // `hardwareDecoding` asks for decoding on the graphics card; this engine always decodes on the
    // processor, which every machine can, so the wish is taken and changes nothing.
    explicit CPlaybackCamera(bool hardwareDecoding);
    ~CPlaybackCamera() override;
};

} // namespace Reelwright
