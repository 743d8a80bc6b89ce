#pragma once

// The error codes that the playback engine leaves as the last error, all in the engine's module
// (Glassmoor::ErrorModule::kPlaybackEngine). The error catalogue has a sentence for each.
namespace Reelwright {
// The module that an engine report names while it carries no failure of its own.
inline constexpr int kReportErrorModule = 4;
} // namespace Reelwright

namespace Reelwright::EngineError {
inline constexpr int kNoPlayWindow = 1;
inline constexpr int kNoRecording = 2;
inline constexpr int kRecordingMissing = 3;
inline constexpr int kRecordingDamaged = 4;
inline constexpr int kNotPlaying = 5;
inline constexpr int kNoSoundDevice = 6;
inline constexpr int kNoSoundTrack = 7;
inline constexpr int kSnapshotFailed = 8;
inline constexpr int kClipFailed = 9;
inline constexpr int kAlreadyPlaying = 10;
inline constexpr int kNotAvailable = 11;
// A single-frame step is asked for while the previous one is still being shown; asking again shortly
// succeeds.
inline constexpr int kFrameBusy = 31;
} // namespace Reelwright::EngineError
