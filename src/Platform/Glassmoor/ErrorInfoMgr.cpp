#include "Glassmoor/ErrorInfoMgr.h"

#include "Corlith/ErrorCode.h"
#include "Dravik/Dravik.h"
#include "Glassmoor/ErrorTexts.h"
#include "Linkwright/CommError.h"
#include "Reelwright/EngineErrors.h"

#include <QCoreApplication>

#include <array>

namespace Glassmoor {

namespace {

struct ErrorText {
    int module;
    int code;
    const char* text; // translated in the context "Glassmoor::CErrorInfoMgr"
};

// One row for every pair that a library of the platform sets as its last error. A library that adds a
// failure adds its row here, in its module's block.
constexpr std::array kErrorTexts = {
    // Asked for after a failure that left no pair, such as a device that fails without saying why.
    ErrorText{0, 0, QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The reason is not known.")},
    // The playback engine.
    ErrorText{ErrorModule::kPlaybackEngine, Reelwright::EngineError::kNoPlayWindow,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The play window is no longer there.")},
    ErrorText{ErrorModule::kPlaybackEngine, Reelwright::EngineError::kNoRecording,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "No recording is bound to the playback.")},
    ErrorText{ErrorModule::kPlaybackEngine, Reelwright::EngineError::kRecordingMissing,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The camera's recording file is missing.")},
    ErrorText{ErrorModule::kPlaybackEngine, Reelwright::EngineError::kRecordingDamaged,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr",
                                "The camera's recording is damaged and cannot be played.")},
    ErrorText{ErrorModule::kPlaybackEngine, Reelwright::EngineError::kNotPlaying,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "Nothing is playing.")},
    ErrorText{ErrorModule::kPlaybackEngine, Reelwright::EngineError::kNoSoundDevice,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "No sound device is available.")},
    ErrorText{ErrorModule::kPlaybackEngine, Reelwright::EngineError::kNoSoundTrack,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The recording has no sound.")},
    ErrorText{ErrorModule::kPlaybackEngine, Reelwright::EngineError::kSnapshotFailed,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The snapshot could not be saved.")},
    ErrorText{ErrorModule::kPlaybackEngine, Reelwright::EngineError::kClipFailed,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The clip could not be recorded.")},
    ErrorText{ErrorModule::kPlaybackEngine, Reelwright::EngineError::kAlreadyPlaying,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The playback is already running.")},
    ErrorText{ErrorModule::kPlaybackEngine, Reelwright::EngineError::kNotAvailable,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "This playback does not offer that.")},
    ErrorText{ErrorModule::kPlaybackEngine, Reelwright::EngineError::kFrameBusy,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The previous frame is still being shown.")},
    // The device network SDK.
    ErrorText{ErrorModule::kDeviceSdk, static_cast<int>(dravik::kNotSupported),
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The device does not support this.")},
    ErrorText{ErrorModule::kDeviceSdk, static_cast<int>(dravik::kBufferTooSmall),
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The device's answer did not fit.")},
    ErrorText{ErrorModule::kDeviceSdk, static_cast<int>(dravik::kStreamKeyRejected),
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The device rejected the stream key.")},

    ErrorText{ErrorModule::kCommunication, linkwright::CommError::kNoSuchDevice,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The device is not known to the client.")},
    ErrorText{ErrorModule::kCommunication, linkwright::CommError::kDeviceOffline,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The device is offline.")},
    ErrorText{ErrorModule::kCommunication, linkwright::CommError::kTimedOut,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The device did not answer in time.")},
    ErrorText{ErrorModule::kCommunication, linkwright::CommError::kDeviceRefused,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The device refused the request.")},
    ErrorText{ErrorModule::kCommunication, linkwright::CommError::kNoSuchPicture,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The device has no such picture.")},
    ErrorText{ErrorModule::kCommunication, linkwright::CommError::kBadReply,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The device's answer could not be read.")},
    ErrorText{ErrorModule::kCommunication, linkwright::CommError::kBusy,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The device is busy; try again later.")},
    ErrorText{ErrorModule::kCommunication, linkwright::CommError::kUnknownCommand,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The device does not know the command.")},

    ErrorText{ErrorModule::kDeviceSdk, linkwright::SdkError::kInvalidChannel,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The device has no such channel.")},
    // The statuses that a device answers a refused request with.
    ErrorText{ErrorModule::kDeviceStatus, DeviceStatus::kInvalidOperation,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The device cannot carry out this request now.")},
    ErrorText{ErrorModule::kDeviceStatus, DeviceStatus::kInvalidContent,
              QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "The device found the request not valid.")},

};

} // namespace

QString CErrorInfoMgr::GetErrorInfo() const {
    const Corlith::Error::ErrorCode last = Corlith::Error::GetLastError();
    return GetErrorInfoByCode(last.module, last.code);
}

QString CErrorInfoMgr::GetErrorInfoByCode(int module, int code) const {
    for (const ErrorText& row : kErrorTexts) {
        if (row.module == module && row.code == code) {
            return QCoreApplication::translate("Glassmoor::CErrorInfoMgr", row.text);
        }
    }
    // A device's own codes are many and its own; the operator can quote the code to its maker.
    if (module == ErrorModule::kDeviceStatus) {
        return tr("The device refused the request (status %1).").arg(code);
    }
    if (module == ErrorModule::kDeviceModel) {
        return tr("The device reported a fault of its own (code 0x%1).").arg(code, 0, 16);
    }
    return tr("An unexpected error occurred (%1-%2).").arg(module).arg(code);
}

} // namespace Glassmoor

template class Quilvane::CUiSingleton<Glassmoor::CErrorInfoMgr>;
