#pragma once

#include <vector>

// The device network SDK, as far as the playback library calls it. The SDK answers from the
// configuration blocks that the devices hold; without a real device, a test or the host puts them there.

using LONG = long;
using DWORD_SDK = unsigned int;

// Reads configuration `command` of `channel` into `buffer`. False when the device has no such block,
// with the reason in QOLT_GetLastError.
bool QOLT_GetDVRConfig(LONG login, DWORD_SDK command, LONG channel, void* buffer, DWORD_SDK size,
                       DWORD_SDK* returned);
// The SDK's last error on the calling thread.
DWORD_SDK QOLT_GetLastError();
// The device's own error of the last failure: its model code and its device code, -1 when none.
bool QOLT_GetLastErrorModelCode(int* modelCode, int* deviceCode);

namespace dravik {

// The SDK's errors.
inline constexpr DWORD_SDK kNoError = 0;
inline constexpr DWORD_SDK kNotSupported = 23;
inline constexpr DWORD_SDK kBufferTooSmall = 43;
inline constexpr DWORD_SDK kStreamKeyRejected = 1111;
inline constexpr int kNoModelCode = -1;

// What a device holds: configuration `command` of `channel` on the device behind `login`.
void SetDVRConfig(LONG login, DWORD_SDK command, LONG channel, const std::vector<unsigned char>& block);
void RemoveDVRConfigs();
// Sets the calling thread's last error, as the SDK does when a call fails.
void SetLastError(DWORD_SDK error, int modelCode = kNoModelCode, int deviceCode = kNoModelCode);

} // namespace dravik
