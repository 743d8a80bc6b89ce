#include "Quilvane/ScrollArea.h"

namespace Quilvane {

CScrollArea::CScrollArea(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace Quilvane
