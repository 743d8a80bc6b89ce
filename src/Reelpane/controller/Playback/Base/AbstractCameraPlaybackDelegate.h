#pragma once

#include "Reelpane/controller/Playback/Events/PlaybackRemoteEvent.h"

#include <QObject>

namespace Reelpane {

// Receives every playback event after the controller has handled it.
class CAbstractCameraPlaybackDelegate : public QObject {
public:
    explicit CAbstractCameraPlaybackDelegate(QObject* parent) : QObject(parent) {}
    virtual void HandlePlaybackEvent(const CPlaybackRemoteEvent& event) = 0;
};

} // namespace Reelpane
