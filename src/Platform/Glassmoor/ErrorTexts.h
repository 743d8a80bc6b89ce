#pragma once

// The modules of the client's error pairs that the platform gives. Each library of the platform owns
// one module; a device's JSON status arrives as module 68 with the status code.
namespace Glassmoor::ErrorModule {
inline constexpr int kGeneral = 1;
inline constexpr int kPlaybackEngine = 54;
inline constexpr int kDeviceSdk = 50;
inline constexpr int kDeviceModel = 72;
inline constexpr int kCommunication = 64;
inline constexpr int kDeviceStatus = 68;
} // namespace Glassmoor::ErrorModule

// The JSON status codes of a device that refuses a request (module kDeviceStatus).
namespace Glassmoor::DeviceStatus {
inline constexpr int kInvalidOperation = 4;
inline constexpr int kInvalidContent = 6;
} // namespace Glassmoor::DeviceStatus
