/*
 * Defines the reports of a playback engine and the interface that receives them. The engine
 * describes an event in a Param, with one of the NotifyCode values in iCode, and passes it to
 * OnPlaybackObserverMessage. One record type serves all codes.
 */
#pragma once

#include "Kestrix/PlaybackRecords.h"
#include "Reelwright/EngineErrors.h"
#include "Vorlux/VorluxTypes.h"

#include <array>

namespace Reelwright {

// What the engine reports to its observers. Each report carries one of these codes.
enum NotifyCode : int {
    NotifyOpening = 1,
    NotifyStarted = 2,
    NotifyChanging = 3,
    NotifySwitchFile = 4,
    NotifyStopped = 5,
    NotifyCompleted = 6,
    NotifyException = 7,
    NotifyPaused = 8,
    NotifySyncPaused = 9,
    NotifyPauseCancelled = 10,
    NotifySpeedChanged = 11,
    NotifySingleFrame = 12,
    NotifyResumed = 13,
    NotifyStreamOpened = 14,
    NotifyStreamClosed = 15,
    NotifyVCACompleted = 16,
    NotifyPictureSaved = 17,
    NotifyClipStarted = 18,
    NotifyClipStopped = 19,
    NotifyClipSaved = 20,
    NotifyClipSavedAs = 21,
    NotifyClipFailed = 22,
    NotifyClipWriteFailed = 23,
    NotifySoundOpened = 24,
    NotifySoundClosed = 25,
    NotifyBufferChanged = 26,
    NotifyPictureSizeChanged = 27,
    NotifyStreamKeyNeeded = 28,
    NotifyStreamLocated = 29,
    NotifyStreamKeyInput = 30,
    NotifyStateAnalysis = 31,
};

// Watches one playback engine. The engine calls it on its own thread.
class CPlaybackObserver {
public:
    struct Param {
        // The default 0 matches none of the codes, which run from 1 to 31, so a sender has to set
        // it.
        int iCode = 0;
        bool bReversePlayback = false;
        PlaybackCameraInfo struCameraInfo;
        int iFirstNumber = -1;
        int iSecondNumber = -1;
        Vorlux::VideoFileInfo struFileInfo;
        bool bSound = false;
        bool bCompleted = false;
        // With iErrorCode 0 this default means that the report carries no failure.
        int iErrorModule = kReportErrorModule;
        int iErrorCode = 0;
        std::array<int, 5> aiStateAnalysis{};
    };

    // Virtual, so an observer can be deleted through this interface.
    virtual ~CPlaybackObserver() = default;
    // The record is passed by non-const reference, so an observer's changes are visible to whoever
    // reads it next.
    virtual void OnPlaybackObserverMessage(Param& param) = 0;
};

} // namespace Reelwright
