/*
 * Keeps operation records in one process-wide list behind a mutex and writes a line to the
 * client's logger for each. The form without a time takes the current second and forwards to the
 * form with one, so entries are stored in a single place. Readers get a copy of the list, which
 * grows until ClearEntries empties it.
 */
#include "Glassmoor/LocalLogManager.h"

#include "Corlith/Log.h"

#include <QDateTime>

#include <mutex>

namespace Glassmoor {

namespace {

std::mutex entriesMutex;
// Built on the first call. Hold entriesMutex for as long as the returned reference is in use.
std::vector<CLocalLogManager::Entry>& entries() {
    static std::vector<CLocalLogManager::Entry> kept;
    return kept;
}

} // namespace

void CLocalLogManager::writeOperationLog(int type, const std::string& deviceId, int deviceCategory,
                                         const std::string& cameraId, const std::string& cameraName,
                                         int elementType, const std::string& cameraGuid,
                                         const std::string& first, const std::string& second,
                                         const std::string& third) {
    writeOperationLogWithTime(QDateTime::currentSecsSinceEpoch(), type, deviceId, deviceCategory, cameraId,
                              cameraName, elementType, cameraGuid, first, second, third);
}

void CLocalLogManager::writeOperationLogWithTime(std::int64_t time, int type, const std::string& deviceId,
                                                 int deviceCategory, const std::string& cameraId,
                                                 const std::string& cameraName, int elementType,
                                                 const std::string& cameraGuid, const std::string& first,
                                                 const std::string& second, const std::string& third) {
    CORLITH_LOG_INFO("OperationLog", "operation %d on camera %s of device %s", type, cameraName.c_str(),
                     deviceId.c_str());
    std::lock_guard lock(entriesMutex);
    // The values are matched to Entry by position, so they must follow its field order, where the
    // type comes before the time.
    entries().push_back(Entry{type, time, deviceId, deviceCategory, cameraId, cameraName, elementType,
                              cameraGuid, first, second, third});
}

std::vector<CLocalLogManager::Entry> CLocalLogManager::GetEntries() {
    std::lock_guard lock(entriesMutex);
    // The copy is finished before the lock is released, so the caller can walk it while others
    // keep logging.
    return entries();
}

void CLocalLogManager::ClearEntries() {
    std::lock_guard lock(entriesMutex);
    entries().clear();
}

} // namespace Glassmoor
