#pragma once

#include "Reelwright/BasePlayback.h"

namespace Reelwright {

// The engine of one camera's play window.
class CPlaybackCamera : public CBasePlayback {
public:
    // `hardwareDecoding` asks for decoding on the graphics card where the machine has one; it is kept
    // and changes nothing here.
    explicit CPlaybackCamera(bool hardwareDecoding);
    ~CPlaybackCamera() override;

    bool IsHardwareDecoding() const { return m_hardwareDecoding; }

private:
    bool m_hardwareDecoding;
};

} // namespace Reelwright
