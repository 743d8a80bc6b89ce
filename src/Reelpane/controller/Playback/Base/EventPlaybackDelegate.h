#pragma once

#include "Reelpane/controller/Playback/Base/AbstractCameraPlaybackDelegate.h"

namespace Reelpane {

// The delegate of an event's playback, which has nothing to add.
class CEventPlaybackDelegate : public CAbstractCameraPlaybackDelegate {
public:
    explicit CEventPlaybackDelegate(QObject* parent) : CAbstractCameraPlaybackDelegate(parent) {}
    void HandlePlaybackEvent(const CPlaybackRemoteEvent&) override {}
};

} // namespace Reelpane
