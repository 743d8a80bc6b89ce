/*
 * Defines the item ids a playback context menu can hold and the record that carries one chosen
 * item to its receiver. Ids start at 1, so the record's default id of 0 names no item, and the
 * remaining fields keep their defaults unless the choice supplies a value.
 */
#pragma once

#include <QDateTime>
#include <QMetaType>

namespace Reelpane {

// The items that a playback window's context menu can hold.
enum PlaybackMenuId : int {
    PlaybackMenuBackPlay = 1,
    PlaybackMenuPlay = 2,
    PlaybackMenuPause = 3,
    PlaybackMenuStop = 4,
    PlaybackMenuFastForward = 5,
    PlaybackMenuSlowForward = 6,
    PlaybackMenuSingleFrameReverse = 7,
    PlaybackMenuSingleFrame = 8,
    PlaybackMenuDigitalZoom = 9,
    PlaybackMenuTagControl = 10,
    PlaybackMenuAddDefaultTag = 11,
    PlaybackMenuAddCustomTag = 12,
    PlaybackMenuEditTag = 13,
    PlaybackMenuTranscodingPlayback = 14,
    PlaybackMenuTemperature = 15,
    PlaybackMenuAccuratePositioning = 16,
    PlaybackMenuScreenshot = 17,
    PlaybackMenuOtherCaptureModes = 18,
    PlaybackMenuPrintSnapshot = 19,
    PlaybackMenuSendCaptureFileEmail = 20,
    PlaybackMenuCustomCapture = 21,
    PlaybackMenuRecord = 22,
    PlaybackMenuDownload = 23,
    PlaybackMenuAudio = 24,
    PlaybackMenuSwitchCamera = 25,
    PlaybackMenuFisheyeExpansion = 26,
    PlaybackMenuPanoramicView = 27,
    PlaybackMenuSwitchToLiveView = 28,
    PlaybackMenuVCASearch = 29,
    PlaybackMenuMotionDetection = 30,
    PlaybackMenuTraversingPlane = 31,
    PlaybackMenuIntrusionDetection = 32,
    PlaybackMenuVCAConfig = 33,
};

// What the context menu reports for a chosen item.
struct PlaybackMenuParam {
    int iMenuID = 0;
    // A default QDateTime is invalid, so isValid() tells whether a time was filled in.
    QDateTime dtPrecisePosition;
    int iResolution = 0;
    int iBitRate = 0;
    int iFrameRate = 0;
};

} // namespace Reelpane

// Lets the record be held in a QVariant. The macro has to stand outside the namespace and after
// the complete type.
Q_DECLARE_METATYPE(Reelpane::PlaybackMenuParam)
