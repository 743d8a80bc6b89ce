#pragma once

#include "Reelpane/controller/Playback/Base/AbstractCameraPlaybackDelegate.h"

namespace Reelpane {

// Tells the operator that a camera's playback has come to its end.
class CCameraPlaybackDelegate : public CAbstractCameraPlaybackDelegate {
public:
    explicit CCameraPlaybackDelegate(QObject* parent) : CAbstractCameraPlaybackDelegate(parent) {}
    void HandlePlaybackEvent(const CPlaybackRemoteEvent& event) override;
};

} // namespace Reelpane
