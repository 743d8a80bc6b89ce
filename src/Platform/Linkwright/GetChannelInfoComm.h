#pragma once

#include "Protocol/JSONStruct/HTTP/ChannelInfo.h"

#include <string>

namespace linkwright {

// Reads the information of a camera's channel.
class CGetChannelInfoComm {
public:
    // The camera is named by its GUID and its id; false, with the last error set, when the client knows
    // no such camera or its device does not answer.
    static bool request(protocol::ChannelInfoData& info, const std::string& cameraGuid,
                        const std::string& cameraId);
};

} // namespace linkwright
