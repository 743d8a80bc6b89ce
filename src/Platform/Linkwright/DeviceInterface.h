#pragma once

// The one seam between the communication layer and a device. The layer hands every request to the
// device interface registered for the device id; the simulated device implements it, and tests wrap it
// to record, delay, hold or fail requests.

#include "Corlith/ErrorCode.h"

#include <memory>
#include <string>

namespace linkwright {

enum class RequestKind {
    Api,      // a device HTTP API request: `line` is the request line, `body` its JSON
    Sdk,      // a device network SDK command: `line` is the function, `body` the condition buffer
    Download, // a picture by URL: `line` is the URL
};

struct DeviceRequest {
    RequestKind kind = RequestKind::Api;
    std::string line;
    std::string body;
    int resourceNo = 0;
    int timeoutMs = 0; // 0: no limit
};

struct DeviceReply {
    bool ok = false;
    // The JSON answer, the SDK command's output, the picture's bytes, or the JSON status of a refusal.
    std::string body;
    Corlith::Error::ErrorCode error; // why it failed
};

class IDeviceInterface {
public:
    virtual ~IDeviceInterface() = default;
    // Called on the requesting thread, possibly from several threads at once.
    virtual DeviceReply Handle(const DeviceRequest& request) = 0;
};

using DevicePtr = std::shared_ptr<IDeviceInterface>;

} // namespace linkwright
