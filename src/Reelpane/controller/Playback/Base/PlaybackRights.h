#pragma once

// The client's rights on a camera that playback asks for, all on resources of kCameraResource.
namespace Reelpane::PlaybackRight {
inline constexpr int kCameraResource = 2;
inline constexpr int kCapture = 3;
inline constexpr int kPlayback = 5;
inline constexpr int kCamera = 6;
inline constexpr int kClip = 7;
} // namespace Reelpane::PlaybackRight
