#include "Reelpane/controller/Playback/Base/PlaybackPermission.h"

#include "Glassmoor/PermissionManager.h"
#include "Reelpane/controller/Playback/Base/PlaybackRights.h"

namespace Reelpane {

bool CPlaybackPermission::Check(int right, const std::string& resourceId, QWidget* parent, bool way) {
    if (resourceId.empty()) {
        return false;
    }
    return Glassmoor::CPermissionManager::Get()->verityResPermission(
        PlaybackRight::kCameraResource, right, resourceId,
        way ? Glassmoor::ShowNoPrivilegeNotice : Glassmoor::ShowNoPrivilegeSilently, parent);
}

bool CPlaybackPermission::CheckPlaybackRight(const PlaybackCameraInfo& camera, QWidget* parent,
                                             bool way) const {
    return Check(PlaybackRight::kPlayback, camera.szCameraGUID, parent, way);
}

bool CPlaybackPermission::CheckClipRight(const PlaybackCameraInfo& camera, QWidget* parent, bool way) const {
    return Check(PlaybackRight::kClip, camera.szCameraGUID, parent, way);
}

bool CPlaybackPermission::CheckCaptureRight(const PlaybackCameraInfo& camera, QWidget* parent,
                                            bool way) const {
    return Check(PlaybackRight::kCapture, camera.szCameraGUID, parent, way);
}

bool CPlaybackPermission::CheckCameraRight(const kestrix::ICamera* camera, QWidget* parent, bool way) const {
    if (camera == nullptr) {
        return false;
    }
    return Check(PlaybackRight::kCamera, camera->GetElementID(), parent, way);
}

} // namespace Reelpane
