#pragma once

#include "Protocol/JSONStruct/HTTP/PassThrough.h"

#include <string>

namespace linkwright {

// Device HTTP API requests and device network SDK commands, passed through to a device. Each call blocks
// until the reply or the time-out; false leaves the reason in Corlith::Error::GetLastError.
class CDataStatisticsComm {
public:
    // On false, the reply's outBuffer holds the device's JSON status when the device refused the request.
    static bool korvexRequest(const std::string& deviceId, protocol::KorvexPassThroughRspData& reply,
                              const protocol::KorvexPassThroughReq& request);
    static bool dravikrequest(const std::string& deviceId, protocol::DravikPassThroughRspData& reply,
                              const protocol::DravikPassThroughReq& request);
};

} // namespace linkwright
