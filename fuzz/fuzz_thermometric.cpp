// The thermometric block as the engine delivers it. The input is the picture's width and height (each
// four bytes, little-endian) followed by the delivered bytes; every rule's temperatures are read back.

#include "Reelpane/controller/Playback/Base/PlaybackThermometricData.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kHeaderSize = 8;

std::int32_t headerInt(const std::uint8_t* data, std::size_t at) {
    std::int32_t value = 0;
    std::memcpy(&value, data + at, sizeof(value));
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderSize) {
        return 0;
    }
    Reelpane::CPlaybackThermometricData thermometric;
    thermometric.SetPictureSize(headerInt(data, 0), headerInt(data, 4));
    // The engine's buffer holds exactly the delivered bytes, so that reading one past them shows.
    const std::vector<char> block(data + kHeaderSize, data + size);
    Reelwright::AdditionDataInfo info;
    info.pData = block.data();
    info.iDataLength = static_cast<int>(block.size());
    Reelpane::ThermometricDataCallback(0, &info, &thermometric);
    for (int rule = -1; rule <= Reelpane::CPlaybackThermometricData::kMaxRules; ++rule) {
        (void)thermometric.GetRuleTemperature(rule);
    }
    return 0;
}
