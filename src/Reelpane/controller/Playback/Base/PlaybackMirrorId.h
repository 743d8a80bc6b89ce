#pragma once

// The numbered values in which the playback controller mirrors its state. Odd ids drive a bound
// control's "enabled" property, even ids its "visible" property.
namespace Reelpane {

enum PlaybackMirrorId : unsigned int {
    MirrorBackPlayEnabled = 1,
    MirrorBackPlayVisible = 2,
    MirrorPlayEnabled = 3,
    MirrorPlayVisible = 4,
    MirrorPauseEnabled = 5,
    MirrorPauseVisible = 6,
    MirrorStopEnabled = 7,
    MirrorStopVisible = 8,
    MirrorFrameEnabled = 9,
    MirrorFrameVisible = 10,
    MirrorReverseFrameEnabled = 11,
    MirrorReverseFrameVisible = 12,
    MirrorSpeedUsable = 13,
    MirrorFasterEnabled = 15,
    MirrorFasterVisible = 16,
    MirrorSlowerEnabled = 17,
    MirrorSlowerVisible = 18,
    MirrorMotionSearchEnabled = 19,
    MirrorMotionSearchVisible = 20,
    MirrorTraversingSearchEnabled = 25,
    MirrorTraversingSearchVisible = 26,
    MirrorIntrusionSearchEnabled = 30,
    MirrorIntrusionSearchVisible = 31,
    MirrorSound = 40,
    MirrorTemperatureEnabled = 41,
    MirrorTemperatureVisible = 42,
};

} // namespace Reelpane
