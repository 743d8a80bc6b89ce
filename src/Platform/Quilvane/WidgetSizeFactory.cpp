/*
 * Caps each side of a designed size on its own, so the proportions may change; without a screen
 * the design stands as it is.
 */
#include "Quilvane/WidgetSizeFactory.h"

#include <QScreen>
#include <QWidget>

namespace Quilvane {

QSize CWidgetSizeFactory::FittedSize(const QSize& designed) {
    const QScreen* screen = SizedWidget()->screen();
    if (screen == nullptr) {
        return designed;
    }
    return designed.boundedTo(screen->availableGeometry().size());
}

void CWidgetSizeFactory::SetFittedFixedSize(const QSize& designed) {
    SizedWidget()->setFixedSize(FittedSize(designed));
}

} // namespace Quilvane
