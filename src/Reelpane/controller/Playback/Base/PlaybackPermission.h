#pragma once

#include "Kestrix/Element.h"

class QWidget;

namespace Reelpane {

// Asks the client whether the user holds a right on the played camera. A base of the playback
// controller. `way` true lets the client show its refusal near `parent`.
class CPlaybackPermission {
public:
    bool CheckPlaybackRight(const PlaybackCameraInfo& camera, QWidget* parent, bool way) const;
    bool CheckClipRight(const PlaybackCameraInfo& camera, QWidget* parent, bool way) const;
    bool CheckCaptureRight(const PlaybackCameraInfo& camera, QWidget* parent, bool way) const;
    bool CheckCameraRight(const kestrix::ICamera* camera, QWidget* parent, bool way) const;

protected:
    CPlaybackPermission() = default;
    ~CPlaybackPermission() = default;

private:
    static bool Check(int right, const std::string& resourceId, QWidget* parent, bool way);
};

} // namespace Reelpane
