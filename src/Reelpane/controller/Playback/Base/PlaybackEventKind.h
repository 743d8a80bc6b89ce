#pragma once

namespace Reelpane {

// The playback events that the controller handles, made from the engine's reports.
enum PlaybackEventKind : int {
    PlaybackEventUnknown = 0,
    PlaybackEventOpening = 1,
    PlaybackEventStarted = 2,
    PlaybackEventChanging = 3,
    PlaybackEventSwitchFile = 4,
    PlaybackEventStopped = 5,
    PlaybackEventCompleted = 6,
    PlaybackEventException = 7,
    PlaybackEventPaused = 8,
    PlaybackEventSyncPaused = 9,
    PlaybackEventPauseCancelled = 10,
    PlaybackEventSpeedChanged = 11,
    PlaybackEventSingleFrame = 12,
    PlaybackEventResumed = 13,
    PlaybackEventStreamLocated = 14,
    PlaybackEventRecordStarted = 15,
    PlaybackEventRecordStopped = 16,
    PlaybackEventClipSaved = 17,
    PlaybackEventClipFailed = 18,
    PlaybackEventClipWriteFailed = 19,
    PlaybackEventSoundOpened = 20,
    PlaybackEventSoundClosed = 21,
    PlaybackEventBufferChanged = 22,
    PlaybackEventSoundStateChanged = 23,
    PlaybackEventPictureSizeChanged = 24,
    PlaybackEventPictureSaved = 25,
    PlaybackEventStreamOpened = 26,
    PlaybackEventStreamClosed = 27,
    PlaybackEventStreamKeyNeeded = 28,
    PlaybackEventVCACompleted = 29,
    PlaybackEventStreamKeyInput = 30,
    PlaybackEventTemperatureHidden = 31,
    PlaybackEventTemperatureShown = 32,
    PlaybackEventStateAnalysis = 33,
};

} // namespace Reelpane
