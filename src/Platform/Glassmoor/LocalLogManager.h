#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Glassmoor {

// The client's operation log: what the operator did, to which camera of which device. Entries are kept
// for the session and written to the client's logger.
class CLocalLogManager {
public:
    struct Entry {
        int iType = 0;
        std::int64_t tmTime = 0; // seconds since 1970
        std::string szDeviceID;
        int iDeviceCategory = 0;
        std::string szCameraID;
        std::string szCameraName;
        int iElementType = 0;
        std::string szCameraGUID;
        std::string szFirstText;
        std::string szSecondText;
        std::string szThirdText;
    };

    static void writeOperationLog(int type, const std::string& deviceId, int deviceCategory,
                                  const std::string& cameraId, const std::string& cameraName, int elementType,
                                  const std::string& cameraGuid, const std::string& first,
                                  const std::string& second, const std::string& third);
    // The same, for an operation that began at `time` rather than now.
    static void writeOperationLogWithTime(std::int64_t time, int type, const std::string& deviceId,
                                          int deviceCategory, const std::string& cameraId,
                                          const std::string& cameraName, int elementType,
                                          const std::string& cameraGuid, const std::string& first,
                                          const std::string& second, const std::string& third);

    static std::vector<Entry> GetEntries();
    static void ClearEntries();

    CLocalLogManager() = delete;
};

} // namespace Glassmoor
