#pragma once

// The few calls of the operating system's own interface that the plug-in makes, over Qt.

#include <cstdint>

using DWORD = std::uint32_t;
using BOOL = int;

// Sleeps through the platform's sleep seam (Zorvik/Zorvik.h).
void Sleep(DWORD milliseconds);

// The bytes available to the calling user, the total and the free bytes of the volume that holds `path`.
// False, with the three left at 0, when the path names no volume.
BOOL GetDiskFreeSpaceExW(const wchar_t* path, std::uint64_t* freeBytesAvailable, std::uint64_t* totalBytes,
                         std::uint64_t* totalFreeBytes);
