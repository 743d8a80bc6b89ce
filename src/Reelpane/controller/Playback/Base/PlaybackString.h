#pragma once

#include <QString>

namespace Reelpane {

// The playback library's translated messages. A base of the playback controller.
class CPlaybackString {
public:
    static QString NoEnoughHDDSpaceText();
    static QString StartTimeNotBeforeEndTimeText();
    static QString NoRemoteDownloadPermissionText();

protected:
    CPlaybackString() = default;
    ~CPlaybackString() = default;
};

} // namespace Reelpane
