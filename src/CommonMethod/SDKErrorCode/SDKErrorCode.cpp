/*
 * Turns the SDK's two error sources into one pair of module and code. Both are read, and the model
 * code wins only if it falls in a range of the table; otherwise the general error is passed on.
 */
#include "CommonMethod/SDKErrorCode/SDKErrorCode.h"

#include "Corlith/Log.h"
#include "Dravik/Dravik.h"
#include "Glassmoor/ErrorTexts.h"

#include <algorithm>
#include <array>

namespace comm_method {

namespace {

// The device model codes: an upper part (the code shifted right by 16 bits) and a range of the lower
// 16 bits, bounds included.
struct ModelCodeRange {
    int upper;
    int first;
    int last;
};

// The count must match the rows: a spare row would be filled with zeros and make code 0 pass as a
// model code.
constexpr std::array<ModelCodeRange, 29> kModelCodes = {{
    {0x10, 0x0001, 0x0007},  {0x10, 0x0100, 0x0105}, {0x20, 0x0001, 0x000E}, {0x30, 0x0001, 0x0005},
    {0x40, 0x0001, 0x001A},  {0x50, 0x0001, 0x0009}, {0x50, 0x000C, 0x000E}, {0x50, 0x0025, 0x0028},
    {0x50, 0x0030, 0x0030},  {0x50, 0x0032, 0x003D}, {0x50, 0x0060, 0x007E}, {0x50, 0x0080, 0x0083},
    {0x60, 0x0001, 0x0003},  {0x60, 0x0005, 0x0005}, {0x60, 0x0007, 0x0007}, {0x60, 0x000A, 0x000D},
    {0x60, 0x0010, 0x0012},  {0x70, 0x0001, 0x0005}, {0x70, 0x0007, 0x0014}, {0x80, 0x0001, 0x0001},
    {0x90, 0x0001, 0x0004},  {0xA0, 0x0001, 0x0003}, {0xB0, 0x0001, 0x0001}, {0xC0, 0x0001, 0x0002},
    {0xD0, 0x0001, 0x0001},  {0xE0, 0x0001, 0x0002}, {0xF0, 0x0001, 0x0011}, {0x110, 0x0001, 0x0002},
    {0x140, 0x0001, 0x0009},
}};

constexpr int kLowerBits = 16;
constexpr int kLowerMask = 0xFFFF;

} // namespace

bool IsDeviceModelErrorCode(int code) {
    if (code < 0) {
        return false;
    }
    // For example, 0x500030 splits into 0x50 and 0x0030 and matches a range of one value, while
    // 0x50000F falls in the gap between 0x000E and 0x0025 and is refused.
    const int upper = code >> kLowerBits;
    const int lower = code & kLowerMask;
    return std::any_of(kModelCodes.begin(), kModelCodes.end(), [upper, lower](const ModelCodeRange& range) {
        return range.upper == upper && lower >= range.first && lower <= range.last;
    });
}

void getLastSDKError(int& module, int& code, bool log) {
    const auto last = static_cast<int>(QOLT_GetLastError());
    // Starts negative, which IsDeviceModelErrorCode refuses, so a value that the SDK leaves
    // untouched leads to the general error below.
    int modelCode = -1;
    int deviceCode = -1;
    QOLT_GetLastErrorModelCode(&modelCode, &deviceCode);
    if (log) {
        CORLITH_LOG_ERROR("SDK", "QOLT_GetLastError: [%d]", last);
        CORLITH_LOG_ERROR("SDK", "QOLT_GetLastErrorModelCode, ErrModelCode:[0x%x], MErrDevSelfEx:[0x%x].",
                          static_cast<unsigned>(modelCode), static_cast<unsigned>(deviceCode));
    }
    if (IsDeviceModelErrorCode(modelCode)) {
        module = Glassmoor::ErrorModule::kDeviceModel;
        code = modelCode;
        return;
    }
    module = Glassmoor::ErrorModule::kDeviceSdk;
    code = last;
}

} // namespace comm_method
