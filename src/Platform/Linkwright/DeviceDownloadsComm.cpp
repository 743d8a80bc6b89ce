#include "Linkwright/DeviceDownloadsComm.h"

#include "Linkwright/DeviceRegistry.h"

namespace linkwright {

namespace {
constexpr int kDownloadTimeOutMs = 30000;
}

bool CDeviceDownloadsComm::request(std::string& data, std::string& extra, const std::string& deviceId,
                                   const std::string& url) {
    extra.clear();
    const DeviceReply reply = SendToDevice(deviceId, {RequestKind::Download, url, {}, 0, kDownloadTimeOutMs});
    if (!reply.ok) {
        data.clear();
        Corlith::Error::SetLastError(reply.error);
        return false;
    }
    data = reply.body;
    Corlith::Error::ClearLastError();
    return true;
}

} // namespace linkwright
