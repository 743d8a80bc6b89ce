#include "Reelpane/controller/Playback/Base/PlaybackAbility.h"

#include "CommonMethod/SDKErrorCode/SDKErrorCode.h"
#include "Corlith/Log.h"
#include "Dravik/Dravik.h"
#include "Glassmoor/ErrorInfoMgr.h"
#include "Glassmoor/InformationMgr.h"

#include <QString>

#include <algorithm>
#include <array>

namespace Reelpane {

namespace {

constexpr int kNoLogin = -1;
constexpr int kNoReversePlaybackAccess = 2;
constexpr DWORD_SDK kFisheyeConfigCommand = 3211;
constexpr std::size_t kFisheyeConfigSize = 68;
constexpr std::size_t kMountTypeOffset = 5;
constexpr int kUnknownMountType = -1;

// The device's mount byte and the client's mount code.
constexpr std::array<std::pair<unsigned char, int>, 3> kMountTypes = {{{0, 3}, {1, 2}, {2, 1}}};

constexpr std::array<int, 22> kListedTypes = {2,   18,  61,   66,   67,   87,   88,   93,   94,   118,  119,
                                              171, 172, 2020, 2100, 2102, 2104, 2106, 2108, 2601, 6301, 6302};
constexpr std::array<std::pair<int, int>, 2> kListedTypeRanges = {{{2405, 2408}, {2501, 2504}}};

} // namespace

CPlaybackAbility::~CPlaybackAbility() {
    ResetAbility();
}

void CPlaybackAbility::ResetAbility() {
    m_snapshot = AbilitySnapshot{};
    m_struFirstHuman = {};
    m_struFirstObject = {};
    m_struSecondHuman = {};
    m_struSecondObject = {};
}

bool CPlaybackAbility::IsListedDeviceType(int deviceType) {
    if (std::find(kListedTypes.begin(), kListedTypes.end(), deviceType) != kListedTypes.end()) {
        return true;
    }
    return std::any_of(kListedTypeRanges.begin(), kListedTypeRanges.end(), [deviceType](const auto& range) {
        return deviceType >= range.first && deviceType <= range.second;
    });
}

void CPlaybackAbility::InitCameraAbility(const kestrix::ICamera* camera, QWidget* parent) {
    m_snapshot = AbilitySnapshot{};
    if (camera == nullptr || camera->GetElementID().empty()) {
        return;
    }
    InitRecordAbility(camera, parent);
    const PlaybackDeviceInfo device = camera->GetPlaybackDeviceInfo();
    m_snapshot.bListedDeviceType = IsListedDeviceType(device.iDeviceType);
    m_bPelorixDevice = device.iDeviceKind == PlaybackDevice::Pelorix;
    if (m_bPelorixDevice) {
        return;
    }
    const long login = camera->GetLoginHandle(0);
    if (login == kNoLogin) {
        return;
    }
    const int channel = camera->GetChannelNo();
    Gauntry::FishEyeAbility fisheye{std::string()};
    int error = 0;
    if (!Gauntry::FishEyeAbility::GetFishEyeAbility(fisheye, error, login, channel, "")) {
        m_snapshot.bFisheye = false;
        return;
    }
    std::array<unsigned char, kFisheyeConfigSize> block{};
    DWORD_SDK returned = 0;
    if (QOLT_GetDVRConfig(login, kFisheyeConfigCommand, channel, block.data(), kFisheyeConfigSize,
                          &returned)) {
        m_snapshot.bFisheye = fisheye.bFishEye;
        for (const auto& [mountByte, mountType] : kMountTypes) {
            if (block[kMountTypeOffset] == mountByte) {
                m_snapshot.iFisheyeMountType = mountType;
            }
        }
        return;
    }
    m_snapshot.iFisheyeMountType = kUnknownMountType;
    int module = 0;
    int code = 0;
    comm_method::getLastSDKError(module, code, true);
    CORLITH_LOG_ERROR("Playback", "QOLT_GetDVRConfig failed, [%d]-[%d].", module, code);
    Glassmoor::CInformationMgr::GetInstance()->ShowLastErrorInfo(
        Glassmoor::CErrorInfoMgr::GetInstance()->GetErrorInfoByCode(module, code),
        QString::fromStdString(camera->GetDisplayName()), QString(), parent);
}

void CPlaybackAbility::InitRecordAbility(const kestrix::ICamera* camera, QWidget*) {
    m_snapshot = AbilitySnapshot{};
    if (camera == nullptr) {
        return;
    }
    const PlaybackDeviceInfo device = camera->GetPlaybackDeviceInfo();
    if (device.iDeviceKind == PlaybackDevice::Pelorix) {
        return;
    }
    m_snapshot.bReversePlayback = device.iAccessMode != kNoReversePlaybackAccess;
    const long firstLogin = camera->GetLoginHandle(0);
    const long secondLogin = camera->GetLoginHandle(1);
    if (firstLogin == kNoLogin && secondLogin == kNoLogin) {
        return;
    }
    int error = 0;
    Gauntry::BasicCapability basic{std::string()};
    if (Gauntry::BasicCapability::GetBasicCapability(basic, error, firstLogin)) {
        m_snapshot.bMotionDetection = basic.bMotionDetectionSearch;
    }
    Gauntry::RecordAbility record{std::string()};
    if (Gauntry::RecordAbility::GetRecordAbility(record, error, firstLogin)) {
        ReadRecordAbility(record, true);
    }
    Gauntry::ChannelInputAbility input{std::string()};
    const bool inputRead = Gauntry::ChannelInputAbility::GetChannelInputAbility(input, error, firstLogin,
                                                                                camera->GetChannelNo(), "");
    m_snapshot.bPOS =
        inputRead && std::find(input.vecInput.begin(), input.vecInput.end(), "POS") != input.vecInput.end();
    if (secondLogin == kNoLogin) {
        return;
    }
    Gauntry::RecordAbility second{std::string()};
    if (Gauntry::RecordAbility::GetRecordAbility(second, error, secondLogin)) {
        ReadRecordAbility(second, false);
    }
}

void CPlaybackAbility::ReadRecordAbility(const Gauntry::RecordAbility& record, bool firstLogin) {
    if (firstLogin) {
        m_snapshot.bTag = record.bTag;
        m_snapshot.bTranscoding = record.bTranscoding;
        m_snapshot.bTraversingPlane = record.bTraversingPlaneSearch;
        m_snapshot.bIntrusionDetection = record.bIntrusionSearch;
        m_snapshot.bFurtherRecord = record.bFurtherRecord;
        m_vecResolution = QVector<Gauntry::VideoResolutionEntryOfPlayConvert>(record.vecResolution.begin(),
                                                                              record.vecResolution.end());
        m_bTraversingPlaneEither = record.bTraversingPlaneSearch;
        m_bIntrusionEither = record.bIntrusionSearch;
    } else {
        m_bTraversingPlaneEither = m_bTraversingPlaneEither || record.bTraversingPlaneSearch;
        m_bIntrusionEither = m_bIntrusionEither || record.bIntrusionSearch;
    }
    m_struFirstHuman = record.struFirstHuman;
    m_struFirstObject = record.struFirstObject;
    m_struSecondHuman = record.struSecondHuman;
    m_struSecondObject = record.struSecondObject;
}

} // namespace Reelpane
