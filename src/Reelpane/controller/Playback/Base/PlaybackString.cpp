#include "Reelpane/controller/Playback/Base/PlaybackString.h"

#include <QCoreApplication>

namespace Reelpane {

QString CPlaybackString::NoEnoughHDDSpaceText() {
    return QCoreApplication::translate("CPlaybackString", "NoEnoughHDDSpace");
}

QString CPlaybackString::StartTimeNotBeforeEndTimeText() {
    return QCoreApplication::translate("CPlaybackString", "TheStartTimeCannotBeEqualOrLargerThanTheEndTime");
}

QString CPlaybackString::NoRemoteDownloadPermissionText() {
    return QCoreApplication::translate("CPlaybackString", "NoPermissionOnRemoteDownload");
}

} // namespace Reelpane
