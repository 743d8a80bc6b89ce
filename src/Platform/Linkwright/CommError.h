#pragma once

#include "Glassmoor/ErrorTexts.h"

// The codes of the communication layer's error pairs, module Glassmoor::ErrorModule::kCommunication.
namespace linkwright::CommError {
inline constexpr int kNoSuchDevice = 1;
inline constexpr int kDeviceOffline = 2;
inline constexpr int kTimedOut = 3;
inline constexpr int kDeviceRefused = 4; // the device answered with a JSON status
inline constexpr int kNoSuchPicture = 5;
inline constexpr int kBadReply = 6;
inline constexpr int kBusy = 7; // the device serves too many downloads; asking again later may succeed
inline constexpr int kUnknownCommand = 8;
} // namespace linkwright::CommError

// The device network SDK's codes, module Glassmoor::ErrorModule::kDeviceSdk.
namespace linkwright::SdkError {
inline constexpr int kInvalidChannel = 3;
} // namespace linkwright::SdkError
