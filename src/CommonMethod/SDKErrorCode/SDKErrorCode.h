#pragma once

namespace comm_method {

// The device network SDK's last error as the client's error pair: the device's own model code in the
// device-model module when it reports one, else the SDK's error in the SDK's module.
void getLastSDKError(int& module, int& code, bool log);

// True for the model codes that name a device's own error.
bool IsDeviceModelErrorCode(int code);

} // namespace comm_method
