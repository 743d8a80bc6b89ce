#include "Linkwright/GetChannelInfoComm.h"

#include "Linkwright/CommError.h"
#include "Linkwright/DeviceRegistry.h"
#include "Site/Site.h"

namespace linkwright {

bool CGetChannelInfoComm::request(protocol::ChannelInfoData& info, const std::string& cameraGuid,
                                  const std::string& cameraId) {
    const auto camera = site::CSite::Instance().FindCameraByGuid(cameraGuid);
    if (!camera || camera->GetCameraID() != cameraId) {
        Corlith::Error::SetLastError({Glassmoor::ErrorModule::kCommunication, CommError::kNoSuchDevice});
        return false;
    }
    if (!CDeviceRegistry::Instance().Find(camera->GetDeviceID())) {
        Corlith::Error::SetLastError({Glassmoor::ErrorModule::kCommunication, CommError::kNoSuchDevice});
        return false;
    }
    const PlaybackCameraInfo camInfo = camera->GetPlaybackCameraInfo();
    info.channelInfo.name = camInfo.szChannelName;
    info.channelInfo.no = camInfo.iChannelNo;
    info.channelInfo.enable = camInfo.bEnable;
    info.channelInfo.online = camInfo.bOnline;
    Corlith::Error::ClearLastError();
    return true;
}

} // namespace linkwright
