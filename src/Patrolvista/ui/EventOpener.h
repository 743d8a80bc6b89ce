#pragma once

#include "Kestrix/Element.h"
#include "Patrolvista/logical/SearchLogical/SearchDefine.h"
#include "Patrolvista/ui/PageGeneration.h"
#include "Patrolvista/ui/Public/AlarmPopup/AlarmPopupInfo.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <string>

class QWidget;

namespace Glassmoor {
class CLogicModel;
}

namespace Patrolvue {

class AlarmPopupDlg;

// Opens found events in a page's event pop-up, with the clip of the event's camera from five seconds
// before the event to five seconds after it.
class CEventOpener : public QObject {
    Q_OBJECT
public:
    // Opens events in `popup`, the page's own; `cameras` is the page's camera tree, where the event's
    // camera is found.
    CEventOpener(QWidget* page, AlarmPopupDlg* popup, const Glassmoor::CLogicModel* cameras);

    // Opens record `number` (counted from 1) of `records`. The pop-up runs only once control has
    // returned to the event loop, so that the card clicked has finished with its mouse event before
    // anything in the pop-up's loop may delete it.
    void open(const QList<tagSearchResultInfo>& records, int number);
    // Forgets an open that has not yet started, and closes the pop-up, when it shows an event of the
    // device.
    void closeForDevice(const std::string& deviceId);
    // Forgets an open that has not yet started, and closes the pop-up, whatever event it shows.
    void close();

    static tagAlarmPopupInfo popupInfoOf(const tagSearchResultInfo& record);
    // The clip of an event at `time` ("yyyy-MM-dd hh:mm:ss", local time); false when the time does not
    // parse and there is no clip.
    static bool clipRange(const std::string& time, qint64& start, qint64& stop);

    // How far the clip reaches before and after the event.
    static constexpr qint64 kClipHalfSeconds = 5;

private:
    void run(const tagSearchResultInfo& record);
    void closePopup();
    // The camera of a record, named by its element id or its GUID; null when the tree has none.
    kestrix::ElementPtr findCamera(const std::string& cameraId) const;

    QPointer<AlarmPopupDlg> m_pPopup;
    const Glassmoor::CLogicModel* m_pCameras = nullptr;
    // Kept while the pop-up plays it, so that the camera outlives its removal from the client.
    kestrix::ElementPtr m_openCamera;
    std::string m_strOpenDevice;
    std::string m_strPendingDevice;
    // Advanced by each open and by the removal of the pending open's device: only the last open that
    // is still wanted runs.
    CPageGeneration m_generation{this};
};

} // namespace Patrolvue
