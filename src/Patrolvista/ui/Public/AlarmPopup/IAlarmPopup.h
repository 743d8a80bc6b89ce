#pragma once

#include "Patrolvista/ui/Public/AlarmPopup/AlarmPopupInfo.h"

#include <QtGlobal>

#include <functional>

class QWidget;

namespace kestrix {
class ICamera;
}

namespace Patrolvue {

// What the pages ask of the event pop-up. Each page makes one at set-up, as its child, and reuses it for
// every event it opens, in the order clearEventInfo, showPopup, setEventInfo, exec.
class IAlarmPopup {
public:
    virtual ~IAlarmPopup() = default;

    // Empties the pop-up and stops its clip.
    virtual void clearEventInfo() = 0;
    // Shows the pop-up, laid out and already modal, so that setEventInfo scales the picture to its real
    // size and the exec that follows keeps it modal.
    virtual void showPopup() = 0;
    // Fills the pop-up and starts the clip of `camera` from `start` to `stop` (seconds since 1970-01-01
    // UTC). A null camera means no clip; the texts and the picture still show.
    virtual void setEventInfo(const tagAlarmPopupInfo& info, kestrix::ICamera* camera, const qint64& start,
                              const qint64& stop) = 0;
    // Runs the pop-up until it closes; it is empty and its clip stopped afterwards.
    virtual int exec() = 0;
    // The pop-up's window; closing it ends exec.
    virtual QWidget* widget() = 0;
};

// Makes the pop-up of a page, with the page as parent.
using AlarmPopupMaker = std::function<IAlarmPopup*(QWidget* parent)>;

// The pop-up's own code installs its maker when it is loaded; until a maker is installed, pages have
// no pop-up and a click on a card opens nothing.
void setAlarmPopupMaker(AlarmPopupMaker maker);
IAlarmPopup* makeAlarmPopup(QWidget* parent);

} // namespace Patrolvue
