#pragma once

// The client's operation-log types that playback writes.
namespace Reelpane::OperationLogType {
inline constexpr int kPreviewSnapshot = 204;
inline constexpr int kPlaybackOpened = 802;
inline constexpr int kPlaybackStopped = 803;
inline constexpr int kPictureSaved = 806;
inline constexpr int kClipSavedSince = 807;
inline constexpr int kClipSaved = 808;
// The element type of a camera in the log.
inline constexpr int kCameraElement = 0;
} // namespace Reelpane::OperationLogType
