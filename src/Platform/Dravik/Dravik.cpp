#include "Dravik/Dravik.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

namespace {

struct LastError {
    DWORD_SDK error = dravik::kNoError;
    int modelCode = dravik::kNoModelCode;
    int deviceCode = dravik::kNoModelCode;
};

thread_local LastError lastError;

std::mutex configMutex;
std::map<std::tuple<LONG, DWORD_SDK, LONG>, std::vector<unsigned char>>& configs() {
    static std::map<std::tuple<LONG, DWORD_SDK, LONG>, std::vector<unsigned char>> blocks;
    return blocks;
}

} // namespace

bool QOLT_GetDVRConfig(LONG login, DWORD_SDK command, LONG channel, void* buffer, DWORD_SDK size,
                       DWORD_SDK* returned) {
    std::lock_guard lock(configMutex);
    const auto found = configs().find({login, command, channel});
    if (found == configs().end()) {
        dravik::SetLastError(dravik::kNotSupported);
        return false;
    }
    if (buffer == nullptr || found->second.size() > size) {
        dravik::SetLastError(dravik::kBufferTooSmall);
        return false;
    }
    std::copy(found->second.begin(), found->second.end(), static_cast<unsigned char*>(buffer));
    if (returned != nullptr) {
        *returned = static_cast<DWORD_SDK>(found->second.size());
    }
    dravik::SetLastError(dravik::kNoError);
    return true;
}

DWORD_SDK QOLT_GetLastError() {
    return lastError.error;
}

bool QOLT_GetLastErrorModelCode(int* modelCode, int* deviceCode) {
    if (modelCode != nullptr) {
        *modelCode = lastError.modelCode;
    }
    if (deviceCode != nullptr) {
        *deviceCode = lastError.deviceCode;
    }
    return true;
}

namespace dravik {

void SetDVRConfig(LONG login, DWORD_SDK command, LONG channel, const std::vector<unsigned char>& block) {
    std::lock_guard lock(configMutex);
    configs()[{login, command, channel}] = block;
}

void RemoveDVRConfigs() {
    std::lock_guard lock(configMutex);
    configs().clear();
}

void SetLastError(DWORD_SDK error, int modelCode, int deviceCode) {
    lastError = {error, modelCode, deviceCode};
}

} // namespace dravik
