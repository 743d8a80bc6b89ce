/*
 * Plain records, without behaviour, that carry the progress and results of the engine's services
 * to their observers. Each has an event code and an error module and code that start out as "no
 * failure". Task numbers start at -1 where a record has one.
 */
#pragma once

#include "Kestrix/PlaybackRecords.h"
#include "Reelwright/EngineErrors.h"

#include <cstdint>
#include <string>

// The reports of the engine's download, live-view and file-search services, as their observers get them.
namespace Reelwright {

struct EventDownloadNotification {
    int iCode = 0;
    PlaybackCameraInfo struCameraInfo;
    int iTaskId = -1;
    int iProgress = 0;
    int iFileIndex = 0;
    int iFileCount = 0;
    std::string szFilePath;
    // Both times start at -1, so a span that was never set differs from one that starts at 0.
    std::int64_t tmStart = -1;
    std::int64_t tmStop = -1;
    std::string szEventText;
    int iErrorModule = kReportErrorModule;
    int iErrorCode = 0;
};

struct LiveViewNotification {
    // Starts at 1, while the other records here start with code 0.
    int iCode = 1;
    std::string szCameraGUID;
    std::string szText;
    bool bValid = true;
    std::int32_t aiValues[6] = {};
    int iErrorModule = kReportErrorModule;
    int iErrorCode = 0;
};

struct PictureDownloadNotification {
    int iCode = 0;
    PlaybackCameraInfo struCameraInfo;
    int iTaskId = -1;
    int iProgress = 0;
    std::string szPicturePath;
    std::string szPictureUrl;
    int iErrorModule = kReportErrorModule;
    int iErrorCode = 0;
};

struct PlaybackDownloadNotification {
    int iCode = 0;
    PlaybackCameraInfo struCameraInfo;
    int iTaskId = -1;
    // Starts at -1, so progress not yet reported differs from 0; the event and picture download
    // records start at 0 instead.
    int iProgress = -1;
    std::string szTaskText;
    std::string szFilePath;
    std::int64_t tmStart = -1;
    std::int64_t tmStop = -1;
    std::string szFileName;
    std::string szFileText;
    int iFileSize = 0;
    int iErrorModule = kReportErrorModule;
    int iErrorCode = 0;
};

struct SearchFileNotification {
    int iCode = 0;
    PlaybackCameraInfo struCameraInfo;
    int iErrorModule = kReportErrorModule;
    int iErrorCode = 0;
};

// Holds the same fields as PlaybackDownloadNotification, except that a PlaybackTaskInfo takes the
// place of the camera's record.
struct TaskPlaybackDownloadNotification {
    int iCode = 0;
    PlaybackTaskInfo struTaskInfo;
    int iTaskId = -1;
    int iProgress = -1;
    std::string szTaskText;
    std::string szFilePath;
    std::int64_t tmStart = -1;
    std::int64_t tmStop = -1;
    std::string szFileName;
    std::string szFileText;
    int iFileSize = 0;
    int iErrorModule = kReportErrorModule;
    int iErrorCode = 0;
};

} // namespace Reelwright
