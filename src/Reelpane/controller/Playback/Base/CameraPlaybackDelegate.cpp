#include "Reelpane/controller/Playback/Base/CameraPlaybackDelegate.h"

#include "Glassmoor/InformationMgr.h"
#include "Quilvane/WidgetUtil.h"

#include <QCoreApplication>

namespace Reelpane {

void CCameraPlaybackDelegate::HandlePlaybackEvent(const CPlaybackRemoteEvent& event) {
    const QString camera = QString::fromStdString(event.GetCameraInfo().szDisplayName);
    const QString completed =
        QCoreApplication::translate("Reelpane::CCameraPlaybackDelegate", "PlaybackCompleted");
    QString text;
    if (event.GetEventType() == PlaybackEventCompleted && event.IsCompleted()) {
        text = camera + QLatin1Char(' ') + completed;
    } else if (event.GetEventType() == PlaybackEventVCACompleted) {
        text = camera + QStringLiteral(" VCA ") + completed;
    } else {
        return;
    }
    Glassmoor::CInformationMgr::GetInstance()->ShowInfoAtRightBottomANDAddEvent(
        text, Quilvane::GetParentWindow(this));
}

} // namespace Reelpane
