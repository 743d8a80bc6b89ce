#pragma once

#include <array>
#include <cstdint>
#include <string>

// The engine's plain records.
namespace Reelwright {

// One span of a camera's recording, in seconds since 1970 of the device's clock.
struct CPlaybackFile {
    std::string szRecordingPath;
    std::int64_t tmStart = 0;
    std::int64_t tmStop = 0;
    int iFileKind = 0; // 4: a file that the device keeps on network storage
};

// The start record of a playback.
struct PlaybackParam {
    std::int64_t tmStart = -1; // -1: from the beginning of the bound files
    bool bSync = false;
    bool bMode = false;
    std::int32_t iResolution = 0;
    std::int32_t iBitRate = 0;
    std::int32_t iFrameRate = 0;
    std::int32_t iStreamKind = -1;
    bool bSkyglint = false;
    std::array<unsigned char, 16> bySkyglintEye{};
};

// Extra data that a thermal camera's stream carries beside its pictures.
struct AdditionDataInfo {
    int iDataType = 0;
    const char* pData = nullptr;
    int iDataLength = 0;
};

using ThermometricDataFun = void (*)(long port, AdditionDataInfo* info, void* user);
using HDC = void*;
using DrawFun = void (*)(long port, HDC dc, long user);

// The target and the source of a digest.
struct TargeInfo {
    std::string szText;
};
struct SourceInfo {
    std::string szText;
};

// A digest of the source's text, written into the target as lower-case hex. Mode 1 is the only mode.
// Non-zero on success.
int SHAEncrypt(TargeInfo& target, const SourceInfo& source, int mode);

} // namespace Reelwright
